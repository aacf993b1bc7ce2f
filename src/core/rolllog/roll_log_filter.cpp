/*
 * Matches roll log rows against a filter text by case-folded code points. The trimmed filter and
 * each field are decoded from UTF-8 and folded letter by letter, then searched as substrings, so
 * the match ignores case in the Latin, Greek and Cyrillic ranges handled.
 */
#include "core/rolllog/roll_log_filter.h"

namespace tavu {
namespace {

char32_t FoldLatinExtendedA(char32_t c) {
  // U+0130 folds to plain i, and U+0178 to U+00FF, which lies outside this block.
  if (c == 0x130) return U'i';
  if (c == 0x178) return 0xFF;
  // Pairs with the capital first, on even code points in these two stretches...
  if ((c < 0x138 || (c >= 0x14A && c <= 0x177)) && c % 2 == 0) return c + 1;
  // ...and on odd code points in these.
  if (((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) && c % 2 == 1) return c + 1;
  return c;
}

char32_t FoldCase(char32_t c) {
  if (c < 0x80) return c >= U'A' && c <= U'Z' ? c + 32 : c;
  // 0xD7 is skipped; for example, 0xC9 gives 0xE9.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c >= 0x100 && c <= 0x17F) return FoldLatinExtendedA(c);
  // 0x3A2 holds no capital letter, so it is skipped.
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
  // 0x400 to 0x40F map to 0x450 to 0x45F, 80 above.
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  if (c >= 0x410 && c <= 0x42F) return c + 32;
  return c;
}

// The code point starting at text[i], advancing i past it.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  // Leads 0x80 to 0xC1 and 0xF5 up get no extra bytes and stand for themselves.
  int extra = lead >= 0xF0 && lead < 0xF5 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : 0;
  if (lead >= 0xF5) extra = 0;
  // A sequence cut short yields the lead alone, with i past one byte only, so the bytes after it
  // are read on their own.
  if (extra == 0 || i + static_cast<std::size_t>(extra) > text.size()) return lead;
  // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
  char32_t code = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
    // A byte that does not continue the sequence leaves i just past the lead, so that byte starts
    // the next code point.
    if ((next & 0xC0) != 0x80) return lead;
    code = (code << 6) | (next & 0x3F);
  }
  i += static_cast<std::size_t>(extra);
  return code;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // Only spaces are trimmed, not tabs or line breaks.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::u32string FoldedText(std::string_view text) {
  std::u32string folded;
  folded.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) folded += FoldCase(NextCodePoint(text, i));
  return folded;
}

RecordFilter::RecordFilter(std::string_view text) : needle_(FoldedText(Trimmed(text))) {}

bool RecordFilter::Matches(const RollRecord& record) const {
  if (needle_.empty()) return true;
  for (const RecordField field : kRecordFields) {
    // Each field is decoded and folded anew on every call.
    if (FoldedText(FieldText(record, field)).find(needle_) != std::u32string::npos) return true;
  }
  return false;
}

}  // namespace tavu
