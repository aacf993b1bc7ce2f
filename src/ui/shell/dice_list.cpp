#include "ui/shell/dice_list.h"

#include "core/engine/dice_expression.h"

namespace tavu {

void DiceList::Fill(const QString& text) {
  QStringList lines;
  for (const std::string& line : SplitDiceList(text.toStdString())) lines << QString::fromStdString(line);
  model_.setStringList(lines);
}

}  // namespace tavu
