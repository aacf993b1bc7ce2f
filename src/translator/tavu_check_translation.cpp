// The translator's check: tavu_check_translation <English> <translation>...
// Each file is a resource script (.rc) or a built library (.dll). Every translation is
// compared with the English library; its faults are printed one a line. Exit status 0
// when every translation passes, 1 when one has a fault, 2 when a file cannot be read.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/language/language_tags.h"
#include "core/language/resource_script.h"
#include "core/language/translation_check.h"
#include "textlib/text_library.h"

namespace {

using tavu::LibraryTexts;

// Holds what one file yields: its numbered texts and language, plus the reader's faults, which are
// printed as faults of that file.
struct ReadFile {
  LibraryTexts texts;
  std::vector<std::string> faults;  // what the reader refused in it
};

// Only the .rc extension counts as a script; any other file is read as a built library.
bool IsScript(const std::filesystem::path& path) { return path.extension() == ".rc"; }

// The bytes of a regular file no larger than `limit`; nullopt otherwise, with the reason.
std::optional<std::string> Bytes(const std::filesystem::path& path, std::uintmax_t limit, std::string& why) {
  std::error_code error;
  // The error_code overloads report filesystem failures instead of throwing; a missing path also
  // ends up here.
  if (!std::filesystem::is_regular_file(path, error)) {
    why = "not a regular file";
    return std::nullopt;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // The size is checked before reading, so an oversized file is never loaded.
  if (error || size > limit) {
    why = error ? error.message() : "larger than " + std::to_string(limit) + " bytes";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A stream that failed without reaching end of file, for example on opening, is reported as
  // unreadable.
  if (!in && !in.eof()) {
    why = "cannot be read";
    return std::nullopt;
  }
  return bytes;
}

std::optional<ReadFile> Read(const std::filesystem::path& path) {
  std::string why;
  // Scripts and libraries have separate size limits, chosen by extension.
  const std::optional<std::string> bytes =
      Bytes(path, IsScript(path) ? tavu::kMaxScriptBytes : tavu::kMaxLibraryBytes, why);
  if (!bytes) {
    // The reason is printed here, so callers only see nullopt.
    std::fprintf(stderr, "%s: %s\n", path.string().c_str(), why.c_str());
    return std::nullopt;
  }
  ReadFile file;
  if (IsScript(path)) {
    // The script's own errors become the file's faults, and its translation language is taken as
    // is.
    tavu::ResourceScript script = tavu::ReadResourceScript(*bytes);
    file.texts.texts = std::move(script.texts);
    file.texts.language = script.translation;
    file.faults = std::move(script.errors);
    return file;
  }
  const std::unique_ptr<tavu::TextLibrary> library =
      tavu::TextLibrary::FromBytes(std::vector<std::uint8_t>(bytes->begin(), bytes->end()));
  // A library without string tables still yields a file, with this fault, so its comparison goes
  // on.
  if (library->HasNoTexts())
    file.faults.emplace_back("no string table: not a text library, or a damaged one");
  // Every number from 0 to 65535 is asked for, and empty texts are left out of the map.
  for (int number = 0; number <= 0xFFFF; ++number)
    if (std::string text = library->Text(number); !text.empty())
      file.texts.texts.emplace(number, std::move(text));
  // The language keeps its default unless the version block had a Translation entry.
  if (library->Version().hasTranslation) file.texts.language = library->Version().languageId;
  return file;
}

// "tavu-pt-BR.rc" beside the English "tavu.rc" gives "pt-BR".
std::optional<std::string> TagOf(const std::filesystem::path& english,
                                 const std::filesystem::path& translation) {
  // The translation is always passed as a .dll name, whatever its own extension, so scripts and
  // libraries share one naming rule.
  return tavu::LibraryTag(english.stem().string(), translation.stem().string() + ".dll");
}

}  // namespace

int main(int argc, char** argv) {
  // Fewer than two files is a usage error with status 2, the same as an unreadable file.
  if (argc < 3) {
    std::fprintf(stderr,
                 "Usage: tavu_check_translation <English library> <translation>...\n"
                 "  for example: tavu_check_translation tavu.rc tavu-de.rc\n"
                 "Each file is a resource script (.rc) or a built library (.dll); a translation is\n"
                 "named after the English one and its language tag (tavu-pt-BR.rc, tavu-de.dll).\n");
    return 2;
  }
  const std::filesystem::path englishPath(argv[1]);
  const std::optional<ReadFile> english = Read(englishPath);
  // Without a readable English file there is nothing to compare with.
  if (!english) return 2;
  for (const std::string& fault : english->faults)
    std::fprintf(stderr, "%s: %s\n", englishPath.string().c_str(), fault.c_str());
  // Faults in the English file alone already make the run end with 1.
  int status = english->faults.empty() ? 0 : 1;
  for (int i = 2; i < argc; ++i) {
    const std::filesystem::path path(argv[i]);
    const std::optional<ReadFile> translation = Read(path);
    if (!translation) {
      // An unreadable translation sets 2 and the rest are still checked. No later result lowers 2
      // to 1.
      status = 2;
      continue;
    }
    std::vector<std::string> faults = translation->faults;
    const std::optional<std::string> tag = TagOf(englishPath, path);
    // A missing tag is reported, but the texts are still compared, with an empty tag.
    if (!tag)
      faults.push_back("the file name tells no language: name it " + englishPath.stem().string() + "-<tag>" +
                       path.extension().string() + ", as " + englishPath.stem().string() + "-pt-BR" +
                       path.extension().string());
    for (std::string& fault : tavu::CheckTranslation(english->texts, translation->texts, tag.value_or("")))
      faults.push_back(std::move(fault));
    // Faults go to standard output, one a line, while read failures went to standard error.
    for (const std::string& fault : faults) std::printf("%s: %s\n", path.string().c_str(), fault.c_str());
    if (faults.empty())
      std::printf("%s: every text agrees with %s\n", path.string().c_str(), englishPath.string().c_str());
    else if (status == 0)
      status = 1;
  }
  return status;
}
