#include "ui/widgets/announcer.h"

#include <QAccessible>
#include <QEvent>

namespace tavu {

Announcer::Announcer(QWidget* window) : QWidget(window) {
  setObjectName(QStringLiteral("ResultAnnouncer"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 1, 1);
  // Shown only to make its showing an event; until then it is no part of the window.
  hide();
  window->installEventFilter(this);
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent() && event->type() == QEvent::Hide) hide();
  return QWidget::eventFilter(watched, event);
}

void Announcer::Say(const QString& words) {
  words_ = words;
  setAccessibleName(words);
  // An alert is spoken when it comes into view: hidden and shown again, so a repeated
  // result is spoken too.
  if (!isHidden()) hide();
  show();
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

Announcer* Announcer::Of(QWidget* window) {
  if (auto* own = window->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly)) return own;
  return new Announcer(window);
}

}  // namespace tavu
