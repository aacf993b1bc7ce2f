// What screen readers are told of the widgets whose stock description would be wrong:
// the track bar's number, the spin edit's value and range, the toolbar button's action,
// a window's role and the result announcer.
#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

class QAction;
class QMenu;

namespace tavu {

class Announcer;
class SpinEdit;
class TrackBar;

// A control that stands for a number within a range: the number as its value, and
// Increase and Decrease stepping it, while it takes input.
class AccessibleNumber : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  AccessibleNumber(QWidget* control, QAccessible::Role role);
  void* interface_cast(QAccessible::InterfaceType type) override;
  QStringList actionNames() const override;
  void doAction(const QString& action) override;
  QVariant currentValue() const override { return Number(); }
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override { return Maximum(); }
  QVariant minimumValue() const override { return Minimum(); }
  QVariant minimumStepSize() const override { return Step(); }

 protected:
  virtual int Number() const = 0;
  virtual void SetNumber(int number) = 0;
  virtual int Minimum() const = 0;
  virtual int Maximum() const = 0;
  virtual int Step() const { return 1; }
  virtual bool TakesInput() const { return widget()->isEnabled(); }
};

// The bar's number as its value; Increase raises the number whichever way it is drawn.
class AccessibleTrackBar : public AccessibleNumber {
 public:
  explicit AccessibleTrackBar(TrackBar* bar);
  QString text(QAccessible::Text t) const override;

 protected:
  int Number() const override;
  void SetNumber(int number) override;
  int Minimum() const override;
  int Maximum() const override;
  int Step() const override;
  bool TakesInput() const override;

 private:
  TrackBar* Bar() const;
};

// The number in the text as the value, within the spin edit's range; the text as shown,
// read-only.
class AccessibleSpinEdit : public AccessibleNumber, public QAccessibleTextInterface {
 public:
  explicit AccessibleSpinEdit(SpinEdit* spin);
  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text t) const override;
  void selection(int index, int* start, int* end) const override;
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override;
  int characterCount() const override;
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override;

 protected:
  int Number() const override;
  void SetNumber(int number) override;
  int Minimum() const override;
  int Maximum() const override;

 private:
  SpinEdit* Spin() const;
};

// A button whose pressed state its owner keeps: pressing and toggling both click it, so
// what it opens opens.
class AccessibleClickButton : public QAccessibleWidget {
 public:
  explicit AccessibleClickButton(QWidget* button);
  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  QStringList actionNames() const override;
  void doAction(const QString& action) override;
};

// The words of the latest result, told as an alert each time one is shown.
class AccessibleAnnouncer : public QAccessibleWidget {
 public:
  explicit AccessibleAnnouncer(Announcer* announcer);
  QString text(QAccessible::Text t) const override;
};

// A menu entry named by its caption alone (the shortcut is told apart), an on/off entry
// as a check box with its mark.
class AccessibleMenuEntry : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  AccessibleMenuEntry(QMenu* menu, QAction* action);
  bool isValid() const override;
  QObject* object() const override;
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text t, const QString& text) override;
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;
  QStringList actionNames() const override;
  void doAction(const QString& action) override;
  QStringList keyBindingsForAction(const QString& action) const override;

 private:
  QPointer<QMenu> menu_;
  QPointer<QAction> action_;
};

// A window of our own; the menus it has open are among its children, so a screen
// reader finds them in the tree.
class AccessibleWindow : public QAccessibleWidget {
 public:
  AccessibleWindow(QWidget* window, QAccessible::Role role);
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

 private:
  QList<QWidget*> OpenPopups() const;
};

// Makes Qt ask for these interfaces first; once per process is enough, more is harmless.
void InstallAccessibleInterfaces();

}  // namespace tavu
