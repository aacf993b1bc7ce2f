// Texts by number: the loaded text library, or a small stand-in in tests. Rules take
// their texts from one of these, never from a process-wide library.
#pragma once

#include <cstdint>
#include <string>

namespace tavu {

class TextSource {
 public:
  TextSource() = default;
  virtual ~TextSource() = default;
  TextSource(const TextSource&) = delete;
  TextSource& operator=(const TextSource&) = delete;

  // UTF-8 text of entry `number`, empty when there is none.
  virtual std::string Text(int number) const = 0;
  // The Windows language ID the texts are written in; 0 when unknown (read as English).
  virtual std::uint16_t LanguageId() const { return 0; }
};

}  // namespace tavu
