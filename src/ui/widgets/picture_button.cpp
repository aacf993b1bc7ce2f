#include "ui/widgets/picture_button.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QSvgRenderer>
#include <cmath>

#include "ui/widgets/svg_icon.h"

namespace tavu {
namespace {

class DefaultButtonFilter : public QObject {
 public:
  DefaultButtonFilter(QObject* window, QPushButton* button) : QObject(window), button_(button) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || button_ == nullptr || !button_->isEnabled())
      return false;
    button_->click();
    return true;
  }

 private:
  QPointer<QPushButton> button_;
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

void ShowPicture(QLabel* label, const QString& picture) {
  const qreal ratio = std::max<qreal>(1.0, label->devicePixelRatioF());
  const QSize size = label->size();
  QPixmap pixmap(QSize(static_cast<int>(std::ceil(size.width() * ratio)),
                       static_cast<int>(std::ceil(size.height() * ratio))));
  pixmap.fill(Qt::transparent);
  QSvgRenderer renderer(picture);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  painter.end();
  pixmap.setDevicePixelRatio(ratio);
  label->setPixmap(pixmap);
}

}  // namespace tavu
