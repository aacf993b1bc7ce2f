#include "ui/shell/expression_message.h"

#include <QMessageBox>

#include "core/text_ids.h"
#include "textlib/text_format.h"
#include "textlib/text_source.h"
#include "ui/shell/session.h"
#include "ui/shell/texts.h"
#include "ui/widgets/plain_text.h"

namespace tavu {
namespace {
// Our own addition: a count over kMaxDiceCount is named as such.
// A box must stay small enough to read and close, whatever the line holds.
constexpr qsizetype kMaxShownLineCharacters = 200;
}  // namespace

ExpressionRoll RollExpression(Session& session, const QString& line, QWidget* parent) {
  const std::string text = line.toStdString();
  const ExpressionRoll roll = RollExpression(session.Dice(), std::string_view(text));
  if (roll.status == ExpressionStatus::Malformed || roll.status == ExpressionStatus::TooManyDice) {
    const std::string shown = ElideText(line, kMaxShownLineCharacters).toStdString();
    const std::string message =
        roll.status == ExpressionStatus::Malformed
            ? FormatText(session.Texts().Text(text::kMalformedDiceLine), {shown})
            : FormatText(session.Texts().Text(text::kTooManyDice), {shown, std::int64_t{kMaxDiceCount}});
    QMessageBox::critical(parent, TitleText(), ShownPlain(QString::fromStdString(message)));
  }
  return roll;
}

}  // namespace tavu
