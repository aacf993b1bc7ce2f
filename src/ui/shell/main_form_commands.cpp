// The main window's placement commands: menu placement, cascade, hide all, dragging
// the window by its caption strip, and the number picker.
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

#include "ui/shell/main_form.h"
#include "ui/shell/quick_form.h"
#include "ui/shell/session.h"
#include "ui/widgets/column_popup.h"
#include "ui/widgets/spin_edit.h"

namespace tavu {
namespace {

int CaptionHeight(const QWidget* widget) {
  return widget->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, widget);
}

QRect WorkAreaAt(const QWidget* window, const QPoint& point) {
  const QScreen* screen = QGuiApplication::screenAt(point);
  if (screen == nullptr) screen = window->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

// The right and bottom edges are taken as left + width and top + height, one past the last pixel,
// rather than QRect::right(); for example, a rectangle 100 wide at x 10 gives right 110.
SnapRect ToSnapRect(const QRect& r) {
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// Eleven entries from first on; negative columns are named mi_N and show -N.
QList<QPair<QString, QString>> PickerColumn(int first, bool negative) {
  QList<QPair<QString, QString>> entries;
  // Each column holds eleven numbers: first 0 gives 0..10, and first 11 gives 11..21; a negative
  // column is named mi_0..mi_10 and shows 0, -1, ..., -10.
  for (int n = first; n < first + 11; ++n) {
    const QString name = (negative ? QStringLiteral("mi_") : QStringLiteral("mi")) + QString::number(n);
    entries.append({name, QString::number(negative ? -n : n)});
  }
  return entries;
}

}  // namespace

void TMainForm::MenuButtonClick() {
  const QRect frame = frameGeometry();
  // In vertical mode the menu opens beside the frame's right edge, one caption height down;
  // otherwise it opens just below the frame's left end.
  const QPoint point = VerticalMode()
                           ? QPoint(frame.left() + frame.width(), frame.top() + CaptionHeight(this))
                           : QPoint(frame.left(), frame.top() + frame.height());
  MainPopupMenu->popup(point);
}

void TMainForm::CascadeMenuItemClick() {
  const QRect frame = frameGeometry();
  QPoint point = VerticalMode() ? QPoint(frame.left() + frame.width(), frame.top())
                                : QPoint(frame.left(), frame.top() + frame.height());
  // Cascading starts beside the bar only when SnappedTopOrLeft holds for the snap state; otherwise
  // it starts at the top-left of the work area under the bar's centre.
  if (!SnappedTopOrLeft(snap_.snapState)) point = WorkAreaAt(this, frame.center()).topLeft();
  const int step = CaptionHeight(this);
  QList<QWidget*> windows;
  for (const ToolInfo& info : kTools) windows << session_.Tools().Of(info.tool).window;
  // The quick window is added after the tool windows, so it is moved last and raised last.
  windows << session_.Quick().Window();
  for (QWidget* window : windows) {
    // Hidden windows take no step, so the visible ones stay evenly spaced; with a step of 20,
    // three windows land at point, point+(20,20) and point+(40,40).
    if (window == nullptr || !window->isVisible()) continue;
    window->move(point);
    point += QPoint(step, step);
    window->show();
    window->raise();
  }
}

void TMainForm::HideAllMenuItemClick() {
  for (const ToolInfo& info : kTools) {
    const QWidget* window = session_.Tools().Of(info.tool).window;
    // A tool is hidden through its click, the same path as its toolbar button; only visible
    // windows are clicked, because a click toggles the window.
    if (window != nullptr && window->isVisible()) session_.Tools().Click(info.tool);
  }
  session_.Quick().CloseWindow();
}

void TMainForm::MoveByCaption(const QPoint& topLeft) {
  // Only the corner is proposed; the frame keeps its current size.
  const QRect proposed(topLeft, frameGeometry().size());
  // The work area is that of the screen under the proposed centre, so dragging onto another screen
  // snaps to that screen's edges.
  const SnapRect area = ToSnapRect(WorkAreaAt(this, proposed.center()));
  const SnapRect result = SnapToWorkArea(ToSnapRect(proposed), area, snap_);
  move(result.left, result.top);
}

void TMainForm::BuildNumberPicker() {
  EditPopupMenu = new ColumnPopup(this);
  EditPopupMenu->setObjectName(QStringLiteral("EditPopupMenu"));
  // Columns 0 and 1 hold 0..21; columns 2 and 3 hold 0..-21 and are shown only when negatives are
  // allowed.
  EditPopupMenu->AddColumn(PickerColumn(0, false));
  EditPopupMenu->AddColumn(PickerColumn(11, false));
  EditPopupMenu->AddColumn(PickerColumn(0, true));
  EditPopupMenu->AddColumn(PickerColumn(11, true));
  connect(EditPopupMenu, &ColumnPopup::EntryClicked, this, &TMainForm::miXClick);
}

void TMainForm::ShowNumberPicker(QWidget* window, SpinEdit* control, bool negatives) {
  if (EditPopupMenu == nullptr) return;  // made with the tool windows
  // The column visibility and the target are set before the null check, so a call without a
  // control clears the target and later choices set nothing.
  EditPopupMenu->SetColumnVisible(2, negatives);
  EditPopupMenu->SetColumnVisible(3, negatives);
  // Being a QPointer, the target becomes null if the control is destroyed while the picker is
  // open, and miXClick then does nothing.
  PickerTarget_ = control;
  if (window == nullptr || control == nullptr) return;
  // Just under the control's left end.
  EditPopupMenu->Popup(control->mapToGlobal(QPoint(0, control->height())) + QPoint(1, 1));
}

void TMainForm::miXClick(QAbstractButton* entry) {
  // The entry's shown text, such as "-7", becomes the control's text.
  if (PickerTarget_ != nullptr && entry != nullptr) PickerTarget_->SetText(entry->text());
}

}  // namespace tavu
