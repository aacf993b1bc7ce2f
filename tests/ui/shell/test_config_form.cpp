// The preferences window: OK copies the six selectors, Cancel copies nothing, the
// default-colours button changes the settings at once, and a colour outside the
// sixteen survives.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "core/colour_settings.h"
#include "support/modal_answer.h"
#include "support/test_environment.h"
#include "ui/shell/caption_strip.h"
#include "ui/shell/config_form.h"
#include "ui/shell/main_form.h"
#include "ui/shell/quick_form.h"
#include "ui/shell/session.h"
#include "ui/shell/texts.h"
#include "ui/shell/tool_slots.h"
#include "ui/widgets/colour_combo_box.h"
#include "ui/widgets/colour_qt.h"

using namespace tavu;
using tavu::test::AnswerModal;

namespace {

// Tests of the modal preferences form, each of which registers an AnswerModal callback that acts
// on the open TConfigForm and then calls ShowPreferences. The callback has to be registered first,
// because the assertions start only when ShowPreferences returns. Controls are found by object
// name, and colours are picked by the names the drop-downs show. Results are read back from the
// session's ColourSettings and from the main window's caption strip. The constants put blue in the
// high byte and red in the low byte, which is why 0xFF0000 is the entry the selector shows as
// Blue.
constexpr ColourValue kBlue = 0xFF0000;
constexpr ColourValue kYellow = 0x00FFFF;
// No selector entry has this value, so a selector shows no current item for it.
constexpr ColourValue kOdd = 0x123456;

// Searches the whole subtree under the form by object name; findChild yields nullptr when no
// ColourComboBox has that name.
ColourComboBox* Selector(TConfigForm* form, const char* name) {
  return form->findChild<ColourComboBox*>(QString::fromLatin1(name));
}

QPushButton* Button(TConfigForm* form, const char* name) {
  return form->findChild<QPushButton*>(QString::fromLatin1(name));
}

// Picks a colour by its name, as the user does in the drop-down list.
void Choose(TConfigForm* form, const char* selector, const char* colourName) {
  ColourComboBox* combo = Selector(form, selector);
  // findText gives -1 for a name the list lacks, and setCurrentIndex(-1) then clears the
  // selection, so a misspelt name leaves the selector empty.
  combo->setCurrentIndex(combo->findText(QString::fromLatin1(colourName)));
}

// True only when all six colours match, so a whole ColourSettings can be checked in one assertion.
bool SameColours(const ColourSettings& a, const ColourSettings& b) {
  return a.CaptionColor == b.CaptionColor && a.NormalColor == b.NormalColor &&
         a.SuccessColor == b.SuccessColor && a.CriticalSuccessColor == b.CriticalSuccessColor &&
         a.FailureColor == b.FailureColor && a.CriticalFailureColor == b.CriticalFailureColor;
}

// The tests assign these settings to Colours() and later compare against them; kOdd as the normal
// colour puts one value outside the named entries.
ColourSettings Customised() {
  ColourSettings colours;
  colours.CaptionColor = kYellow;
  colours.NormalColor = kOdd;
  colours.SuccessColor = kBlue;
  colours.CriticalSuccessColor = kYellow;
  colours.FailureColor = kBlue;
  colours.CriticalFailureColor = kYellow;
  return colours;
}

}  // namespace

// Each slot runs between init and cleanup, so every test gets its own application and session.
class TestConfigForm : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void show_fillsSelectorsAndTexts();
  void ok_copiesEverySelector();
  void cancel_copiesNothing_data();
  void cancel_copiesNothing();
  void defaultsThenCancel_keepsDefaults();
  void colourOutsideTheSixteen_isKept();
  void opening_hidesEveryToolWindow();

 private:
  // The fill of the main window's caption strip.
  QColor StripFill() const { return app_->windows->Main()->findChild<CaptionStrip*>()->Fill(); }

  std::unique_ptr<test::StartedApp> app_;
};

void TestConfigForm::init() {
  app_ = std::make_unique<test::StartedApp>();
  // Overwrites the started app's colours with default-constructed settings, so every test starts
  // from the same baseline.
  app_->session->Colours() = ColourSettings{};
}

void TestConfigForm::cleanup() { app_.reset(); }

// Reads the form while it is open and closes it with Cancel, so the Customised settings stay in
// place. Failure is kBlue, so its selector must show Blue, and the OK button must hold the initial
// focus.
void TestConfigForm::show_fillsSelectorsAndTexts() {
  app_->session->Colours() = Customised();
  QString caption;
  QString failureLabel;
  ColourValue failure = 0;
  QString failureShown;
  bool okFocused = false;
  AnswerModal<TConfigForm>([&](TConfigForm* form) {
    caption = form->windowTitle();
    failureLabel = form->findChild<QLabel*>(QStringLiteral("FailureLabel"))->text();
    failure = Selector(form, "FailureColorComboBox")->Colour();
    failureShown = Selector(form, "FailureColorComboBox")->currentText();
    okFocused = form->focusWidget() == Button(form, "OkButton");
    Button(form, "CancelButton")->click();
  });
  ShowPreferences(*app_->session);
  // Caption 11427 and label 11443 are looked up through the session, so the expected strings
  // follow whatever texts the session has loaded.
  QCOMPARE(caption, app_->session->Caption(11427));
  QCOMPARE(failureLabel, app_->session->Text(11443));
  QCOMPARE(failure, kBlue);
  QCOMPARE(failureShown, QStringLiteral("Blue"));
  QVERIFY(okFocused);
}

// Return must act as OK. With the byte layout above, Teal is stored as 0x808000, Olive as
// 0x008080, Aqua as 0xFFFF00 and Fuchsia as 0xFF00FF.
void TestConfigForm::ok_copiesEverySelector() {
  AnswerModal<TConfigForm>([](TConfigForm* form) {
    Choose(form, "CaptionColorComboBox", "Yellow");
    Choose(form, "NormalColorComboBox", "Teal");
    Choose(form, "SuccessColorComboBox", "Olive");
    Choose(form, "CriticalSuccessColorComboBox", "Aqua");
    Choose(form, "FailureColorComboBox", "Blue");
    Choose(form, "CriticalFailureColorComboBox", "Fuchsia");
    QTest::keyClick(form, Qt::Key_Return);
  });
  ShowPreferences(*app_->session);
  QCOMPARE(app_->session->Colours().CaptionColor, kYellow);
  QCOMPARE(app_->session->Colours().NormalColor, ColourValue{0x808000});
  QCOMPARE(app_->session->Colours().SuccessColor, ColourValue{0x008080});
  QCOMPARE(app_->session->Colours().CriticalSuccessColor, ColourValue{0xFFFF00});
  QCOMPARE(app_->session->Colours().FailureColor, kBlue);
  // ColourOf must map the Failure category onto the FailureColor field just stored.
  QCOMPARE(ColourOf(app_->session->Colours(), ResultCategory::Failure), kBlue);
  QCOMPARE(app_->session->Colours().CriticalFailureColor, ColourValue{0xFF00FF});
  // OK also repaints the caption strip with the new caption colour.
  QCOMPARE(StripFill(), ToQColor(kYellow));
}

void TestConfigForm::cancel_copiesNothing_data() {
  QTest::addColumn<bool>("byEscape");
  QTest::newRow("cancel button") << false;
  QTest::newRow("escape") << true;
}

void TestConfigForm::cancel_copiesNothing() {
  QFETCH(bool, byEscape);
  app_->session->Colours() = Customised();
  AnswerModal<TConfigForm>([byEscape](TConfigForm* form) {
    Choose(form, "CaptionColorComboBox", "Black");
    Choose(form, "FailureColorComboBox", "White");
    if (byEscape)
      QTest::keyClick(form, Qt::Key_Escape);
    else
      Button(form, "CancelButton")->click();
  });
  ShowPreferences(*app_->session);
  QVERIFY(SameColours(app_->session->Colours(), Customised()));
  // Neither assigning Customised to Colours() nor Cancel repaints the strip, so it still shows
  // kNavy and not the yellow caption.
  QCOMPARE(StripFill(), ToQColor(kNavy));
}

void TestConfigForm::defaultsThenCancel_keepsDefaults() {
  app_->session->Colours() = Customised();
  // Paints the strip yellow first, so the last check can tell whether the reset repainted it.
  app_->session->Commands().ApplyCaptionColour();
  ColourValue shownAfterReset = 0;
  AnswerModal<TConfigForm>([&shownAfterReset](TConfigForm* form) {
    // The defaults button writes into the session at once and reloads the selectors, so
    // CriticalFailure already shows kRed before Cancel is pressed.
    Button(form, "SetDefColorButton")->click();
    shownAfterReset = Selector(form, "CriticalFailureColorComboBox")->Colour();
    Button(form, "CancelButton")->click();
  });
  ShowPreferences(*app_->session);
  // Cancel does not undo the reset.
  QVERIFY(SameColours(app_->session->Colours(), ColourSettings{}));
  QCOMPARE(shownAfterReset, kRed);
  // The caption strip keeps its old fill until the next OK.
  QCOMPARE(StripFill(), ToQColor(kYellow));
}

void TestConfigForm::colourOutsideTheSixteen_isKept() {
  app_->session->Colours().NormalColor = kOdd;
  int shownIndex = 0;
  AnswerModal<TConfigForm>([&shownIndex](TConfigForm* form) {
    // The form shows a colour outside its list as index -1, with no entry selected.
    shownIndex = Selector(form, "NormalColorComboBox")->currentIndex();
    Button(form, "OkButton")->click();
  });
  ShowPreferences(*app_->session);
  QCOMPARE(shownIndex, -1);
  // OK with nothing selected keeps the stored value and writes nothing from the empty selector.
  QCOMPARE(app_->session->Colours().NormalColor, kOdd);

  // Choosing a listed colour afterwards takes it.
  AnswerModal<TConfigForm>([](TConfigForm* form) {
    Choose(form, "NormalColorComboBox", "Purple");
    Button(form, "OkButton")->click();
  });
  ShowPreferences(*app_->session);
  // Purple is stored as 0x800080.
  QCOMPARE(app_->session->Colours().NormalColor, ColourValue{0x800080});
}

void TestConfigForm::opening_hidesEveryToolWindow() {
  // Opens two tool windows and the quick result window, so the form has something to hide.
  app_->session->Tools().Click(Tool::Roll);
  app_->session->Tools().Click(Tool::Damage);
  app_->session->Quick().ShowResult(QStringLiteral("caption"), QStringLiteral("7"), QStringLiteral("result"),
                                    QString());
  QVERIFY(app_->session->Quick().Window()->isVisible());
  // Starts true, so the test fails if the callback never runs. The callback then assigns the quick
  // window's visibility and ORs in each tool window's.
  bool anyVisibleWhileOpen = true;
  AnswerModal<TConfigForm>([this, &anyVisibleWhileOpen](TConfigForm* form) {
    anyVisibleWhileOpen = app_->session->Quick().Window()->isVisible();
    for (const ToolInfo& info : kTools)
      anyVisibleWhileOpen |= app_->session->Tools().Of(info.tool).window->isVisible();
    Button(form, "CancelButton")->click();
  });
  ShowPreferences(*app_->session);
  QVERIFY(!anyVisibleWhileOpen);
  QVERIFY(!app_->session->Quick().Window()->isVisible());
  // After the form closes, the windows stay hidden and each tool's toggle button is unchecked, so
  // the buttons and windows agree.
  for (const ToolInfo& info : kTools) {
    QVERIFY(!app_->session->Tools().Of(info.tool).window->isVisible());
    QVERIFY(!app_->session->Tools().Of(info.tool).button->isChecked());
  }
}

QTEST_MAIN(TestConfigForm)
#include "test_config_form.moc"
