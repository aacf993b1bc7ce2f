/*
 * Fills a text template by walking it once. Plain characters are copied and "%%" becomes '%'. Each
 * other '%' is parsed by ReadConversion into a Conversion, then filled from the next argument by
 * Fill, which uses Digits for numbers and Pad for widths. Conversions that cannot be parsed, and
 * those left after the arguments run out, are copied unchanged. ConversionsOf uses the same parser
 * to list a template's conversions.
 */
#include "textlib/text_format.h"

#include <algorithm>
#include <vector>

namespace tavu {
namespace {

// Widths and precisions are capped here, so "%99999d" reads a width of 256.
constexpr int kMaxWidth = 256;

struct Conversion {
  bool leftAlign = false;
  bool plusSign = false;
  bool spaceSign = false;
  bool zeroPad = false;
  int width = 0;
  // A precision of -1 means none was written.
  int precision = -1;
  char kind = 0;
};

int ReadNumber(std::string_view text, std::size_t& pos) {
  int value = 0;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    value = std::min(value * 10 + (text[pos] - '0'), kMaxWidth);
    ++pos;
  }
  return value;
}

// Parses the conversion after '%'; returns false when the text is not one we fill.
bool ReadConversion(std::string_view text, std::size_t& pos, Conversion& conv) {
  // '#' is accepted as a flag but changes nothing.
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c == '-')
      conv.leftAlign = true;
    else if (c == '+')
      conv.plusSign = true;
    else if (c == ' ')
      conv.spaceSign = true;
    else if (c == '0')
      conv.zeroPad = true;
    else if (c != '#')
      break;
  }
  conv.width = ReadNumber(text, pos);
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    conv.precision = ReadNumber(text, pos);
  }
  while (pos < text.size() && (text[pos] == 'h' || text[pos] == 'l')) ++pos;
  // A '%' that runs into the end of the template has no kind and is not fillable.
  if (pos >= text.size()) return false;
  conv.kind = text[pos];
  return conv.kind == 'd' || conv.kind == 'i' || conv.kind == 'u' || conv.kind == 's';
}

// Widths and precisions count characters, not bytes, so UTF-8 texts line up and are
// never cut inside a character.
bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

std::size_t CharacterCount(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), StartsCharacter));
}

// Cuts the text at the start of character number count+1: "héllo" with a count of 2 becomes "hé".
// Text with no more than count characters is left as it is.
void KeepCharacters(std::string& text, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (StartsCharacter(text[i]) && seen++ == count) {
      text.resize(i);
      return;
    }
  }
}

std::string Digits(std::int64_t value, const Conversion& conv, std::string& sign) {
  const bool negative = value < 0;
  // Negating in unsigned arithmetic also gives the magnitude of the smallest int64 without
  // overflow.
  std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  // As in printf, zero with a precision of 0 prints no digits.
  if (conv.precision == 0 && value == 0) digits.clear();
  // A precision adds leading zeros: 7 with ".3" gives "007".
  if (conv.precision > static_cast<int>(digits.size()))
    digits.insert(0, static_cast<std::size_t>(conv.precision) - digits.size(), '0');
  sign = negative ? "-" : conv.plusSign ? "+" : conv.spaceSign ? " " : "";
  return digits;
}

std::string Pad(const std::string& body, const std::string& sign, const Conversion& conv, bool numeric) {
  const std::size_t length = sign.size() + CharacterCount(body);
  const std::size_t width = static_cast<std::size_t>(conv.width);
  if (length >= width) return sign + body;
  const std::size_t fill = width - length;
  if (conv.leftAlign) return sign + body + std::string(fill, ' ');
  // Zero fill applies only to numbers with no precision, and goes after the sign: -5 with "%05d"
  // gives "-0005".
  if (numeric && conv.zeroPad && conv.precision < 0) return sign + std::string(fill, '0') + body;
  return std::string(fill, ' ') + sign + body;
}

std::string Fill(const Conversion& conv, const FormatArg& arg) {
  std::string sign;
  // A number given to %s is written in plain decimal, with its sign folded into the text.
  // Precision can then cut the sign too: -5 with "%.1s" gives "-".
  if (conv.kind == 's') {
    std::string text = std::holds_alternative<std::string>(arg)
                           ? std::get<std::string>(arg)
                           : Digits(std::get<std::int64_t>(arg), Conversion{}, sign);
    text.insert(0, sign);
    sign.clear();
    if (conv.precision >= 0) KeepCharacters(text, static_cast<std::size_t>(conv.precision));
    return Pad(text, sign, conv, false);
  }
  // A text given to %d is padded as text, with spaces and no zero fill.
  if (std::holds_alternative<std::string>(arg)) return Pad(std::get<std::string>(arg), sign, conv, false);
  return Pad(Digits(std::get<std::int64_t>(arg), conv, sign), sign, conv, true);
}

}  // namespace

std::string FormatText(std::string_view templateText, std::initializer_list<FormatArg> args) {
  const std::vector<FormatArg> values(args);
  std::size_t next = 0;
  std::string out;
  out.reserve(templateText.size() + 16);
  for (std::size_t pos = 0; pos < templateText.size(); ++pos) {
    const char c = templateText[pos];
    if (c != '%') {
      out.push_back(c);
      continue;
    }
    if (pos + 1 < templateText.size() && templateText[pos + 1] == '%') {
      out.push_back('%');
      ++pos;
      continue;
    }
    std::size_t end = pos + 1;
    Conversion conv;
    // Arguments left after the last conversion are ignored.
    if (!ReadConversion(templateText, end, conv) || next >= values.size()) {
      // Not fillable: keep the text as written.
      const std::size_t stop = std::min(end + 1, templateText.size());
      out.append(templateText.substr(pos, stop - pos));
      pos = stop - 1;
      continue;
    }
    out += Fill(conv, values[next++]);
    // The loop's increment then moves past the kind character.
    pos = end;
  }
  return out;
}

// Argument count is not considered, so every fillable conversion is listed.
std::vector<std::string> ConversionsOf(std::string_view templateText) {
  std::vector<std::string> conversions;
  for (std::size_t pos = 0; pos < templateText.size(); ++pos) {
    if (templateText[pos] != '%') continue;
    if (pos + 1 < templateText.size() && templateText[pos + 1] == '%') {
      conversions.emplace_back("%%");
      ++pos;
      continue;
    }
    std::size_t end = pos + 1;
    Conversion conv;
    if (!ReadConversion(templateText, end, conv)) {
      // Written out as it stands, as FormatText does, up to the character it stopped at.
      pos = std::min(end + 1, templateText.size()) - 1;
      continue;
    }
    // The substring runs from the '%' through the kind character, flags and width included.
    conversions.emplace_back(templateText.substr(pos, end + 1 - pos));
    pos = end;
  }
  return conversions;
}

}  // namespace tavu
