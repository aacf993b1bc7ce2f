// Reading a character-sheet file into a Character.
#include "core/characters/character_reader.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "core/characters/bounded_file.h"
#include "core/characters/character_from_json.h"
#include "core/characters/json_scan.h"

namespace tavu::characters {

namespace {

using Json = nlohmann::json;

LoadResult Failure(Problem problem, std::int64_t number = 0, std::string detail = {}) {
  // Every failure carries no character, so a refused file never yields a partial one.
  return {problem, number, std::move(detail), std::nullopt};
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  // The byte-order mark is stripped before the size check and the first-mark test, so both apply
  // to the text after it.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return text;
}

char FirstMark(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  // Empty or all-whitespace text gives '\0'. That is treated as not looking like JSON, so the
  // parse failure is reported as NotJson.
  return first == std::string_view::npos ? '\0' : text[first];
}

// The character-sheet program's old XML form: a character element near the start.
bool IsOldXml(std::string_view text) {
  // Only the first 4096 bytes are searched. Text starting with '<' but without this mark is
  // NotJson.
  return text.substr(0, 4096).find("<character") != std::string_view::npos;
}

LoadResult FromRoot(const Json& root) {
  if (!root.is_object()) return Failure(Problem::NotCharacter);
  const auto version = root.find("version");
  // Negative versions fail is_number_unsigned and fractional ones fail is_number_integer. Both,
  // and 0, are NoVersion.
  if (version == root.end() || !version->is_number_integer()) return Failure(Problem::NoVersion);
  if (!version->is_number_unsigned() || version->get<std::uint64_t>() == 0)
    return Failure(Problem::NoVersion);
  const std::uint64_t number = version->get<std::uint64_t>();
  if (number < kOldestReadVersion) return Failure(Problem::OldVersion, static_cast<std::int64_t>(number));
  // The version is checked first. An object with a valid version but none of the character keys is
  // NotCharacter.
  if (!HasCharacterParts(root)) return Failure(Problem::NotCharacter);
  LoadResult result;
  result.character = CharacterFromJson(root);
  // The version is clamped to INT_MAX. A version above kNewestKnownVersion is still read, only
  // flagged.
  result.character->version = static_cast<int>(std::min<std::uint64_t>(number, INT_MAX));
  result.character->newerVersion = number > kNewestKnownVersion;
  return result;
}

}  // namespace

LoadResult ReadCharacter(std::string_view json) {
  const std::string_view text = WithoutByteOrderMark(json);
  // Checked here too because this function is also called directly, not only through
  // ReadCharacterFile.
  if (text.size() > kMaxCharacterFileBytes) {
    return Failure(Problem::TooLarge, static_cast<std::int64_t>(text.size()));
  }
  const char first = FirstMark(text);
  // The old XML form is reported as OldVersion with version number 1.
  if (first == '<') return IsOldXml(text) ? Failure(Problem::OldVersion, 1) : Failure(Problem::NotJson);
  const bool looksLikeJson = first == '{' || first == '[';
  // A failure in text starting with '{' or '[' is Damaged; any other is NotJson. Both carry a byte
  // offset and the parser's account.
  const auto refused = [looksLikeJson](std::size_t at, std::string detail) {
    return Failure(looksLikeJson ? Problem::Damaged : Problem::NotJson, static_cast<std::int64_t>(at),
                   std::move(detail));
  };
  const ScannedJson scanned = ScanJson(text, {kMaxJsonDepth, kMaxJsonValues, kLongestReadString});
  if (scanned.tooDeep) return refused(*scanned.tooDeep, "nested too deep");
  if (scanned.tooMany) return Failure(Problem::TooManyValues, static_cast<std::int64_t>(*scanned.tooMany));
  Json root;
  try {
    // The original text is parsed when nothing was emptied. Otherwise the copy is parsed, and the
    // error's byte is mapped back to an offset in the original.
    root = Json::parse(scanned.emptied.empty() ? text : std::string_view(scanned.text));
  } catch (const Json::parse_error& error) {
    return refused(OriginalOffset(scanned, error.byte), error.what());
  } catch (const Json::exception& error) {
    return refused(0, error.what());
  }
  return FromRoot(root);
}

LoadResult ReadCharacterFile(const std::filesystem::path& path) {
  // A file over the limit reports its size from file.size. Unreadable ends at the final return.
  BoundedFile file = ReadBoundedFile(path, kMaxCharacterFileBytes);
  switch (file.status) {
    case FileReadStatus::Read:
      return ReadCharacter(file.bytes);
    case FileReadStatus::Missing:
      return Failure(Problem::Missing);
    case FileReadStatus::NotRegularFile:
      return Failure(Problem::NotRegularFile);
    case FileReadStatus::TooLarge:
      return Failure(Problem::TooLarge, static_cast<std::int64_t>(file.size));
    case FileReadStatus::Unreadable:
      break;
  }
  return Failure(Problem::Unreadable);
}

}  // namespace tavu::characters
