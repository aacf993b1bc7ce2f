#include "ui/widgets/combo_width.h"

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace tavu {

int ComboWidthShowing(const QComboBox* list, const QString& text) {
  QStyleOptionComboBox option;
  option.initFrom(list);
  option.editable = list->isEditable();
  option.currentText = text;
  const QFontMetrics metrics = list->fontMetrics();
  // The list's own padding beside the text, as QComboBox counts it.
  constexpr int kTextPadding = 4;
  const QSize content(metrics.horizontalAdvance(text) + kTextPadding, metrics.height());
  return list->style()->sizeFromContents(QStyle::CT_ComboBox, &option, content, list).width();
}

}  // namespace tavu
