// A long seeded stream of random user actions over all the start-up windows and the roll
// log, with lines in the dice list that cannot be read, so message boxes open (also inside
// a window's show step) and take shortcut keys of their own. After every action: each
// toolbar button is down exactly when its window is visible, and the native window agrees,
// opening a tool closes the quick window, every shown number lies in its rule's range, and
// the log's table shows no more rows than the log holds. At the end the settings are saved
// and a fresh start restores them.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSlider>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <random>

#include "app/startup_windows.h"
#include "core/colour_settings.h"
#include "core/tool_table.h"
#include "support/test_environment.h"
#include "ui/rolllog/log_form.h"
#include "ui/rolllog/roll_log_model.h"
#include "ui/shell/main_form.h"
#include "ui/shell/quick_form.h"
#include "ui/shell/session.h"
#include "ui/shell/settings_store.h"
#include "ui/shell/tool_slots.h"
#include "ui/widgets/spin_edit.h"

using namespace tavu;

namespace {

// Number of random actions in one run; each is followed by every invariant check.
constexpr int kActions = 20000;

// Names a window and one of its labels by object name, with the inclusive range that label's
// number must lie in.
struct Range {
  const char* form;
  const char* label;
  int low;
  int high;
};

// Numbers shown in large digits, by window, with the range their rules allow
// (the other-dice range is that of the default dice list).
constexpr Range kRanges[] = {
    {"RollForm", "RollResultLabel", 1, 18},
    {"CheckForm", "CheckRollLabel", 3, 18},
    {"OtherForm", "RollResultLabel", -4, 14},
};

// Empty for a null or hidden window; otherwise only controls visible within the window and
// enabled, so actions never reach a control the user could not.
template <typename T>
QList<T*> VisibleChildren(QWidget* window) {
  QList<T*> found;
  if (window == nullptr || !window->isVisible()) return found;
  for (T* child : window->findChildren<T*>())
    if (child->isVisibleTo(window) && child->isEnabled()) found << child;
  return found;
}

// The default list with lines that cannot be read, the first among them, so that the
// other-dice and damage windows open with a message box from their show step.
const char* const kDiceList =
    "2x+1\r\n1d-5\r\n1d-4\r\n1d-3\r\n1d-2\r\n1d-1\r\n1d\r\n\r\n1d+1\r\n"
    "1d+2\r\n2d-1\r\n1+1d\r\n2d\r\n2d+1\r\n2d+2";

// Closes whatever modal window or popup an action opened, from inside its own loop.
void CloseModalsAndPopups() {
  // Any popup is closed before the modal, so a popup opened inside a modal dialog goes first.
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
}

bool MessageBoxUp() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; }

}  // namespace

class TestRobustnessStorm : public QObject {
  Q_OBJECT

 private slots:
  void randomActions_keepEveryInvariant_andSettingsSurviveARestart() {
    test::TemporaryConfig config;
    // Written before the session is made, so the session starts on the dice list with its
    // unreadable lines.
    QSettings(config.SettingsFile(), QSettings::IniFormat)
        .setValue("Preferences/Dice", QString::fromLatin1(kDiceList));
    session_ = test::MakeSession();
    auto windows = std::make_unique<StartupWindows>(*session_);
    windows_ = windows.get();
    windows_->Main()->show();
    // Fires every millisecond, so a box running its own modal loop is still closed or typed into
    // from inside that loop; it draws from boxRandom_, which leaves the action generator's
    // sequence untouched.
    closer_.setInterval(1);
    connect(&closer_, &QTimer::timeout, &closer_, [this] { CloseOrTypeIntoBox(boxRandom_); });
    closer_.start();

    // A fixed seed makes the run repeat exactly, so the "step N" in a failure message leads back
    // to the same action.
    std::mt19937 random(20261212);
    for (int step = 0; step < kActions; ++step) {
      // Taken before the action, to tell a quick window the action left visible from one it newly
      // showed.
      const bool quickWasVisible = session_->Quick().Window()->isVisible();
      const QString action = RandomAction(random);
      // Keyed by the description's first word, so "no slider" and "no field" both count under
      // "no", not under the kind they stand for.
      ++counts_[action.section(' ', 0, 0)];
      QApplication::processEvents();
      CloseModalsAndPopups();
      const QByteArray where = QStringLiteral("step %1: %2").arg(step).arg(action).toUtf8();
      CheckButtonsMatchWindows(where);
      // After an action that opened a tool, the quick window must be hidden, unless it was already
      // hidden before the action or the action could report a result while quick mode was on.
      if (opened_)
        QVERIFY2(!session_->Quick().Window()->isVisible() || !quickWasVisible || reported_,
                 where.constData());
      CheckShownNumbers(where);
      CheckLog(where);
      // The checks above fail inside helpers, which only return from the helper, so the loop stops
      // here at the first failed step.
      if (QTest::currentTestFailed()) return;
    }
    // The restart may open a box from a show step again: it is only closed.
    typeIntoBoxes_ = false;
    // Every kind of action ran many times, not only its "nothing to act on" form.
    for (const char* kind :
         {"key", "toolbar", "slider", "combo", "list", "picker", "button", "check", "step", "log"})
      QVERIFY2(
          counts_.value(QString::fromLatin1(kind)) > 100,
          qPrintable(
              QStringLiteral("%1 ran %2 times").arg(kind).arg(counts_.value(QString::fromLatin1(kind)))));
    // Boxes from a show step got their window's own key again and again.
    QVERIFY2(counts_.value(QStringLiteral("show-step box")) >= 10,
             qPrintable(QStringLiteral("%1 keys into show-step boxes")
                            .arg(counts_.value(QStringLiteral("show-step box")))));
    // Ownership of the windows passes on, so SaveAndRestart can destroy them before the fresh
    // start.
    SaveAndRestart(std::move(windows));
  }

 private:
  QWidget* Window(Tool tool) const { return session_->Tools().Of(tool).window; }

  QString RandomAction(std::mt19937& random) {
    // Both flags describe only the coming action, so they are cleared at every step.
    opened_ = false;
    reported_ = false;
    auto pick = [&random](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    // Tool actions mostly go to an open tool window, as a player's would.
    QList<Tool> open;
    for (const ToolInfo& info : kTools)
      if (Window(info.tool)->isVisible()) open << info.tool;
    // With at least one tool open, three picks in four target an open one; otherwise any tool by
    // index, e.g. pick(kToolCount) giving 2 selects the third tool.
    const Tool tool =
        !open.isEmpty() && pick(4) != 0 ? open[pick(open.size())] : static_cast<Tool>(pick(kToolCount));
    // Thirteen outcomes weight the kinds: shortcut keys 2 in 13, buttons 3 in 13, the menu (only
    // 12) 1 in 13, every other kind 1 in 13.
    switch (pick(13)) {
      case 0:
      case 1:
        return PressShortcut(random);
      case 2:
        return ClickToolbar(tool, pick(2) == 0);
      case 3:
        return MoveSlider(tool, random);
      case 4:
        return ChooseInList(tool, random);
      case 5:
        return PickNumber(tool, random);
      case 6:
      case 7:
      case 8:
        return PressButton(tool, random);
      case 9:
        return ToggleCheckBox(tool, random);
      case 10:
        return StepSpinEdit(tool, random);
      case 11:
        return UseLog(random);
      default:
        return RunMenuEntry(random);
    }
  }

  // A message box is the modal window: half the time it first gets a key that toggles a
  // tool or hides them all, as a user's impatient second press would; a box from a show
  // step (its window is visible, the button not yet down) mostly gets that window's own
  // key. The key comes from its own timer, so a box that it opens meets this closer too.
  void CloseOrTypeIntoBox(std::mt19937& random) {
    static const Qt::Key keys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5,
                                   Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_H};
    QWidget* box = QApplication::activeModalWidget();
    // Only a message box, only once per box (typedInto_ remembers the last one), and only half the
    // time; anything else is closed.
    if (typeIntoBoxes_ && MessageBoxUp() && box != typedInto_ && random() % 2 == 0) {
      typedInto_ = box;
      Qt::Key key = keys[std::uniform_int_distribution<int>(0, std::size(keys) - 1)(random)];
      // Each visible tool whose button is not yet down may, three times in four, replace the key
      // with its own; a later tool in kTools overrides an earlier one.
      for (const ToolInfo& info : kTools)
        if (Window(info.tool)->isVisible() && !session_->Tools().Of(info.tool).button->isChecked() &&
            random() % 4 != 0) {
          // Tool index to digit key: index 0 gives Key_1, index 2 gives Key_3.
          key = static_cast<Qt::Key>(Qt::Key_1 + static_cast<int>(info.tool));
          ++counts_[QStringLiteral("show-step box")];
        }
      ++counts_[QStringLiteral("box")];
      // The box is the call's context, so if the box is destroyed first the queued key is dropped.
      QTimer::singleShot(0, box, [box, key] { QTest::keyClick(box, key); });
      return;
    }
    CloseModalsAndPopups();
  }

  QString PressShortcut(std::mt19937& random) {
    static const Qt::Key keys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3,   Qt::Key_4, Qt::Key_5,   Qt::Key_6,
                                   Qt::Key_7, Qt::Key_8, Qt::Key_C,   Qt::Key_H, Qt::Key_I,   Qt::Key_Q,
                                   Qt::Key_S, Qt::Key_V, Qt::Key_F10, Qt::Key_D, Qt::Key_Plus};
    static const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::ControlModifier, Qt::AltModifier,
                                                      Qt::KeypadModifier};
    const Qt::Key key = keys[std::uniform_int_distribution<int>(0, std::size(keys) - 1)(random)];
    const Qt::KeyboardModifiers modifier = modifiers[std::uniform_int_distribution<int>(0, 3)(random)];
    // Falls back to the toolbar window when nothing has focus.
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : windows_->Main();
    // Key_1 to Key_8 give 0 to 7; Key_Plus lies below Key_1 and gives a negative index, and the
    // letters and F10 give indexes past the tool range.
    const int toolKey = key - Qt::Key_1;
    // In the log's filter field a digit without Ctrl or Alt is typed, not a shortcut.
    const bool typed =
        target == LogFilter() && (modifier == Qt::NoModifier || modifier == Qt::KeypadModifier);
    // Predicted before the press, while the window's visibility still shows its earlier state.
    const bool opensTool = toolKey >= 0 && toolKey < kToolCount && modifier != Qt::KeypadModifier && !typed &&
                           !Window(static_cast<Tool>(toolKey))->isVisible();
    QTest::keyClick(target, key, modifier);
    opened_ = opensTool;
    return QStringLiteral("key %1 mod %2").arg(key).arg(static_cast<int>(modifier));
  }

  QString ClickToolbar(Tool tool, bool right) {
    QAbstractButton* button = session_->Tools().Of(tool).button;
    // A right click is sent as a bare press and release and never counts as opening a tool.
    if (right) {
      QTest::mousePress(button, Qt::RightButton);
      QTest::mouseRelease(button, Qt::RightButton);
    } else {
      opened_ = !Window(tool)->isVisible();
      QTest::mouseClick(button, Qt::LeftButton);
    }
    return QStringLiteral("toolbar %1 %2").arg(static_cast<int>(tool)).arg(right ? "right" : "left");
  }

  QString MoveSlider(Tool tool, std::mt19937& random) {
    const QList<QSlider*> sliders = VisibleChildren<QSlider>(Window(tool));
    if (sliders.isEmpty()) return QStringLiteral("no slider");
    QSlider* slider = sliders[std::uniform_int_distribution<int>(0, sliders.size() - 1)(random)];
    // Any position from minimum to maximum, both ends included.
    slider->setValue(std::uniform_int_distribution<int>(slider->minimum(), slider->maximum())(random));
    return QStringLiteral("slider %1").arg(slider->objectName());
  }

  QString ChooseInList(Tool tool, std::mt19937& random) {
    const QList<QComboBox*> combos = VisibleChildren<QComboBox>(Window(tool));
    const QList<QListView*> lists = VisibleChildren<QListView>(Window(tool));
    // A combo is chosen whenever there is no list, and otherwise half the time.
    if (!combos.isEmpty() && (lists.isEmpty() || random() % 2 == 0)) {
      QComboBox* combo = combos[std::uniform_int_distribution<int>(0, combos.size() - 1)(random)];
      // max keeps the distribution valid for an empty combo, which then gets index 0.
      combo->setCurrentIndex(std::uniform_int_distribution<int>(0, std::max(0, combo->count() - 1))(random));
      return QStringLiteral("combo %1").arg(combo->objectName());
    }
    // Only the first list's model is checked before a list is picked at random.
    if (lists.isEmpty() || lists.first()->model() == nullptr) return QStringLiteral("no list");
    QListView* list = lists[std::uniform_int_distribution<int>(0, lists.size() - 1)(random)];
    const int rows = list->model()->rowCount();
    if (rows == 0) return QStringLiteral("empty list");
    const QModelIndex index =
        list->model()->index(std::uniform_int_distribution<int>(0, rows - 1)(random), 0);
    list->setCurrentIndex(index);
    const QRect cell = list->visualRect(index);
    // One selection in three is also double-clicked at the cell's centre; reported_ records
    // whether quick mode was on, which excuses a visible quick window afterwards.
    if (random() % 3 == 0) {
      reported_ = session_->Quick().On();
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    }
    return QStringLiteral("list %1").arg(list->objectName());
  }

  QString PickNumber(Tool tool, std::mt19937& random) {
    const QList<SpinEdit*> fields = VisibleChildren<SpinEdit>(Window(tool));
    if (fields.isEmpty()) return QStringLiteral("no field");
    SpinEdit* field = fields[std::uniform_int_distribution<int>(0, fields.size() - 1)(random)];
    // The right press opens the field's picker; processing events lets the popup appear before its
    // visible entries are collected and one is clicked.
    QTest::mousePress(field, Qt::RightButton);
    QApplication::processEvents();
    QList<QAbstractButton*> entries;
    if (QWidget* popup = QApplication::activePopupWidget())
      for (QAbstractButton* entry : popup->findChildren<QAbstractButton*>())
        if (entry->isVisibleTo(popup)) entries << entry;
    if (!entries.isEmpty())
      entries[std::uniform_int_distribution<int>(0, entries.size() - 1)(random)]->click();
    CloseModalsAndPopups();
    // Half the time focus is dropped, so later shortcut keys go to a different target.
    if (random() % 2 == 0) field->clearFocus();
    return QStringLiteral("picker %1").arg(field->objectName());
  }

  QString StepSpinEdit(Tool tool, std::mt19937& random) {
    const QList<SpinEdit*> fields = VisibleChildren<SpinEdit>(Window(tool));
    if (fields.isEmpty()) return QStringLiteral("no field");
    SpinEdit* field = fields[std::uniform_int_distribution<int>(0, fields.size() - 1)(random)];
    // Steps from −5 to 5, zero included.
    field->stepBy(std::uniform_int_distribution<int>(-5, 5)(random));
    return QStringLiteral("step %1").arg(field->objectName());
  }

  QString PressButton(Tool tool, std::mt19937& random) {
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* button : VisibleChildren<QAbstractButton>(Window(tool)))
      if (qobject_cast<QCheckBox*>(button) == nullptr) buttons << button;
    if (buttons.isEmpty()) return QStringLiteral("no button");
    QAbstractButton* button = buttons[std::uniform_int_distribution<int>(0, buttons.size() - 1)(random)];
    reported_ = session_->Quick().On();
    QTest::mouseClick(button, Qt::LeftButton);
    return QStringLiteral("button %1").arg(button->objectName());
  }

  QString ToggleCheckBox(Tool tool, std::mt19937& random) {
    const QList<QCheckBox*> boxes = VisibleChildren<QCheckBox>(Window(tool));
    if (boxes.isEmpty()) return QStringLiteral("no check box");
    QCheckBox* box = boxes[std::uniform_int_distribution<int>(0, boxes.size() - 1)(random)];
    box->click();
    return QStringLiteral("check %1").arg(box->objectName());
  }

  QString RunMenuEntry(std::mt19937& random) {
    static const char* entries[] = {"VerticalModeMenuItem", "ShowIconsMenuItem", "ShowCaptionsMenuItem",
                                    "QuickModeMenuItem",    "CascadeMenuItem",   "HideAllMenuItem",
                                    "PreferencesMenuItem",  "EditDiceMenuItem",  "AboutMenuItem"};
    const char* name = entries[std::uniform_int_distribution<int>(0, std::size(entries) - 1)(random)];
    // An entry that is missing is skipped, but its name is still returned and counted under that
    // name.
    if (auto* entry = windows_->Main()->findChild<QAction*>(QString::fromLatin1(name))) entry->trigger();
    return QString::fromLatin1(name);
  }

  QLineEdit* LogFilter() const {
    return windows_->Log()->findChild<QLineEdit*>(QStringLiteral("FilterEdit"));
  }
  QTableView* LogView() const { return windows_->Log()->findChild<QTableView*>(QStringLiteral("LogView")); }

  // Opens the log from the menu, types into its filter (shortcut letters too), selects
  // rows, copies, or clears it, answering the question from a timer.
  QString UseLog(std::mt19937& random) {
    auto pick = [&random](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    TLogForm* log = windows_->Log();
    // A hidden log is always opened first; otherwise one time in five it is opened again from the
    // menu.
    if (!log->isVisible() || pick(5) == 0) {
      windows_->Main()->findChild<QAction*>(QStringLiteral("RollLogMenuItem"))->trigger();
      return QStringLiteral("log open");
    }
    switch (pick(5)) {
      case 0: {
        static const char* texts[] = {"", "Check", "c", "hit", "1", "Torso", "x", "zzz"};
        QLineEdit* filter = LogFilter();
        filter->setFocus();
        filter->clear();
        // The texts include an empty one, which types nothing, and letters that are also shortcut
        // keys.
        QTest::keyClicks(filter, QString::fromLatin1(texts[pick(std::size(texts))]));
        return QStringLiteral("log filter %1").arg(filter->text());
      }
      case 1: {
        const int rows = LogView()->model()->rowCount();
        if (rows == 0) return QStringLiteral("log nothing to select");
        // The row count comes from the view's model, so only rows that pass the filter are
        // selected.
        LogView()->selectRow(pick(rows));
        return QStringLiteral("log select");
      }
      case 2:
        log->findChild<QPushButton*>(QStringLiteral("CopyButton"))->click();
        return QStringLiteral("log copy");
      case 3: {
        auto* clear = log->findChild<QPushButton*>(QStringLiteral("ClearButton"));
        if (!clear->isEnabled()) return QStringLiteral("log nothing to clear");
        // The closer would say No: this question is answered Yes.
        closer_.stop();
        QTimer::singleShot(0, this, [] {
          if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Yes)->click();
        });
        clear->click();
        closer_.start();
        // Tells CheckLog to expect an empty log after this step.
        cleared_ = true;
        return QStringLiteral("log clear");
      }
      default:
        log->close();
        return QStringLiteral("log close");
    }
  }

  void CheckLog(const QByteArray& where) {
    const RollLogModel* model = windows_->LogModel();
    // The log may never hold more than 10000 rows.
    QVERIFY2(model->rowCount() <= 10000, where.constData());
    if (windows_->Log()->isVisible())
      QVERIFY2(LogView()->model()->rowCount() <= model->rowCount(), where.constData());
    // std::exchange reads the flag and clears it, so the empty-log check applies only to the step
    // that cleared.
    if (std::exchange(cleared_, false)) QVERIFY2(model->rowCount() == 0, where.constData());
  }

  void CheckButtonsMatchWindows(const QByteArray& where) {
    for (const ToolInfo& info : kTools) {
      QWidget* window = Window(info.tool);
      QVERIFY2(session_->Tools().Of(info.tool).button->isChecked() == window->isVisible(), where.constData());
      // A window with no native handle counts as not shown.
      const bool mapped = window->windowHandle() != nullptr && window->windowHandle()->isVisible();
      QVERIFY2(mapped == window->isVisible(),
               (where + " " + info.formName + ": the native window disagrees").constData());
    }
  }

  void CheckShownNumbers(const QByteArray& where) {
    for (const Range& range : kRanges) {
      QWidget* form = nullptr;
      for (const ToolInfo& info : kTools)
        if (Window(info.tool)->objectName() == QLatin1String(range.form)) form = Window(info.tool);
      auto* label = form->findChild<QLabel*>(QString::fromLatin1(range.label));
      // A missing label, or one with no text yet, is skipped; any text present must be a whole
      // integer in range.
      if (label == nullptr || label->text().isEmpty()) continue;
      bool ok = false;
      const int value = label->text().toInt(&ok);
      QVERIFY2(ok && value >= range.low && value <= range.high,
               (where + " " + range.form + " shows " + label->text().toUtf8()).constData());
    }
    auto* contest = Window(Tool::Contest)->findChild<QLabel*>(QStringLiteral("ContestResultLabel"));
    // The contest result must begin with both sides' numbers, e.g. "11:7\n", each from 3 to 18.
    static const QRegularExpression header(QStringLiteral("^(\\d+):(\\d+)\\n"));
    if (contest != nullptr && !contest->text().isEmpty()) {
      const QRegularExpressionMatch match = header.match(contest->text());
      QVERIFY2(match.hasMatch(), where.constData());
      for (int side = 1; side <= 2; ++side)
        QVERIFY2(match.captured(side).toInt() >= 3 && match.captured(side).toInt() <= 18, where.constData());
    }
  }

  // State that SaveSettings is expected to store and a fresh start to restore, taken before and
  // after the restart.
  struct Snapshot {
    bool vertical, icons, captions, quick;
    ColourSettings colours;
    QList<bool> open;
    QList<QPoint> places;
    bool logOpen;
    QPoint logPlace;
    QSize logSize;
  };

  // open and places follow kTools order, so the two snapshots compare element by element.
  Snapshot Take() const {
    Snapshot s{windows_->Main()->VerticalMode(),
               windows_->Main()->ShowIcons(),
               windows_->Main()->ShowCaptions(),
               session_->Quick().On(),
               session_->Colours(),
               {},
               {},
               windows_->Log()->isVisible(),
               windows_->Log()->pos(),
               windows_->Log()->size()};
    for (const ToolInfo& info : kTools) {
      s.open << Window(info.tool)->isVisible();
      s.places << Window(info.tool)->pos();
    }
    return s;
  }

  void SaveAndRestart(std::unique_ptr<StartupWindows> windows) {
    // Taken before saving, so it holds the state the storm left behind.
    const Snapshot before = Take();
    SaveSettings(*session_, windows_->Main(), windows_->Main()->Modes());
    // The old windows are destroyed before the new session and windows are built.
    windows.reset();
    // A new run: a fresh session, as start-up makes it, on the stored settings.
    session_ = test::MakeSession();
    windows = std::make_unique<StartupWindows>(*session_);
    windows_ = windows.get();
    windows_->Main()->show();
    // Lets the restored windows show and take their places before the second snapshot.
    QApplication::processEvents();
    const Snapshot after = Take();
    QCOMPARE(after.vertical, before.vertical);
    QCOMPARE(after.icons, before.icons);
    QCOMPARE(after.captions, before.captions);
    QCOMPARE(after.quick, before.quick);
    // Only the normal and caption colours are compared.
    QCOMPARE(after.colours.NormalColor, before.colours.NormalColor);
    QCOMPARE(after.colours.CaptionColor, before.colours.CaptionColor);
    QCOMPARE(after.open, before.open);
    QCOMPARE(after.places, before.places);
    QCOMPARE(after.logOpen, before.logOpen);
    QCOMPARE(after.logPlace, before.logPlace);
    QCOMPARE(after.logSize, before.logSize);
    CheckButtonsMatchWindows("after restart");
  }

  // Owned here and replaced on restart; windows_ points into the unique_ptr held by the test
  // function or SaveAndRestart.
  std::unique_ptr<Session> session_;
  StartupWindows* windows_ = nullptr;
  // Set when the step's action was predicted to open a tool window.
  bool opened_ = false;
  bool reported_ = false;
  // Cleared before the restart, after which boxes are only closed.
  bool typeIntoBoxes_ = true;
  // Becomes null once the box is deleted, so a new box is never mistaken for one already typed
  // into.
  QPointer<QWidget> typedInto_;
  bool cleared_ = false;
  // A separate seed for the closer, whose firing count varies between runs.
  std::mt19937 boxRandom_{1212};
  QTimer closer_;
  // Counts actions by kind, plus keys sent into boxes and into show-step boxes.
  QMap<QString, int> counts_;
};

QTEST_MAIN(TestRobustnessStorm)
#include "test_robustness_storm.moc"
