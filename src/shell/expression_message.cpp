#include "shell/expression_message.h"

#include <QMessageBox>

#include "engine/dice_expression.h"
#include "shell/text_format.h"
#include "shell/text_library.h"
#include "shell/texts.h"

namespace tavu {
namespace {
constexpr int kMalformedLineText = 10300;
// Our own addition: a count over kMaxDiceCount is named as such.
constexpr int kTooManyDiceText = 10399;
// A box must stay small enough to read and close, whatever the line holds.
constexpr qsizetype kMaxShownLineCharacters = 200;
}  // namespace

int RollExpression(const QString& line, QWidget* parent) {
  const std::string text = line.toStdString();
  const ExpressionRoll roll = RollExpression(std::string_view(text));
  if (roll.status == ExpressionStatus::Malformed || roll.status == ExpressionStatus::TooManyDice) {
    const std::string shown = ElideText(line, kMaxShownLineCharacters).toStdString();
    const std::string message =
        roll.status == ExpressionStatus::Malformed
            ? FormatText(LoadText(kMalformedLineText), {shown})
            : FormatText(LoadText(kTooManyDiceText), {shown, std::int64_t{kMaxDiceCount}});
    QMessageBox::critical(parent, QString::fromUtf8(ApplicationTitle.data(),
                                                    static_cast<qsizetype>(ApplicationTitle.size())),
                          QString::fromStdString(message));
  }
  return roll.total;
}

}  // namespace tavu
