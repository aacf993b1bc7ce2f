/*
 * Describes one menu entry to screen readers. Its name is the caption before the tab with its &
 * marks removed, and its accelerator is the part after the tab, or the action's shortcut when
 * there is no tab. Role, state and actions are read from the action and its menu each time they
 * are asked for. The QPointer members make isValid false once either the menu or the action is
 * destroyed.
 */
#include <QAction>
#include <QMenu>

#include "ui/widgets/accessible_controls.h"

namespace tavu {
namespace {

// A menu caption shows its shortcut after a tab; the name is what comes before it.
QString CaptionPart(const QAction* action, bool shortcut) {
  const QString caption = action->text();
  const qsizetype tab = caption.indexOf(QLatin1Char('\t'));
  // For a caption such as "&Open\tCtrl+O", the name is "Open" and the accelerator "Ctrl+O";
  // without a tab, the accelerator is the shortcut in native text.
  if (shortcut) return tab < 0 ? action->shortcut().toString(QKeySequence::NativeText) : caption.mid(tab + 1);
  QString name = tab < 0 ? caption : caption.left(tab);
  return name.remove(QLatin1Char('&'));
}

}  // namespace

AccessibleMenuEntry::AccessibleMenuEntry(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}

bool AccessibleMenuEntry::isValid() const { return !menu_.isNull() && !action_.isNull(); }
QObject* AccessibleMenuEntry::object() const { return action_; }
QWindow* AccessibleMenuEntry::window() const { return menu_->windowHandle(); }
QAccessibleInterface* AccessibleMenuEntry::parent() const {
  // The entry's parent in the accessibility tree is its menu.
  return QAccessible::queryAccessibleInterface(menu_);
}
QAccessibleInterface* AccessibleMenuEntry::child(int) const { return nullptr; }
int AccessibleMenuEntry::childCount() const { return 0; }
int AccessibleMenuEntry::indexOfChild(const QAccessibleInterface*) const { return -1; }
QAccessibleInterface* AccessibleMenuEntry::childAt(int, int) const { return nullptr; }
void AccessibleMenuEntry::setText(QAccessible::Text, const QString&) {}

QString AccessibleMenuEntry::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name:
      return CaptionPart(action_, false);
    case QAccessible::Accelerator:
      return CaptionPart(action_, true);
    case QAccessible::Description:
      // A tooltip that equals the name would only repeat it, so the description is then left
      // empty.
      return action_->toolTip() == CaptionPart(action_, false) ? QString() : action_->toolTip();
    default:
      return {};
  }
}

QRect AccessibleMenuEntry::rect() const {
  const QRect inside = menu_->actionGeometry(action_);
  // actionGeometry is in menu coordinates, so its corner is mapped to the screen.
  return {menu_->mapToGlobal(inside.topLeft()), inside.size()};
}

QAccessible::Role AccessibleMenuEntry::role() const {
  if (action_->isSeparator()) return QAccessible::Separator;
  return action_->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
}

QAccessible::State AccessibleMenuEntry::state() const {
  QAccessible::State state;
  // An entry counts as invisible if either it or its menu is hidden.
  state.invisible = !action_->isVisible() || !menu_->isVisible();
  state.disabled = !action_->isEnabled();
  state.checkable = action_->isCheckable();
  state.checked = action_->isChecked();
  state.focusable = !action_->isSeparator();
  state.focused = menu_->activeAction() == action_;
  state.hotTracked = state.focused;
  return state;
}

void* AccessibleMenuEntry::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
  return nullptr;
}

QStringList AccessibleMenuEntry::actionNames() const {
  // Separators and disabled entries offer no actions, which makes doAction refuse them too.
  if (action_->isSeparator() || !action_->isEnabled()) return {};
  return action_->isCheckable() ? QStringList{pressAction(), toggleAction()} : QStringList{pressAction()};
}

void AccessibleMenuEntry::doAction(const QString& action) {
  // Rejects any action not offered right now, such as toggle on a plain entry.
  if (!actionNames().contains(action)) return;
  // As a click on the entry: the menu closes, then the entry acts.
  menu_->hide();
  // Queued, so the trigger runs after the screen reader's request has been answered and the menu
  // has closed.
  QMetaObject::invokeMethod(action_.data(), &QAction::trigger, Qt::QueuedConnection);
}

QStringList AccessibleMenuEntry::keyBindingsForAction(const QString&) const { return {}; }

}  // namespace tavu
