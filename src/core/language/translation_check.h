// The check a translator runs on a text library against the English one: every number
// there and none more, the same conversions in the same order, no empty text where
// English has words, and the version resource's language agreeing with the file's tag.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavu {

// What the check compares of one library, read from its script or its built file.
struct LibraryTexts {
  std::map<int, std::string> texts;       // UTF-8, by number
  std::optional<std::uint16_t> language;  // of the version resource's Translation entry
};

// The faults of `translation`, one line each ("10002: conversions %s, English %+d"),
// in the order of the numbers, the language's fault first. `tag` is the file's language
// tag ("pt-BR"); empty leaves the language unchecked.
std::vector<std::string> CheckTranslation(const LibraryTexts& english, const LibraryTexts& translation,
                                          std::string_view tag);

}  // namespace tavu
