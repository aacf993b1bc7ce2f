/*
 * Makes the one-line text a screen reader speaks for a result. The result's lines are joined into
 * sentences, and the caption, the trimmed roll and those sentences are filled into a template from
 * the session. When nothing is left to say, a shorter template with only the caption and the roll
 * is used.
 */
#include "ui/shell/result_words.h"

#include <QRegularExpression>

#include "core/text_ids.h"
#include "textlib/text_format.h"
#include "ui/shell/session.h"

namespace tavu {
namespace {

// Lines read as sentences: a line that ends without a stop gets one.
QString Sentences(const QString& text) {
  static const QRegularExpression kBreaks(QStringLiteral("[\\r\\n]+"));
  QStringList lines;
  // Non-breaking spaces become plain spaces and any run of CR or LF splits a line, so blank lines
  // and surrounding spaces are dropped.
  for (const QString& line : QString(text).replace(QChar::Nbsp, QLatin1Char(' ')).split(kBreaks)) {
    const QString trimmed = line.trimmed();
    if (!trimmed.isEmpty()) lines << trimmed;
  }
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
    // Only lines before the last get a stop: "Success by 3\nCritical" becomes "Success by 3.
    // Critical", and the last line is left for the template to close.
    if (!QStringLiteral(".!?:;").contains(lines[i].back())) lines[i] += QLatin1Char('.');
  }
  return lines.join(QLatin1Char(' '));
}
}  // namespace

QString ResultWords(const Session& session, const QString& caption, const QString& roll,
                    const QString& result) {
  const QString said = Sentences(result);
  const std::string rollText = roll.trimmed().toStdString();
  // The result decides the template: empty or blank gives the short one.
  const std::string words =
      said.isEmpty()
          ? FormatText(session.Text(text::kResultWordsShort).toStdString(), {caption.toStdString(), rollText})
          : FormatText(session.Text(text::kResultWords).toStdString(),
                       {caption.toStdString(), rollText, said.toStdString()});
  return QString::fromStdString(words);
}

}  // namespace tavu
