// Every window shows its texts whole, with the English library, with one whose texts
// are 40% longer (as a translation's may be) and with each shipped translation: each label's and each
// captioned button's text fits its geometry and lies inside its window, no control covers another, and no
// line breaks inside brackets or between a label and its number. CTest runs this at
// QT_SCALE_FACTOR 1, 1.5 and 2.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "app/startup_windows.h"
#include "support/characters_window.h"
#include "support/test_environment.h"
#include "support/tool_window_checks.h"
#include "textlib/text_library.h"
#include "ui/accessory/about_form.h"
#include "ui/accessory/edit_form.h"
#include "ui/rolllog/log_form.h"
#include "ui/shell/config_form.h"
#include "ui/shell/library_file.h"
#include "ui/shell/main_form.h"
#include "ui/shell/quick_form.h"
#include "ui/shell/session.h"
#include "ui/shell/settings_store.h"
#include "ui/widgets/faces_field.h"

using namespace tavu;

namespace {

const QString kPaddedLibrary = QStringLiteral(TAVU_TEST_BUILD_ROOT "/texts/padded/tavu.dll");
// Rolls made in each tool window, each followed by the checks, so that long verdicts show.
constexpr int kRollsPerWindow = 40;

QString NameOf(const QWidget* widget) {
  return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                        : widget->objectName();
}

// The rectangle of a widget in its window's coordinates.
QRect InWindow(const QWidget* widget) {
  return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// The controls a person sees and that the design places: named, and not Qt's own parts.
bool IsPlacedControl(const QWidget* widget) {
  const QString name = widget->objectName();
  if (name.isEmpty() || name.startsWith(QStringLiteral("qt_"))) return false;
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return !label->text().isEmpty();
  return qobject_cast<const QAbstractButton*>(widget) != nullptr ||
         qobject_cast<const QComboBox*>(widget) != nullptr ||
         qobject_cast<const QAbstractScrollArea*>(widget) != nullptr ||
         qobject_cast<const QAbstractSlider*>(widget) != nullptr;
}

// Whether every ancestor up to the window shows the whole widget.
bool InsideEveryParent(const QWidget* widget) {
  QRect rect(QPoint(0, 0), widget->size());
  for (const QWidget* child = widget; !child->isWindow(); child = child->parentWidget()) {
    rect.translate(child->pos());
    if (!QRect(QPoint(0, 0), child->parentWidget()->size()).contains(rect)) return false;
  }
  return true;
}

// The lines a text breaks into at a width, as the start of each line after the first;
// explicit line breaks start a new paragraph and are not counted.
QList<int> WrapPoints(const QString& text, const QFont& font, qreal width) {
  QList<int> points;
  int offset = 0;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      if (line.textStart() > 0) points << offset + line.textStart();
    }
    layout.endLayout();
    offset += static_cast<int>(paragraph.size()) + 1;
  }
  return points;
}

// A line that starts inside brackets, or with a number right after a label's colon.
QString BadBreak(const QString& text, const QFont& font, qreal width) {
  static const QRegularExpression kNumberStart(QStringLiteral("^[-+]?\\d"));
  for (const int point : WrapPoints(text, font, width)) {
    const QString before = text.left(point);
    if (before.count(QLatin1Char('(')) > before.count(QLatin1Char(')')))
      return QStringLiteral("breaks inside brackets: ") + before.section(QLatin1Char('\n'), -1);
    if (before.trimmed().endsWith(QLatin1Char(':')) && kNumberStart.match(text.mid(point)).hasMatch())
      return QStringLiteral("breaks between a label and its number: ") +
             before.section(QLatin1Char('\n'), -1);
  }
  return {};
}

// The widest word of a text, which a word-wrapped label cannot break.
int WidestWord(const QString& text, const QFontMetrics& metrics) {
  int widest = 0;
  static const QRegularExpression kSpaces(QStringLiteral("[ \\n]+"));
  for (const QString& word : text.split(kSpaces, Qt::SkipEmptyParts))
    widest = std::max(widest, metrics.horizontalAdvance(word));
  return widest;
}

// The room the lines of a text take, without a line's leading after the last one.
QSize TextSize(const QString& text, const QFontMetrics& metrics) {
  const QStringList lines = text.split(QLatin1Char('\n'));
  int width = 0;
  for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
  const auto count = static_cast<int>(lines.size());
  return {width, count * metrics.height() + (count - 1) * metrics.leading()};
}

QString NeedsText(const QSize& needed, const QSize& has) {
  return QStringLiteral("needs %1x%2, has %3x%4")
      .arg(needed.width())
      .arg(needed.height())
      .arg(has.width())
      .arg(has.height());
}

QString LabelProblem(const QLabel* label) {
  const QRect room =
      label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
  const QString text = label->text();
  if (label->wordWrap()) {
    if (label->heightForWidth(label->width()) > label->height())
      return QStringLiteral("needs %1 pixels of height, has %2")
          .arg(label->heightForWidth(label->width()))
          .arg(label->height());
    if (WidestWord(text, label->fontMetrics()) > room.width())
      return QStringLiteral("a word is wider than %1 pixels").arg(room.width());
    return BadBreak(text, label->font(), room.width());
  }
  const QSize hint = TextSize(text, label->fontMetrics()) + QSize(2 * label->margin(), 2 * label->margin());
  if (hint.width() > room.width() + 2 * label->margin() ||
      hint.height() > room.height() + 2 * label->margin())
    return NeedsText(hint, label->size());
  return {};
}

// A button that shows its text: a tool button drawn as an icon only (a line edit's clear
// button, say) keeps its text for screen readers alone.
bool ShowsText(const QAbstractButton* button) {
  if (button->text().isEmpty()) return false;
  const auto* tool = qobject_cast<const QToolButton*>(button);
  return tool == nullptr || tool->toolButtonStyle() != Qt::ToolButtonIconOnly;
}

// A captioned button's caption fits its width and the height of a line.
QString ButtonProblem(const QAbstractButton* button) {
  const QSize hint = button->sizeHint();
  if (hint.width() > button->width() || button->fontMetrics().height() > button->height())
    return NeedsText(hint, button->size());
  return {};
}

// A closed list shows its chosen entry whole.
QString ListProblem(const QComboBox* list) {
  QStyleOptionComboBox option;
  option.initFrom(list);
  option.currentText = list->currentText();
  const QRect field =
      list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
  const int needed = list->fontMetrics().horizontalAdvance(list->currentText());
  if (needed > field.width())
    return QStringLiteral("shows \"%1\" in %2 pixels, needs %3")
        .arg(list->currentText())
        .arg(field.width())
        .arg(needed);
  return {};
}

QString MemoProblem(const QPlainTextEdit* memo) {
  const qreal width = memo->viewport()->width() - 2 * memo->document()->documentMargin();
  return BadBreak(memo->toPlainText(), memo->font(), width);
}

// Where a one-line label's glyphs stand: labels may share pixels of their boxes (the
// tight scales do), not of their text.
QRect InkRect(const QLabel* label) {
  const QRect box = InWindow(label);
  const QFontMetrics metrics = label->fontMetrics();
  const QString text = label->text();
  if (text.contains(QLatin1Char('\n')) || metrics.horizontalAdvance(text) > label->contentsRect().width())
    return box;
  const QRect line =
      QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                          QSize(metrics.horizontalAdvance(text), metrics.height()), label->contentsRect());
  return metrics.tightBoundingRect(text)
      .translated(line.left(), line.top() + metrics.ascent())
      .translated(box.topLeft());
}

// The pixels a control covers; for a label, those of its text.
QRect CoveredRect(const QWidget* widget) {
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return InkRect(label);
  return InWindow(widget);
}

// Everything cut, covered or badly broken in one window, as lines "window/control: fault".
QStringList Problems(const QWidget* window) {
  QStringList problems;
  QList<const QWidget*> placed;
  const auto report = [&](const QWidget* widget, const QString& problem) {
    if (!problem.isEmpty())
      problems << NameOf(window) + QLatin1Char('/') + NameOf(widget) + QStringLiteral(": ") + problem;
  };
  for (const QWidget* widget : window->findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(window)) continue;
    if (const auto* label = qobject_cast<const QLabel*>(widget); label != nullptr && !label->text().isEmpty())
      report(widget, LabelProblem(label));
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget);
        button != nullptr && ShowsText(button))
      report(widget, ButtonProblem(button));
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget)) report(widget, MemoProblem(memo));
    if (const auto* list = qobject_cast<const QComboBox*>(widget)) report(widget, ListProblem(list));
    if (!IsPlacedControl(widget)) continue;
    if (!InsideEveryParent(widget)) report(widget, QStringLiteral("reaches outside its window or panel"));
    placed << widget;
  }
  for (qsizetype i = 0; i < placed.size(); ++i) {
    for (qsizetype j = i + 1; j < placed.size(); ++j) {
      if (placed[i]->isAncestorOf(placed[j]) || placed[j]->isAncestorOf(placed[i])) continue;
      if (CoveredRect(placed[i]).intersects(CoveredRect(placed[j])))
        report(placed[i], QStringLiteral("overlaps ") + NameOf(placed[j]));
    }
  }
  return problems;
}

// Pictures (labels without text) keep clear of the window's edges.
QStringList PicturesOnEdges(const QWidget* window) {
  QStringList problems;
  const QRect inner = window->rect().adjusted(1, 1, -1, -1);
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    if (!label->isVisibleTo(window) || !label->text().isEmpty() || label->pixmap().isNull()) continue;
    if (!inner.contains(InWindow(label)))
      problems << NameOf(window) + QLatin1Char('/') + NameOf(label) +
                      QStringLiteral(": touches the window's edge");
  }
  return problems;
}

}  // namespace

class TestWholeTexts : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void paddedLibraryKeepsTemplatesAndGrows();
  void toolWindows_data();
  void toolWindows();
  void toolWindowsWithModifiers_data();
  void toolWindowsWithModifiers();
  void facesFieldsByHand_data();
  void facesFieldsByHand();
  void everyListEntry_data();
  void everyListEntry();
  void quickWindow_data();
  void quickWindow();
  void toolbar_data();
  void toolbar();
  void otherWindows_data();
  void otherWindows();

 private:
  void Start();
  // Opens a tool window, then rolls it again and again (Enter presses its roll button),
  // collecting the faults it shows.
  void OpenAndRoll(Tool tool);
  // Collects the faults of a window; each fault is reported once, at the end.
  void Expect(const QStringList& problems);
  void VerifyNoProblems();

  test::TemporaryConfig config_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<StartupWindows> windows_;
  QStringList problems_;
};

namespace {

// English, English padded, and each shipped translation (tavu-<tag>.dll beside tavu.dll).
void AddLibraryRows() {
  QTest::addColumn<QString>("library");
  QTest::newRow("English") << QStringLiteral(TAVU_TEST_TEXT_LIBRARY);
  QTest::newRow("padded by 40%") << kPaddedLibrary;
  const QString folder = QFileInfo(QStringLiteral(TAVU_TEST_TEXT_LIBRARY)).path();
  for (const QString& tag :
       QStringLiteral(TAVU_TEST_TRANSLATIONS).split(QLatin1Char(','), Qt::SkipEmptyParts))
    QTest::newRow(qPrintable(tag)) << folder + QStringLiteral("/tavu-") + tag + QStringLiteral(".dll");
}

}  // namespace

void TestWholeTexts::init() { problems_.clear(); }

void TestWholeTexts::cleanup() {
  windows_.reset();
  session_.reset();
}

void TestWholeTexts::Start() {
  QFETCH(QString, library);
  session_ = std::make_unique<Session>(ReadTextLibraryFile(library), 0);
  QVERIFY(session_->TextLibraryLoaded());
  // The preferences offer the libraries beside the built program.
  session_->SetEnglishLibraryPath(QStringLiteral(TAVU_TEST_TEXT_LIBRARY));
  windows_ = std::make_unique<StartupWindows>(*session_);
  windows_->Main()->show();
  QCoreApplication::processEvents();
}

void TestWholeTexts::Expect(const QStringList& problems) {
  for (const QString& problem : problems)
    if (!problems_.contains(problem)) problems_ << problem;
}

void TestWholeTexts::VerifyNoProblems() {
  QVERIFY2(problems_.isEmpty(), qPrintable(problems_.join(QLatin1Char('\n'))));
}

// Every text of the padded library is the English one with 40% more words, its
// placeholders and line breaks the same and in the same order; texts with no words of
// their own to pad ("%s: %s") stay as they are.
void TestWholeTexts::paddedLibraryKeepsTemplatesAndGrows() {
  const std::unique_ptr<TextLibrary> padded = ReadTextLibraryFile(kPaddedLibrary);
  QVERIFY(padded != nullptr && !padded->HasNoTexts());
  static const QRegularExpression kFixed(QStringLiteral("%[-+ 0#]*\\d*[ds]|%%|\n"));
  const auto fixedParts = [](const QString& text) {
    QStringList parts;
    for (auto match = kFixed.globalMatch(text); match.hasNext();) parts << match.next().captured();
    return parts;
  };
  int checked = 0;
  for (int number = 0; number < 0x10000; ++number) {
    const QString english = test::BuiltText(number);
    if (english.isEmpty()) continue;
    const QString text = QString::fromStdString(padded->Text(number));
    QVERIFY2(fixedParts(text) == fixedParts(english), qPrintable(text));
    QVERIFY2(text == english || text.size() * 10 >= english.size() * 14, qPrintable(text));
    checked += text == english ? 0 : 1;
  }
  QVERIFY(checked > 300);
}

void TestWholeTexts::OpenAndRoll(Tool tool) {
  test::OpenTool(*session_, tool);
  QWidget* window = session_->Tools().Window(tool);
  QCoreApplication::processEvents();
  QStringList problems = Problems(window) + PicturesOnEdges(window);
  for (int i = 0; i < kRollsPerWindow && problems.isEmpty(); ++i) {
    QTest::keyClick(window, Qt::Key_Return);
    QCoreApplication::processEvents();
    problems = Problems(window) + PicturesOnEdges(window);
  }
  Expect(problems);
  session_->Tools().Click(tool);
}

void TestWholeTexts::toolWindows_data() { AddLibraryRows(); }

// Each tool window opened, then rolled again and again (Enter presses its roll button), with the odds line
// and without.
void TestWholeTexts::toolWindows() {
  Start();
  for (const bool odds : {true, false}) {
    session_->Odds().SetOn(odds);
    for (const ToolInfo& info : kTools) OpenAndRoll(info.tool);
  }
  VerifyNoProblems();
}

void TestWholeTexts::toolWindowsWithModifiers_data() { AddLibraryRows(); }

// Each tool window with a lasting modifier of every kind and a long name in its line
// (held by its range but for the attack's, whose critical misses the other tests see),
// rolled again and again. The list goes again at the end, so that later starts read none.
void TestWholeTexts::toolWindowsWithModifiers() {
  Start();
  session_->Modifiers().Replace({});
  for (int kind = 0; kind < kModifierKindCount; ++kind) {
    const auto modifierKind = static_cast<ModifierKind>(kind);
    const int value = modifierKind == ModifierKind::Attack ? -3 : -20;
    QVERIFY(session_->Modifiers().Add(
        {"Darkness, bad footing and a distracting noise", value, modifierKind, ModifierSpan::Lasting}));
    QVERIFY(session_->Modifiers().Add({"Aim", 1, modifierKind, ModifierSpan::Lasting}));
  }
  for (const ToolInfo& info : kTools) OpenAndRoll(info.tool);
  session_->Modifiers().Replace({});
  VerifyNoProblems();
}

void TestWholeTexts::facesFieldsByHand_data() { AddLibraryRows(); }

// With dice by hand, each tool window's faces field (its prompt, then its longest refusal)
// shows whole inside the window; a damage line of many dice asks for their total.
void TestWholeTexts::facesFieldsByHand() {
  Start();
  session_->DiceLines().Fill(QStringLiteral("10d+2\r\n2d"));
  session_->ByHand().SetOn(true);
  for (const ToolInfo& info : kTools) {
    test::OpenTool(*session_, info.tool);
    QWidget* window = session_->Tools().Window(info.tool);
    if (auto* list = window->findChild<QListView*>()) list->setCurrentIndex(list->model()->index(0, 0));
    bool asked = false;
    QTimer::singleShot(0, window, [&] {
      auto* field = window->findChild<FacesField*>();
      if (field == nullptr || !field->isVisible()) return;
      asked = true;
      const auto fieldProblems = [&] {
        QStringList problems = Problems(field);
        if (!window->rect().contains(field->geometry()))
          problems << NameOf(window) + QStringLiteral("/HandFacesField: reaches outside its window");
        return problems;
      };
      Expect(fieldProblems());
      QTest::keyClicks(field->Edit(), QStringLiteral("12345 "));  // too many, or no total
      QTest::keyClick(field->Edit(), Qt::Key_Return);
      Expect(fieldProblems());
      QTest::keyClick(field->Edit(), Qt::Key_Escape);
    });
    QTest::keyClick(window, Qt::Key_Return);
    QVERIFY2(asked, InfoOf(info.tool).formName);
    session_->Tools().Click(info.tool);
  }
  session_->ByHand().SetOn(false);
  VerifyNoProblems();
}

void TestWholeTexts::everyListEntry_data() { AddLibraryRows(); }

// Each entry of each drop-down list of the tool windows, chosen in turn, shows whole.
void TestWholeTexts::everyListEntry() {
  Start();
  for (const ToolInfo& info : kTools) {
    test::OpenTool(*session_, info.tool);
    QWidget* window = session_->Tools().Window(info.tool);
    for (QComboBox* list : window->findChildren<QComboBox*>()) {
      const int chosen = list->currentIndex();
      for (int i = 0; i < list->count(); ++i) {
        list->setCurrentIndex(i);
        QCoreApplication::processEvents();
        Expect(Problems(window));
      }
      list->setCurrentIndex(chosen);
    }
  }
  VerifyNoProblems();
}

void TestWholeTexts::quickWindow_data() { AddLibraryRows(); }

// Every tool's result in the quick window.
void TestWholeTexts::quickWindow() {
  Start();
  windows_->Main()->QuickModeMenuItemClick();
  for (const ToolInfo& info : kTools) {
    for (int i = 0; i < kRollsPerWindow / 4; ++i) {
      test::OpenTool(*session_, info.tool);
      QTest::keyClick(session_->Tools().Window(info.tool), Qt::Key_Return);
      QCoreApplication::processEvents();
      Expect(Problems(windows_->Quick()));
    }
  }
  VerifyNoProblems();
}

void TestWholeTexts::toolbar_data() { AddLibraryRows(); }

// The toolbar in each of its displays.
void TestWholeTexts::toolbar() {
  Start();
  TMainForm* main = windows_->Main();
  for (const bool vertical : {false, true}) {
    for (const auto& [icons, captions] : {std::pair{true, true}, {true, false}, {false, true}}) {
      main->ApplyToolbarModes({vertical, icons, captions});
      QCoreApplication::processEvents();
      Expect(Problems(main));
    }
  }
  VerifyNoProblems();
}

void TestWholeTexts::otherWindows_data() { AddLibraryRows(); }

// The roll log after a few rolls, the characters window with a character open, the
// preferences, the dice list editor and About.
void TestWholeTexts::otherWindows() {
  Start();
  for (const ToolInfo& info : kTools) test::OpenTool(*session_, info.tool);
  session_->RollLog().ShowWindow();
  QCoreApplication::processEvents();
  Expect(Problems(windows_->Log()));
  session_->Commands().OpenFiles({test::ExampleCharacterFile()});
  QCoreApplication::processEvents();
  Expect(Problems(test::CharactersWindow()));
  session_->Modifiers().ShowWindow();
  QCoreApplication::processEvents();
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == QStringLiteral("ModifiersForm")) Expect(Problems(top));
  std::vector<std::unique_ptr<QWidget>> dialogs;
  dialogs.push_back(std::make_unique<TConfigForm>(*session_));
  dialogs.push_back(std::make_unique<TEditForm>(*session_));
  dialogs.push_back(std::make_unique<TAboutForm>(*session_));
  for (const auto& dialog : dialogs) {
    dialog->show();
    QCoreApplication::processEvents();
    Expect(Problems(dialog.get()) + PicturesOnEdges(dialog.get()));
    dialog->hide();
  }
  VerifyNoProblems();
}

QTEST_MAIN(TestWholeTexts)
#include "test_whole_texts.moc"
