// Each language named in itself, as the language list shows it to someone looking for
// their own ("Deutsch", "Português (Brasil)").
#pragma once

#include <string_view>

namespace tavu {

// The name of a tag's language in that language: the whole tag's when the table has it,
// else its base language's ("pt-PT" as "Português"); empty for a language not in it.
std::string_view NativeLanguageName(std::string_view tag);

}  // namespace tavu
