#include "shell/library_file.h"

#include <QFile>
#include <QFileInfo>
#include <vector>

namespace tavu {

std::unique_ptr<TextLibrary> ReadTextLibraryFile(const QString& path) {
  // A folder or a device under the library's name is no file to load.
  const QFileInfo info(path);
  if (!info.isFile()) return nullptr;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  const qint64 size = file.size();
  if (size < 0) return nullptr;
  if (static_cast<std::uint64_t>(size) > kMaxLibraryBytes) return TextLibrary::FromBytes({});
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (size > 0 && file.read(reinterpret_cast<char*>(bytes.data()), size) != size) return nullptr;
  return TextLibrary::FromBytes(std::move(bytes));
}

bool OpenTextLibrary(const QString& path) { return UseTextLibrary(ReadTextLibraryFile(path)); }

}  // namespace tavu
