// Numbered texts of the library as Qt strings: the one way a window turns a text, or a
// template filled by the library's own formatter (never printf), into a QString.
#pragma once

#include <QString>
#include <initializer_list>

#include "textlib/text_format.h"
#include "textlib/text_source.h"

namespace tavu {

// Text number `number`, empty when the library lacks it.
QString Text(const TextSource& texts, int number);
// Text number `number` as a template, filled with the arguments.
QString Format(const TextSource& texts, int number, std::initializer_list<FormatArg> args);
// A template in hand filled the same way.
QString FormatTemplate(const QString& templateText, std::initializer_list<FormatArg> args);
// A Qt string as an argument of a template.
FormatArg Arg(const QString& text);

}  // namespace tavu
