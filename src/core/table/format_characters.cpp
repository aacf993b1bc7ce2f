#include "core/table/format_characters.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tavu {
namespace {

struct Range {
  char32_t first;
  char32_t last;
};

// Unicode's format characters (category Cf) but for the two joiners, the separators
// U+2028 and U+2029, the invisible grapheme joiner and the unassigned specials.
constexpr std::array<Range, 24> kFormatCharacters = {{
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200B},   {0x200E, 0x200F},
    {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},
    {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
    {0xE0001, 0xE0001}, {0xE0020, 0xE007F}, {0xFFF0, 0xFFF8},   {0x034F, 0x034F},
}};

constexpr std::string_view kStandIn = "\xEF\xBF\xBD";  // U+FFFD

bool IsFormatCharacter(char32_t c) {
  return std::any_of(kFormatCharacters.begin(), kFormatCharacters.end(),
                     [c](const Range& range) { return c >= range.first && c <= range.last; });
}

// The length of the UTF-8 sequence its lead byte starts (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::string NeutraliseFormatCharacters(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = std::min(SequenceLength(lead), text.size() - i);
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k)
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    if (IsFormatCharacter(code))
      out += kStandIn;
    else
      out.append(text.substr(i, length));
    i += length;
  }
  return out;
}

}  // namespace tavu
