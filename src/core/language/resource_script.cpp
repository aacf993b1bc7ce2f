/*
 * Reads a resource script in one pass. The Lexer turns the source into words, quoted texts and the
 * marks ',', '{' and '}', passing over whitespace, comments and preprocessor lines.
 * ReadResourceScript walks these tokens for STRINGTABLE blocks and a VALUE "Translation" entry.
 * ReadStringTable fills the shared ResourceScript with one block's number-text pairs. Lexer and
 * parser write to the same errors vector, so a fault inside a text is reported even when its entry
 * is kept.
 */
#include "core/language/resource_script.h"

#include <cstdint>

namespace tavu {
namespace {

// A STRINGTABLE number above this is reported as no text number, and its text is passed over.
constexpr int kMaxTextNumber = 65535;

enum class TokenKind { Word, Text, Comma, Open, Close, End };

struct Token {
  TokenKind kind = TokenKind::End;
  std::string value;  // a word as written, a text's content as UTF-8
  int line = 1;
};

// Encodes one code point as one to three bytes (0xE9 -> C3 A9). Escapes give at most four hex
// digits or three octal ones, so the code never exceeds 0xFFFF and no four-byte form is needed.
void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsWordCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Splits the script into words, texts and the few marks the two blocks use.
class Lexer {
 public:
  explicit Lexer(std::string_view source) : source_(source) {}

  Token Next(std::vector<std::string>& errors) {
    SkipSpaceAndComments();
    Token token;
    token.line = line_;
    if (pos_ >= source_.size()) return token;
    const char c = source_[pos_];
    // L"..." is read like "..."; an 'L' with no quote after it falls through and starts a word.
    if (c == '"' || (c == 'L' && pos_ + 1 < source_.size() && source_[pos_ + 1] == '"')) {
      if (c == 'L') ++pos_;
      token.kind = TokenKind::Text;
      ReadText(token, errors);
      return token;
    }
    if (IsWordCharacter(c)) {
      token.kind = TokenKind::Word;
      while (pos_ < source_.size() && IsWordCharacter(source_[pos_])) token.value += source_[pos_++];
      return token;
    }
    // Any other single character becomes a one-character Word, so the parser can report it like
    // any other word.
    ++pos_;
    token.kind = c == ','   ? TokenKind::Comma
                 : c == '{' ? TokenKind::Open
                 : c == '}' ? TokenKind::Close
                            : TokenKind::Word;
    token.value = std::string(1, c);
    return token;
  }

 private:
  // lineStart_ stays true only while nothing but whitespace or comments has come since a newline,
  // so a '#' in the middle of a line is not taken as a directive.
  void SkipSpaceAndComments() {
    while (pos_ < source_.size()) {
      const char c = source_[pos_];
      if (c == '\n') {
        ++line_;
        ++pos_;
        lineStart_ = true;
      } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
        ++pos_;
      } else if (c == '#' && lineStart_) {
        SkipPreprocessorLine();
      } else if (source_.substr(pos_, 2) == "//") {
        while (pos_ < source_.size() && source_[pos_] != '\n') ++pos_;
      } else if (source_.substr(pos_, 2) == "/*") {
        // An unclosed block comment runs to the end of the source, and its newlines are still
        // counted so later line numbers stay right.
        const std::size_t end = source_.find("*/", pos_ + 2);
        const std::size_t stop = end == std::string_view::npos ? source_.size() : end + 2;
        for (; pos_ < stop; ++pos_)
          if (source_[pos_] == '\n') ++line_;
      } else {
        lineStart_ = false;
        return;
      }
    }
  }

  // A directive, with the lines a trailing backslash joins to it.
  void SkipPreprocessorLine() {
    while (pos_ < source_.size() && source_[pos_] != '\n') {
      // A backslash directly before a newline joins the next line, whose newline is stepped over
      // and counted.
      if (source_[pos_] == '\\' && pos_ + 1 < source_.size() && source_[pos_ + 1] == '\n') {
        ++line_;
        ++pos_;
      }
      ++pos_;
    }
  }

  void ReadText(Token& token, std::vector<std::string>& errors) {
    ++pos_;  // the opening quote
    while (pos_ < source_.size()) {
      const char c = source_[pos_++];
      if (c == '"') {
        // Two double quotes inside a text stand for one: "say ""hi""" reads as: say "hi".
        if (pos_ < source_.size() && source_[pos_] == '"') {
          token.value += '"';
          ++pos_;
          continue;
        }
        return;
      }
      // A newline, like the end of the source, leaves the text unclosed: the error below is logged
      // and the token keeps what was read.
      if (c == '\n') break;
      // A backslash as the source's last byte is kept as a plain character.
      if (c == '\\' && pos_ < source_.size()) {
        ReadEscape(token.value);
        continue;
      }
      token.value += c;
    }
    errors.push_back("line " + std::to_string(token.line) + ": a text is not closed on its line");
  }

  void ReadEscape(std::string& out) {
    const char c = source_[pos_++];
    switch (c) {
      case 'n':
        out += '\n';
        return;
      case 't':
        out += '\t';
        return;
      case 'r':
        out += '\r';
        return;
      case 'a':
        out += '\a';
        return;
      case 'b':
        out += '\b';
        return;
      case 'f':
        out += '\f';
        return;
      case 'v':
        out += '\v';
        return;
      case 'x': {
        std::uint32_t code = 0;
        // \x takes up to four hex digits, so "\x41B" is the single code 0x41B, not 'A' followed by
        // 'B'.
        for (int digits = 0; digits < 4 && pos_ < source_.size() && HexValue(source_[pos_]) >= 0; ++digits)
          code = code * 16 + static_cast<std::uint32_t>(HexValue(source_[pos_++]));
        AppendUtf8(out, code);
        return;
      }
      default:
        break;
    }
    // Up to three octal digits: "\101" gives 65 ('A'), and "\0" appends a zero byte.
    if (c >= '0' && c <= '7') {
      std::uint32_t code = static_cast<std::uint32_t>(c - '0');
      for (int digits = 1;
           digits < 3 && pos_ < source_.size() && source_[pos_] >= '0' && source_[pos_] <= '7'; ++digits)
        code = code * 8 + static_cast<std::uint32_t>(source_[pos_++] - '0');
      AppendUtf8(out, code);
      return;
    }
    out += c;  // \\, \", \' and any other character stand for themselves
  }

  std::string_view source_;
  std::size_t pos_ = 0;
  int line_ = 1;
  bool lineStart_ = true;
};

// A decimal or 0x hexadecimal number of the script; nullopt for anything else.
std::optional<long> Number(const std::string& word) {
  if (word.empty()) return std::nullopt;
  // "0x" alone is not hexadecimal (it needs more than two characters); read as decimal, its 'x'
  // fails.
  const bool hex = word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
  long value = 0;
  for (std::size_t i = hex ? 2 : 0; i < word.size(); ++i) {
    const int digit = hex ? HexValue(word[i]) : (word[i] >= '0' && word[i] <= '9' ? word[i] - '0' : -1);
    if (digit < 0) return std::nullopt;
    value = value * (hex ? 16 : 10) + digit;
    // Checked after each digit, so long never overflows; anything above 0xFFFFFF is not a number
    // here.
    if (value > 0xFFFFFFL) return std::nullopt;
  }
  return value;
}

// Brace and BEGIN/END forms are both accepted, and either may close a block opened by the other.
bool IsBlockStart(const Token& token) {
  return token.kind == TokenKind::Open || (token.kind == TokenKind::Word && token.value == "BEGIN");
}
bool IsBlockEnd(const Token& token) {
  return token.kind == TokenKind::Close || (token.kind == TokenKind::Word && token.value == "END");
}

std::string At(const Token& token) { return "line " + std::to_string(token.line) + ": "; }

// The entries of one STRINGTABLE, from its options up to its END.
void ReadStringTable(Lexer& lexer, ResourceScript& script) {
  // Options between STRINGTABLE and its opening, such as LANGUAGE, are passed over up to the BEGIN
  // or '{'.
  Token token = lexer.Next(script.errors);
  while (token.kind != TokenKind::End && !IsBlockStart(token)) token = lexer.Next(script.errors);
  bool afterBadNumber = false;  // its text is passed over with it
  for (token = lexer.Next(script.errors); token.kind != TokenKind::End && !IsBlockEnd(token);
       token = lexer.Next(script.errors)) {
    // While set, the comma and text after a rejected number are passed over, so one bad entry
    // gives one error rather than a second one for its text.
    if (afterBadNumber && (token.kind == TokenKind::Comma || token.kind == TokenKind::Text)) continue;
    const std::optional<long> number = token.kind == TokenKind::Word ? Number(token.value) : std::nullopt;
    afterBadNumber = !number || *number > kMaxTextNumber;
    if (afterBadNumber) {
      script.errors.push_back(At(token) + "\"" + token.value + "\" is not a text number");
      continue;
    }
    Token text = lexer.Next(script.errors);
    // The comma between a number and its text is optional.
    if (text.kind == TokenKind::Comma) text = lexer.Next(script.errors);
    if (text.kind != TokenKind::Text) {
      script.errors.push_back(At(token) + "text " + token.value + " has no text after its number");
      // Only a closing token ends the block here; any other token that stands where the text
      // should be is passed over by the loop's next read.
      if (IsBlockEnd(text) || text.kind == TokenKind::End) return;
      continue;
    }
    // emplace keeps the first text of a repeated number; each later one only adds an error.
    if (!script.texts.emplace(static_cast<int>(*number), text.value).second)
      script.errors.push_back(At(token) + "text " + token.value + " is written twice");
  }
  // Reached when the source ends inside the block, or before a BEGIN was found.
  if (token.kind == TokenKind::End) script.errors.push_back("the last STRINGTABLE has no END");
}

}  // namespace

ResourceScript ReadResourceScript(std::string_view source) {
  ResourceScript script;
  // Checked before any lexing, so an oversized script gives just this error and no texts.
  if (source.size() > kMaxScriptBytes) {
    script.errors.push_back("the script is larger than " + std::to_string(kMaxScriptBytes) + " bytes");
    return script;
  }
  Lexer lexer(source);
  Token previous;
  for (Token token = lexer.Next(script.errors); token.kind != TokenKind::End;
       token = lexer.Next(script.errors)) {
    // previous makes VALUE "Translation" match as a pair; once a language has been read, later
    // Translation entries are passed over without error.
    if (token.kind == TokenKind::Word && token.value == "STRINGTABLE") {
      ReadStringTable(lexer, script);
    } else if (token.kind == TokenKind::Text && token.value == "Translation" &&
               previous.kind == TokenKind::Word && previous.value == "VALUE" && !script.translation) {
      Token comma = lexer.Next(script.errors);
      Token language = lexer.Next(script.errors);
      const std::optional<long> id = Number(language.value);
      // The comma and the language token are consumed even when they fail; the ID must fit 16
      // bits, so 0x0407 is taken and 0x10000 is refused.
      if (comma.kind == TokenKind::Comma && language.kind == TokenKind::Word && id && *id <= 0xFFFF)
        script.translation = static_cast<std::uint16_t>(*id);
      else
        script.errors.push_back(At(token) + "the Translation entry has no language");
    }
    previous = token;
  }
  return script;
}

}  // namespace tavu
