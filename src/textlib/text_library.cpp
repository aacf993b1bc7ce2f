#include "textlib/text_library.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "textlib/text_pe_resources.h"
#include "textlib/text_utf16.h"
#include "textlib/text_version_info.h"

namespace tavu {

namespace {
// A text library is a few hundred kilobytes; a file far larger is not one, and is not
// read into memory.
constexpr std::uintmax_t kMaxLibraryBytes = 64u * 1024u * 1024u;
}  // namespace

// Where each text lies in bytes_, found once at load.
struct TextLibrary::Index {
  std::map<int, ByteRange> strings;
};

std::unique_ptr<TextLibrary> TextLibrary::FromFile(const std::string& path) {
  // A folder or a device under the library's name is no file to load.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return nullptr;
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return nullptr;
  const std::streamoff size = file.tellg();
  if (size < 0) return nullptr;
  if (static_cast<std::uintmax_t>(size) > kMaxLibraryBytes) return FromBytes({});
  file.seekg(0);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (size > 0 && !file.read(reinterpret_cast<char*>(bytes.data()), size)) return nullptr;
  return FromBytes(std::move(bytes));
}

std::unique_ptr<TextLibrary> TextLibrary::FromBytes(std::vector<std::uint8_t> bytes) {
  std::unique_ptr<TextLibrary> library(new TextLibrary());
  library->bytes_ = std::move(bytes);
  const ByteReader file(library->bytes_);
  PeResources resources = ReadPeResources(library->bytes_);
  auto index = std::make_shared<Index>();
  index->strings = std::move(resources.strings);
  library->index_ = std::move(index);
  if (resources.versionInfo) library->version_ = ReadVersionInfo(file.Slice(*resources.versionInfo));
  return library;
}

std::string TextLibrary::Text(int number) const {
  if (!index_) return {};
  const auto found = index_->strings.find(number);
  if (found == index_->strings.end()) return {};
  return Utf16ToUtf8(ByteReader(bytes_).Slice(found->second), kMaxTextLength);
}

std::string TextLibraryPath(std::string_view executablePath) {
  const std::size_t slash = executablePath.find_last_of("/\\");
  const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t dot = executablePath.find_last_of('.');
  std::string path(executablePath);
  if (dot != std::string_view::npos && dot > nameStart) path.resize(dot);
  return path + ".dll";
}

std::string WindowCaption(const TextSource& texts, int number) {
  return texts.Text(number) + " - " + std::string(ApplicationTitle);
}

}  // namespace tavu
