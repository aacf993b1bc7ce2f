#include "ui/shell/dice_list.h"

#include <QStringListModel>

#include "core/engine/dice_expression.h"

namespace tavu {

QStringListModel* DiceListModel() {
  static QStringListModel model;
  return &model;
}

void FillDiceLists(const QString& text) {
  QStringList lines;
  for (const std::string& line : SplitDiceList(text.toStdString())) lines << QString::fromStdString(line);
  DiceListModel()->setStringList(lines);
}

}  // namespace tavu
