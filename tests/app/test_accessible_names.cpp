// Every control that a keyboard or a screen reader reaches has a name, as Qt's
// accessibility interfaces hand it to assistive tools, and every button that shows only
// a picture has a hint.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "support/characters_window.h"
#include "support/test_environment.h"
#include "ui/accessory/about_form.h"
#include "ui/accessory/edit_form.h"
#include "ui/rolllog/log_form.h"
#include "ui/shell/config_form.h"
#include "ui/shell/main_form.h"

using namespace tavu;

namespace {

// Controls that take input or act: buttons, fields, sliders, lists and their kin.
bool Interactive(QAccessible::Role role) {
  switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::MenuItem:
      return true;
    default:
      return false;
  }
}

// "Window/Control (class)" for the message of a failure.
QString Where(const QAccessibleInterface* control) {
  const QObject* object = control->object();
  if (object == nullptr) return QStringLiteral("(no object)");
  const auto* widget = qobject_cast<const QWidget*>(object);
  const QString window = widget != nullptr ? widget->window()->objectName() : QString();
  return QStringLiteral("%1/%2 (%3)")
      .arg(window, object->objectName(), QString::fromLatin1(object->metaObject()->className()));
}

// A control hidden in its window (Qt's toolbar extension, for one) cannot be reached.
bool Reachable(const QAccessibleInterface* control) {
  const auto* widget = qobject_cast<const QWidget*>(control->object());
  return widget == nullptr || widget->isVisibleTo(widget->window());
}

// Walks the tree as an assistive tool does. The rows of a list and a combo box's pop-up
// list are named by the control they belong to.
void CollectUnnamed(QAccessibleInterface* control, QStringList& unnamed) {
  if (control == nullptr || !Reachable(control)) return;
  const QAccessible::Role role = control->role();
  if (Interactive(role) && control->text(QAccessible::Name).trimmed().isEmpty()) unnamed << Where(control);
  if (role == QAccessible::ComboBox || role == QAccessible::List || role == QAccessible::Table) return;
  for (int i = 0; i < control->childCount(); ++i) CollectUnnamed(control->child(i), unnamed);
}

}  // namespace

class TestAccessibleNames : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    app_ = std::make_unique<test::StartedApp>();
    app_->windows->Main()->show();
    // Text in the roll log's filter brings out its clear button.
    test::Control<QLineEdit>(app_->windows->Log(), "FilterEdit")->setText(QStringLiteral("3"));
    // A character open, and text in its skill filter.
    app_->session->Commands().OpenFiles({test::ExampleCharacterFile()});
    test::Control<QLineEdit>(test::CharactersWindow(), "SkillFilterEdit")->setText(QStringLiteral("s"));
    // The windows that open on demand, made as their commands make them.
    preferences_ = std::make_unique<TConfigForm>(*app_->session);
    editor_ = std::make_unique<TEditForm>(*app_->session);
    about_ = std::make_unique<TAboutForm>(*app_->session);
  }
  void cleanup() {
    about_.reset();
    editor_.reset();
    preferences_.reset();
    app_.reset();
  }

  void everyControlOfEveryWindowHasAName() {
    QStringList unnamed;
    const QList<QWidget*> windows = OwnWindows();
    for (QWidget* window : windows) CollectUnnamed(QAccessible::queryAccessibleInterface(window), unnamed);
    QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("no name: ") + unnamed.join(QStringLiteral(", "))));
    QVERIFY(windows.size() >= 15);  // toolbar, eight tools, quick, log, characters, three dialogs
  }

  void pictureButtonsHaveHints() {
    QStringList bare;
    for (const QWidget* window : OwnWindows()) {
      for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(window) && button->text().isEmpty() && button->toolTip().trimmed().isEmpty())
          bare << window->objectName() + QLatin1Char('/') + button->objectName();
      }
    }
    QVERIFY2(bare.isEmpty(), qPrintable(QStringLiteral("no hint: ") + bare.join(QStringLiteral(", "))));
  }

 private:
  // Tavu's windows, menus and pop-ups: every one names itself; Qt's own helpers do not.
  static QList<QWidget*> OwnWindows() {
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (!window->objectName().isEmpty()) windows << window;
    return windows;
  }

  std::unique_ptr<test::StartedApp> app_;
  std::unique_ptr<TConfigForm> preferences_;
  std::unique_ptr<TEditForm> editor_;
  std::unique_ptr<TAboutForm> about_;
};

QTEST_MAIN(TestAccessibleNames)
#include "test_accessible_names.moc"
