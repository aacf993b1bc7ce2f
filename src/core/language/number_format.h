// How a language writes numbers with a fraction: its decimal sign and what stands
// between a number and its percent sign. A small table by language, no locale library.
#pragma once

#include <string_view>

namespace tavu {

class TextSource;

struct NumberFormat {
  std::string_view decimalSign = ".";
  std::string_view beforePercent;  // "" in English, a no-break space in German
};

// The format of a language tag, by its base language ("pt-BR" as "pt"); English's for a
// language not in the table.
NumberFormat NumberFormatOf(std::string_view tag);
// The format of the language a text library states in its version resource.
NumberFormat NumberFormatOf(const TextSource& texts);

}  // namespace tavu
