// A first pass over a JSON text before it is parsed.
#include "core/characters/json_scan.h"

namespace tavu::characters {

namespace {

struct Span {
  std::size_t begin;  // the first byte inside the quotes
  std::size_t end;    // the closing quote
};

}  // namespace

ScannedJson ScanJson(std::string_view json, const JsonBounds& bounds) {
  ScannedJson scanned;
  std::vector<Span> longStrings;
  int depth = 0;
  std::size_t values = 1;
  for (std::size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (c == '"') {
      // Inside a string only a quote or a backslash matters; skip to them.
      std::size_t end = i + 1;
      for (;;) {
        end = json.find_first_of("\"\\", end);
        if (end == std::string_view::npos || json[end] == '"') break;
        end += 2;  // the escaped character, a quote or a backslash, ends nothing
      }
      if (end == std::string_view::npos || end > json.size()) break;
      if (end - i - 1 > bounds.longestString) longStrings.push_back({i + 1, end});
      i = end;
    } else if (c == '{' || c == '[' || c == ',') {
      if (c != ',' && ++depth > bounds.maxDepth) {
        scanned.tooDeep = i;
        return scanned;
      }
      if (++values > bounds.maxValues) {
        scanned.tooMany = i;
        return scanned;
      }
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  if (longStrings.empty()) return scanned;
  std::size_t from = 0;
  for (const Span& span : longStrings) {
    scanned.text.append(json.substr(from, span.begin - from));
    scanned.emptied.emplace_back(scanned.text.size(), span.end - span.begin);
    from = span.end;
  }
  scanned.text.append(json.substr(from));
  return scanned;
}

std::size_t OriginalOffset(const ScannedJson& scanned, std::size_t offset) {
  std::size_t original = offset;
  for (const auto& [at, removed] : scanned.emptied) {
    if (at > offset) break;
    original += removed;
  }
  return original;
}

}  // namespace tavu::characters
