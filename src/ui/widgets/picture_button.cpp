/*
 * Makes captionless picture buttons, lets Enter press a window's default button through an event
 * filter, and draws SVG pictures into labels at the screen's pixel ratio. ShowPicture draws a
 * visible label at once. For a hidden label it installs a one-shot filter that draws on the first
 * Show event, then removes and deletes itself. DrawPicture asks PictureAt for the image at the
 * label's size in device pixels, so a prerendered copy is used when one matches.
 */
#include "ui/widgets/picture_button.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <cmath>
#include <utility>

#include "ui/widgets/prerendered_picture.h"
#include "ui/widgets/svg_icon.h"

namespace tavu {
namespace {

// Parented to the window, so it goes with it; the QPointer becomes null if the button is deleted
// first, which eventFilter checks.
class DefaultButtonFilter : public QObject {
 public:
  DefaultButtonFilter(QObject* window, QPushButton* button) : QObject(window), button_(button) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Returning false lets other keys, and Enter with a disabled or deleted button, go on to the
    // window as usual.
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || button_ == nullptr || !button_->isEnabled())
      return false;
    button_->click();
    return true;
  }

 private:
  QPointer<QPushButton> button_;
};

// The picture drawn at the label's size in device pixels: the build's when it has one.
void DrawPicture(QLabel* label, const QString& picture) {
  // Ratios below 1 are raised to 1, so the picture never has fewer pixels than the label's logical
  // size.
  const qreal ratio = std::max<qreal>(1.0, label->devicePixelRatioF());
  const QSize pixels = LabelPicturePixels(label->size(), ratio);
  QPixmap pixmap = QPixmap::fromImage(PictureAt(picture, pixels));
  pixmap.setDevicePixelRatio(ratio);
  label->setPixmap(pixmap);
}

// Draws a hidden label's picture when it is first shown: reading an SVG loads the SVG
// library, which a picture hidden at start-up need not cost then.
class PictureOnShow : public QObject {
 public:
  PictureOnShow(QLabel* label, QString picture)
      : QObject(label), label_(label), picture_(std::move(picture)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == label_ && event->type() == QEvent::Show) {
      label_->removeEventFilter(this);
      DrawPicture(label_, picture_);
      // deleteLater rather than delete, because this filter is still running inside the call.
      deleteLater();
    }
    return false;
  }

 private:
  QLabel* label_;
  QString picture_;
};

}  // namespace

QPushButton* MakePictureButton(QWidget* parent, const QString& name, const QString& picture,
                               QSize pictureSize) {
  auto* button = new QPushButton(parent);
  button->setObjectName(name);
  button->setIcon(SvgIcon(picture));
  button->setIconSize(pictureSize);
  button->setCursor(Qt::PointingHandCursor);
  button->setAutoDefault(true);
  return button;
}

QPushButton* MakePictureButton(QWidget* parent, const char* name, const QString& picture, QSize pictureSize) {
  return MakePictureButton(parent, QString::fromLatin1(name), picture, pictureSize);
}

void MakeDefaultButton(QWidget* window, QPushButton* button) {
  button->setDefault(true);
  window->installEventFilter(new DefaultButtonFilter(window, button));
}

QSize LabelPicturePixels(const QSize& size, qreal ratio) {
  // Rounded up so the picture covers the whole label: a 25 by 25 label at ratio 1.5 gets 38 by 38
  // pixels.
  return {static_cast<int>(std::ceil(size.width() * ratio)),
          static_cast<int>(std::ceil(size.height() * ratio))};
}

void ShowPicture(QLabel* label, const QString& picture) {
  if (label->isVisible())
    DrawPicture(label, picture);
  else
    label->installEventFilter(new PictureOnShow(label, picture));
}

}  // namespace tavu
