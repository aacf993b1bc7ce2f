#include "ui/shell/expression_message.h"

#include <QMessageBox>

#include "core/engine/dice_expression.h"
#include "textlib/text_format.h"
#include "textlib/text_library.h"
#include "ui/shell/texts.h"

namespace tavu {
namespace {
constexpr int kMalformedLineText = 10300;
// Our own addition: a count over kMaxDiceCount is named as such.
constexpr int kTooManyDiceText = 10399;
}  // namespace

int RollExpression(const QString& line, QWidget* parent) {
  const std::string text = line.toStdString();
  const ExpressionRoll roll = RollExpression(std::string_view(text));
  if (roll.status == ExpressionStatus::Malformed || roll.status == ExpressionStatus::TooManyDice) {
    const std::string message =
        roll.status == ExpressionStatus::Malformed
            ? FormatText(LoadText(kMalformedLineText), {text})
            : FormatText(LoadText(kTooManyDiceText), {text, std::int64_t{kMaxDiceCount}});
    QMessageBox::critical(parent, QString::fromUtf8(ApplicationTitle.data(),
                                                    static_cast<qsizetype>(ApplicationTitle.size())),
                          QString::fromStdString(message));
  }
  return roll.total;
}

}  // namespace tavu
