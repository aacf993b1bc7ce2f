// printf-style filling of text templates from the text library, without printf.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tavu {

using FormatArg = std::variant<std::int64_t, std::string>;

// Fills %d / %i / %u / %s (with flags "-+ 0#", a width and a precision) and %%.
// A template whose conversions do not match its arguments still gives readable text:
// a missing argument leaves the conversion as written, a number given to %s is
// written in decimal, a text given to %d is written as text. Widths are capped.
std::string FormatText(std::string_view templateText, std::initializer_list<FormatArg> args);

// The conversions FormatText fills in a template, each as written ("%+d", "%s"), and each
// "%%", in their order: what a translation must keep.
std::vector<std::string> ConversionsOf(std::string_view templateText);

}  // namespace tavu
