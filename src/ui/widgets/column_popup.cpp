/*
 * Builds a framed popup whose grid holds its entry columns at even grid columns, with a sunken
 * vertical bar in each odd column between them. Clicking any entry hides the popup and then emits
 * EntryClicked with that entry, and Escape hides it too. Popup sizes the frame to its content and
 * moves it inside the available area of the screen under the given point before showing it.
 */
#include "ui/widgets/column_popup.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QToolButton>

namespace tavu {
namespace {

QToolButton* MakeEntry(const QString& name, const QString& caption, QWidget* parent) {
  auto* entry = new QToolButton(parent);
  entry->setObjectName(name);
  entry->setText(caption);
  entry->setAutoRaise(true);
  entry->setCursor(Qt::PointingHandCursor);
  entry->setFocusPolicy(Qt::NoFocus);
  entry->setToolButtonStyle(Qt::ToolButtonTextOnly);
  entry->setMinimumWidth(40);
  entry->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  return entry;
}

QWidget* MakeBar(QWidget* parent) {
  auto* bar = new QFrame(parent);
  bar->setFrameShape(QFrame::VLine);
  bar->setFrameShadow(QFrame::Sunken);
  return bar;
}

}  // namespace

ColumnPopup::ColumnPopup(QWidget* parent) : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint) {
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);
  grid_ = new QGridLayout(this);
  grid_->setContentsMargins(3, 3, 3, 3);
  grid_->setSpacing(0);
  // A fixed-size constraint makes the popup take its layout's size hint, so hiding a column lets
  // adjustSize shrink it.
  grid_->setSizeConstraint(QLayout::SetFixedSize);
}

void ColumnPopup::AddColumn(const QList<QPair<QString, QString>>& entries) {
  Column column;
  // Column n sits at grid column 2n, and its bar at 2n - 1 spans as many rows as the column has
  // entries; the third column goes to grid column 4 with its bar at 3.
  const int gridColumn = static_cast<int>(columns_.size()) * 2;
  if (!columns_.isEmpty()) {
    column.bar = MakeBar(this);
    grid_->addWidget(column.bar, 0, gridColumn - 1, static_cast<int>(entries.size()), 1);
  }
  int row = 0;
  for (const auto& [name, caption] : entries) {
    QToolButton* entry = MakeEntry(name, caption, this);
    connect(entry, &QToolButton::clicked, this, [this, entry] {
      // Hiding comes before the signal, so the popup is already closed when any handler runs.
      hide();
      emit EntryClicked(entry);
    });
    grid_->addWidget(entry, row++, gridColumn);
    column.entries << entry;
  }
  columns_ << column;
}

void ColumnPopup::SetColumnVisible(int column, bool visible) {
  // Out-of-range column indices are ignored, here and in the getters below.
  if (column < 0 || column >= columns_.size()) return;
  Column& c = columns_[column];
  c.visible = visible;
  if (c.bar != nullptr) c.bar->setVisible(visible);
  for (QToolButton* entry : c.entries) entry->setVisible(visible);
}

bool ColumnPopup::ColumnVisible(int column) const {
  return column >= 0 && column < columns_.size() && columns_[column].visible;
}

QList<QToolButton*> ColumnPopup::Entries(int column) const {
  if (column < 0 || column >= columns_.size()) return {};
  return columns_[column].entries;
}

void ColumnPopup::Popup(const QPoint& topLeft) {
  adjustSize();
  QPoint point = topLeft;
  // A point on no screen leaves the position as given.
  if (const QScreen* screen = QGuiApplication::screenAt(topLeft)) {
    const QRect area = screen->availableGeometry();
    // Keeps the right edge inside the area: with an area spanning 0 to 1919 and a width of 200, x
    // is at most 1720. A popup wider than the area is pinned to its left edge.
    point.setX(std::max(area.left(), std::min(point.x(), area.right() + 1 - width())));
    point.setY(std::max(area.top(), std::min(point.y(), area.bottom() + 1 - height())));
  }
  move(point);
  show();
}

void ColumnPopup::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QFrame::keyPressEvent(event);
}

}  // namespace tavu
