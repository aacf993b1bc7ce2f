#include "ui/widgets/faces_field.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/widgets/colour_qt.h"
#include "ui/widgets/whole_phrases.h"

namespace tavu {
namespace {
constexpr int kMargin = 4;
constexpr int kMostTyped = 64;  // more than any roll's faces with spaces between

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }
}  // namespace

FacesField::FacesField(QWidget* window) : QFrame(window) {
  setObjectName(QStringLiteral("HandFacesField"));
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setAutoFillBackground(true);
  prompt_ = new QLabel(this);
  prompt_->setObjectName(QStringLiteral("HandFacesPrompt"));
  prompt_->setWordWrap(true);
  prompt_->setTextFormat(Qt::PlainText);
  edit_ = new QLineEdit(this);
  edit_->setObjectName(QStringLiteral("HandFacesEdit"));
  edit_->setMaxLength(kMostTyped);
  message_ = new QLabel(this);
  message_->setObjectName(QStringLiteral("HandFacesMessage"));
  message_->setWordWrap(true);
  message_->setTextFormat(Qt::PlainText);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  layout->setSpacing(2);
  layout->addWidget(prompt_);
  layout->addWidget(edit_);
  layout->addWidget(message_);
  prompt_->setBuddy(edit_);
  edit_->installEventFilter(this);
  window->installEventFilter(this);
  hide();
}

void FacesField::Ask(const QString& prompt, const QString& hint) {
  prompt_->setText(KeepPhrasesWhole(prompt));
  hint_ = hint;
  message_->setText(KeepPhrasesWhole(hint));
  SetTextColour(message_, palette().color(QPalette::WindowText));
  edit_->clear();
  edit_->setAccessibleName(prompt);
  Place();
  show();
  raise();
  edit_->setFocus();
}

void FacesField::Refuse(const QString& word) {
  message_->setText(KeepPhrasesWhole(word));
  SetTextColour(message_, Qt::darkRed);  // readable on the window's light ground
  edit_->selectAll();
  edit_->setFocus();
  Place();
}

// Across the window's width, over its lower part (the roll button's), as high as the
// texts need; a window too short for them grows until the field goes.
void FacesField::Place() {
  QWidget* window = parentWidget();
  const int width = window->width() - 2 * kMargin;
  // The layout lies inside the frame, which takes its own width on every side.
  const int frame = frameWidth();
  const int height = layout()->totalHeightForWidth(width - 2 * frame) + 2 * frame;
  if (height > window->height() - 2 * kMargin) {
    if (!grown_) grown_ = Heights{window->minimumHeight(), window->maximumHeight(), window->height()};
    window->setFixedHeight(height + 2 * kMargin);
  }
  setGeometry(kMargin, window->height() - kMargin - height, width, height);
}

void FacesField::hideEvent(QHideEvent* event) {
  QFrame::hideEvent(event);
  if (!grown_) return;
  QWidget* window = parentWidget();
  window->setMinimumHeight(grown_->minimum);
  window->setMaximumHeight(grown_->maximum);
  window->resize(window->width(), grown_->height);
  grown_.reset();
}

bool FacesField::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget()) {
    if (event->type() == QEvent::Hide && isVisibleTo(parentWidget())) emit Cancelled();
    return false;
  }
  if (watched != edit_) return false;
  const bool override = event->type() == QEvent::ShortcutOverride;
  if (!override && event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (!IsEnter(key) && key != Qt::Key_Escape) return false;
  event->accept();
  if (override) return true;  // the key comes to the field, not to a shortcut
  if (key == Qt::Key_Escape)
    emit Cancelled();
  else
    emit Entered(edit_->text());
  return true;
}

}  // namespace tavu
