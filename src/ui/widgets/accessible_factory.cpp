#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMetaObject>
#include <QWidget>

#include "ui/widgets/accessible_controls.h"
#include "ui/widgets/announcer.h"
#include "ui/widgets/spin_edit.h"
#include "ui/widgets/toolbar_button.h"
#include "ui/widgets/track_bar.h"

namespace tavu {
namespace {

// The nearest class of Qt's own that the object derives from.
const char* QtBaseClass(const QObject* object) {
  for (const QMetaObject* meta = object->metaObject(); meta != nullptr; meta = meta->superClass()) {
    if (meta->className()[0] == 'Q') return meta->className();
  }
  return "";
}

// A window made straight from QWidget or QFrame would be told as a bare "filler".
QAccessibleInterface* WindowInterface(QWidget* widget) {
  if (!widget->isWindow()) return nullptr;
  const QLatin1String base(QtBaseClass(widget));
  if (base != QLatin1String("QWidget") && base != QLatin1String("QFrame")) return nullptr;
  const bool popup = widget->windowType() == Qt::Popup;
  return new AccessibleWindow(widget, popup ? QAccessible::PopupMenu : QAccessible::Window);
}

// The entries of our menus: their captions carry the shortcut after a tab.
QAccessibleInterface* MenuEntryInterface(QObject* object) {
  auto* action = qobject_cast<QAction*>(object);
  auto* menu = action != nullptr ? qobject_cast<QMenu*>(action->parent()) : nullptr;
  return menu != nullptr && menu->actions().contains(action) ? new AccessibleMenuEntry(menu, action)
                                                             : nullptr;
}

QAccessibleInterface* Interface(const QString& key, QObject* object) {
  // Asked once for each class of the object, most derived first; answered at the first.
  if (object == nullptr || key != QLatin1String(object->metaObject()->className())) return nullptr;
  if (!object->isWidgetType()) return MenuEntryInterface(object);
  if (auto* bar = qobject_cast<TrackBar*>(object)) return new AccessibleTrackBar(bar);
  if (auto* spin = qobject_cast<SpinEdit*>(object)) return new AccessibleSpinEdit(spin);
  if (auto* button = qobject_cast<ToolbarButton*>(object)) return new AccessibleClickButton(button);
  if (auto* announcer = qobject_cast<Announcer*>(object)) return new AccessibleAnnouncer(announcer);
  return WindowInterface(static_cast<QWidget*>(object));
}

}  // namespace

AccessibleAnnouncer::AccessibleAnnouncer(Announcer* announcer)
    : QAccessibleWidget(announcer, QAccessible::AlertMessage) {}

QString AccessibleAnnouncer::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) return static_cast<const Announcer*>(widget())->Words();
  return QAccessibleWidget::text(t);
}

void InstallAccessibleInterfaces() { QAccessible::installFactory(&Interface); }

}  // namespace tavu
