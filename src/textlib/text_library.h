// The text library: every user-visible text, fetched by number from a resource-only
// PE library beside the executable. The reader trusts nothing in the file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "textlib/text_source.h"

namespace tavu {

inline constexpr std::string_view ApplicationTitle = "Tavu";
inline constexpr std::size_t kMaxTextLength = 4095;

struct LibraryVersion {
  std::string fileVersion;       // the FileVersion string, empty when absent
  std::uint16_t languageId = 0;  // from the Translation entry, 0 when absent
  bool hasTranslation = false;
};

// A text library is some tens of kilobytes, a few megabytes with every text at its
// longest; a file far larger is not one, and is not read into memory (so no file beside
// the program can stall its start).
inline constexpr std::uint64_t kMaxLibraryBytes = std::uint64_t{8} * 1024 * 1024;

class TextLibrary : public TextSource {
 public:
  // The library in a file's bytes, read by the caller (through Qt, so any path works). A
  // damaged file, or one larger than kMaxLibraryBytes, loads with no texts and no version.
  static std::unique_ptr<TextLibrary> FromBytes(std::vector<std::uint8_t> bytes);

  // UTF-8 text of entry n, empty when missing. Cut after kMaxTextLength UTF-16 units of the
  // entry (a surrogate pair that would be split is left out whole), and at its first NUL.
  std::string Text(int number) const override;
  std::uint16_t LanguageId() const override { return version_.languageId; }
  const LibraryVersion& Version() const { return version_; }
  // True when the file held no string table at all: a damaged or foreign file.
  bool HasNoTexts() const;

 private:
  TextLibrary() = default;
  std::vector<std::uint8_t> bytes_;
  // ... parsed offsets live in the .cpp
  struct Index;
  std::shared_ptr<const Index> index_;
  LibraryVersion version_;
};

// Path of the library for an executable: its extension replaced by ".dll".
std::string TextLibraryPath(std::string_view executablePath);

// TextSource text n + " - " + ApplicationTitle: the caption of a window.
std::string WindowCaption(const TextSource& texts, int number);

}  // namespace tavu
