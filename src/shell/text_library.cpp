/*
 * Reads a file's whole content into a TextLibrary, which is kept as the one current library for
 * the process. LoadText and WindowCaption read texts through that library and give empty text when
 * none is open.
 */
#include "shell/text_library.h"

#include <fstream>
#include <iterator>

namespace tavu {

// Placeholder until the PE reader lands: loads the bytes, finds no texts.
struct TextLibrary::Index {};

std::unique_ptr<TextLibrary> TextLibrary::FromFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // An unreadable or missing file gives nullptr, so OpenTextLibrary reports false and leaves no
  // current library.
  if (!file) return nullptr;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return FromBytes(std::move(bytes));
}

std::unique_ptr<TextLibrary> TextLibrary::FromBytes(std::vector<std::uint8_t> bytes) {
  std::unique_ptr<TextLibrary> library(new TextLibrary());
  library->bytes_ = std::move(bytes);
  return library;
}

std::string TextLibrary::Text(int) const { return {}; }

// The extension is replaced only when its dot lies in the file name: "C:\bin\tavu.exe" gives
// "C:\bin\tavu.dll", but "dir.v2/tavu" gives "dir.v2/tavu.dll".
std::string TextLibraryPath(std::string_view executablePath) {
  const std::size_t slash = executablePath.find_last_of("/\\");
  const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t dot = executablePath.find_last_of('.');
  std::string path(executablePath);
  if (dot != std::string_view::npos && dot > nameStart) path.resize(dot);
  return path + ".dll";
}

namespace {
// A function-local static, created on first use, that owns the current library.
std::unique_ptr<TextLibrary>& Current() {
  static std::unique_ptr<TextLibrary> library;
  return library;
}
}  // namespace

bool OpenTextLibrary(const std::string& path) {
  // Any earlier library is released first, even when this open fails.
  Current() = TextLibrary::FromFile(path);
  return Current() != nullptr;
}

void CloseTextLibrary() { Current().reset(); }
const TextLibrary* CurrentTextLibrary() { return Current().get(); }

std::string LoadText(int number) {
  const TextLibrary* library = CurrentTextLibrary();
  return library != nullptr ? library->Text(number) : std::string();
}

// With no library open, the text part is empty and the caption is just " - " and the title.
std::string WindowCaption(int number) {
  return LoadText(number) + " - " + std::string(ApplicationTitle);
}

}  // namespace tavu
