#include "ui/shell/tool_form.h"

#include <QCloseEvent>
#include <QShowEvent>

#include "ui/shell/quick_mode.h"
#include "ui/shell/texts.h"

namespace tavu {

TToolForm::TToolForm(Tool tool, QWidget* parent) : QWidget(parent, Qt::Tool), tool_(tool) {
  const ToolInfo& info = InfoOf(tool);
  setObjectName(QString::fromLatin1(info.formName));
  setWindowTitle(Caption(info.captionText));
}

void TToolForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TToolForm::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (isVisible()) ClickToolButton(tool_);
}

void TToolForm::ReportQuickResult(const QString& caption, const QString& roll, const QString& result,
                                  const QString& log) {
  if (!QuickMode()) return;
  ShowQuickResult(caption, roll, result, log);
  ClickToolButton(tool_);
}

}  // namespace tavu
