// Reading a text library's source, a resource script (.rc), as windres reads what a
// translator writes in it: the texts of its STRINGTABLE blocks and the language of its
// version resource's Translation entry. The script comes from outside and is checked.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavu {

// A script is some tens of kilobytes; one far larger is not read.
inline constexpr std::size_t kMaxScriptBytes = std::size_t{8} * 1024 * 1024;

struct ResourceScript {
  std::map<int, std::string> texts;          // UTF-8, by number
  std::optional<std::uint16_t> translation;  // language of the first Translation entry
  std::vector<std::string> errors;           // "line 12: ...", the script as windres would refuse it
};

// Preprocessor lines (#define, #ifndef ...) and comments are passed over; in a text, ""
// is a double quote and the backslash escapes \n, \t, \r, \a, \b, \f, \v, \\, \", \',
// octal and \x hexadecimal are read as windres reads them.
ResourceScript ReadResourceScript(std::string_view source);

}  // namespace tavu
