// Text that came from outside (files, peers at a table), made safe to show: Unicode's
// format characters (direction marks and overrides, invisible joiners and separators,
// the byte-order mark, tags) could make a name display as another, so each is replaced.
#pragma once

#include <string>
#include <string_view>

namespace tavu {

// Whether the code point is of Unicode's general category Cf (format), the joiners
// U+200C and U+200D left out, or is the line or paragraph separator.
bool IsFormatCharacter(char32_t codePoint);

// The UTF-8 text with every format character replaced by U+FFFD, the replacement
// character, so that what was hidden shows. Bytes that are not UTF-8 are kept as found.
std::string NeutraliseFormatCharacters(std::string_view utf8);

}  // namespace tavu
