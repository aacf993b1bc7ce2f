/*
 * Copies the text, turning chosen spaces into no-break spaces: every space inside round brackets,
 * with nesting counted, and a space right after a colon when a number follows. A newline resets
 * the depth, and an unmatched ")" is ignored.
 */
#include "ui/widgets/whole_phrases.h"

namespace tavu {
namespace {

bool StartsNumber(const QString& text, qsizetype at) {
  if (at < text.size() && (text[at] == QLatin1Char('+') || text[at] == QLatin1Char('-'))) ++at;
  return at < text.size() && text[at].isDigit();
}

}  // namespace

QString KeepPhrasesWhole(const QString& text) {
  QString kept = text;
  int depth = 0;
  for (qsizetype i = 0; i < kept.size(); ++i) {
    const QChar c = kept[i];
    if (c == QLatin1Char('(')) ++depth;
    if (c == QLatin1Char(')') && depth > 0) --depth;
    if (c == QLatin1Char('\n')) depth = 0;
    if (c != QLatin1Char(' ')) continue;
    qsizetype next = i;
    while (next < kept.size() && kept[next] == QLatin1Char(' ')) ++next;
    // Only the first space after the colon changes: in "a:  -3" the second space stays breakable.
    // The number may carry a sign, and the check skips the run of spaces.
    const bool afterColon = i > 0 && kept[i - 1] == QLatin1Char(':') && StartsNumber(kept, next);
    if (depth > 0 || afterColon) kept[i] = QChar::Nbsp;
  }
  return kept;
}

}  // namespace tavu
