/*
 * Bridges the library's std::string texts and formatter to Qt: strings go out through toStdString
 * and come back through fromStdString, both UTF-8.
 */
#include "ui/shell/text_adapter.h"

namespace tavu {

QString Text(const TextSource& texts, int number) { return QString::fromStdString(texts.Text(number)); }

QString Format(const TextSource& texts, int number, std::initializer_list<FormatArg> args) {
  return QString::fromStdString(FormatText(texts.Text(number), args));
}

QString FormatTemplate(const QString& templateText, std::initializer_list<FormatArg> args) {
  return QString::fromStdString(FormatText(templateText.toStdString(), args));
}

FormatArg Arg(const QString& text) { return text.toStdString(); }

}  // namespace tavu
