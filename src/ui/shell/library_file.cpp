#include "ui/shell/library_file.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <vector>

#include "ui/shell/log_categories.h"

namespace tavu {

std::unique_ptr<TextLibrary> ReadTextLibraryFile(const QString& path) {
  // A folder or a device under the library's name is no file to load.
  const QFileInfo info(path);
  if (!info.isFile()) return nullptr;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return nullptr;
  const qint64 size = file.size();
  if (size < 0) return nullptr;
  if (static_cast<std::uint64_t>(size) > kMaxLibraryBytes) {
    qCWarning(lcTexts).noquote() << QStringLiteral(
                                        "The text library %1 is larger than %2 bytes and is not read")
                                        .arg(path)
                                        .arg(kMaxLibraryBytes);
    return TextLibrary::FromBytes({});
  }
  // Read in pieces so that the buffer is written once, never first filled with zeros.
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(size));
  std::uint8_t piece[64 * 1024];
  while (static_cast<qint64>(bytes.size()) < size) {
    const qint64 wanted = std::min<qint64>(sizeof piece, size - static_cast<qint64>(bytes.size()));
    const qint64 got = file.read(reinterpret_cast<char*>(piece), wanted);
    if (got <= 0) return nullptr;
    bytes.insert(bytes.end(), piece, piece + got);
  }
  std::unique_ptr<TextLibrary> library = TextLibrary::FromBytes(std::move(bytes));
  if (library->HasNoTexts())
    qCWarning(lcTexts).noquote()
        << QStringLiteral("The text library %1 holds no texts: it is damaged").arg(path);
  return library;
}

}  // namespace tavu
