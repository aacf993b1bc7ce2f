#include "core/text/outside_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

namespace tavu {
namespace {

struct Range {
  char32_t first;
  char32_t last;
};

// Unicode 15's general category Cf, in code point order, but for the joiners U+200C and
// U+200D (scripts and emoji need them, and they reorder nothing); with the line and
// paragraph separators U+2028 and U+2029, which break a shown line where none is.
constexpr std::array<Range, 22> kFormatRanges = {{
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200B},   {0x200E, 0x200F},
    {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},
    {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
    {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
}};

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

struct Decoded {
  char32_t codePoint;
  std::size_t length;
};

// The well-formed UTF-8 sequence at the start of the text, if there is one.
std::optional<Decoded> DecodeAt(std::string_view text) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t codePoint = 0;
  if (lead < 0x80) return Decoded{lead, 1};
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codePoint = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codePoint = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codePoint = lead & 0x07u;
  } else {
    return std::nullopt;
  }
  if (text.size() < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0u) != 0x80u) return std::nullopt;
    codePoint = (codePoint << 6) | (byte(i) & 0x3Fu);
  }
  constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
  if (codePoint < kSmallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
    return std::nullopt;
  return Decoded{codePoint, length};
}

}  // namespace

bool IsFormatCharacter(char32_t codePoint) {
  const auto* range = std::ranges::lower_bound(kFormatRanges, codePoint, {}, &Range::last);
  return range != kFormatRanges.end() && codePoint >= range->first;
}

std::string NeutraliseFormatCharacters(std::string_view utf8) {
  std::string shown;
  shown.reserve(utf8.size());
  while (!utf8.empty()) {
    const std::optional<Decoded> decoded = DecodeAt(utf8);
    const std::size_t length = decoded ? decoded->length : 1;
    if (decoded && IsFormatCharacter(decoded->codePoint))
      shown += kReplacement;
    else
      shown += utf8.substr(0, length);
    utf8.remove_prefix(length);
  }
  return shown;
}

}  // namespace tavu
