/*
 * Converts UTF-16LE bytes to UTF-8 one code unit at a time. A surrogate pair joins into one code
 * point, and a lone surrogate becomes the replacement character. AppendUtf8 then writes each code
 * point as one to four bytes.
 */
#include "textlib/text_utf16.h"

namespace tavu {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

bool IsHigh(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLow(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

std::string Utf16ToUtf8(std::span<const std::uint8_t> utf16le, std::size_t maxUnits) {
  const std::size_t available = utf16le.size() / 2;
  // The limit is the smaller of the whole units present and maxUnits; an odd last byte is dropped
  // by the division above.
  const std::size_t units = available < maxUnits ? available : maxUnits;
  const auto unitAt = [&](std::size_t i) {
    return static_cast<char16_t>(utf16le[2 * i] | (utf16le[2 * i + 1] << 8));
  };
  std::string out;
  // One byte per unit is only an estimate; text outside ASCII makes the string grow past it.
  out.reserve(units);
  for (std::size_t i = 0; i < units; ++i) {
    const char16_t unit = unitAt(i);
    if (unit == 0) break;
    // The low half is looked for up to `available`, not `units`, so a pair cut by maxUnits is
    // recognised and dropped rather than emitted as U+FFFD.
    if (IsHigh(unit) && i + 1 < available && IsLow(unitAt(i + 1))) {
      if (i + 1 >= units) break;  // the pair straddles the limit: leave it out whole
      // For example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
      const char32_t c = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (unitAt(i + 1) - 0xDC00);
      AppendUtf8(out, c);
      ++i;
    } else if (IsHigh(unit) || IsLow(unit)) {
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

}  // namespace tavu
