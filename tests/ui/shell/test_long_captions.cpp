// A text library whose captions are 5000 characters long: the toolbar's buttons and the
// windows' captions show the first forty characters and "…", so the bar stays on screen.
#include <QTest>
#include <QToolButton>

#include "app/startup_windows.h"
#include "support/test_environment.h"
#include "ui/shell/library_file.h"
#include "ui/shell/main_form.h"
#include "ui/shell/quick_form.h"
#include "ui/shell/session.h"
#include "ui/shell/texts.h"

using namespace tavu;

namespace {

const QString kLibrary = QStringLiteral(TAVU_TEXT_FIXTURES "/long_captions.dll");
// The library's texts are "Caption " over and over.
const QString kShown = QStringLiteral("Caption Caption Caption Caption Caption …");
// Each "Caption " is eight characters, so five of them fill exactly forty and everything after
// becomes the single "…"; a window's title adds " - Tavu" after that.
const QString kWindowCaption = kShown + QStringLiteral(" - Tavu");

}  // namespace

class TestLongCaptions : public QObject {
  Q_OBJECT

 private slots:
  // Runs before every test function, so each one gets a fresh session and fresh windows loaded
  // from the long-caption library.
  void init() {
    session_ = std::make_unique<Session>(ReadTextLibraryFile(kLibrary), 0);
    QVERIFY(session_->TextLibraryLoaded());
    // Guards the fixture itself: if text 11407 were short, the comparisons below would pass
    // without any cutting taking place.
    QVERIFY(session_->Text(11407).size() > 4000);
    windows_ = std::make_unique<StartupWindows>(*session_);
    windows_->Main()->show();
  }
  // Only the windows are dropped here, before the session they were built from; the next init
  // replaces session_.
  void cleanup() { windows_.reset(); }

  void toolbarButtonsShowTheStartOfTheirCaption() {
    TMainForm* main = windows_->Main();
    QStringList names{QStringLiteral("MenuButton")};
    // The menu button plus one button per entry of kTools; each must carry the cut caption both as
    // its text and as its tooltip.
    for (const ToolInfo& info : kTools) names << QString::fromLatin1(info.buttonName);
    for (const QString& name : names) {
      const auto* button = main->findChild<QToolButton*>(name);
      QCOMPARE(button->text(), kShown);
      QCOMPARE(button->toolTip(), kShown);
    }
    // Nine buttons of forty characters, not thousands: the bar fits a wide screen.
    QVERIFY2(main->width() < 2560, qPrintable(QString::number(main->width())));
  }

  void windowCaptionsShowTheStartOfTheirText() {
    for (const ToolInfo& info : kTools) QCOMPARE(windows_->Window(info.tool)->windowTitle(), kWindowCaption);
    // The quick window gets its title only once ShowResult runs, so it is given text 11431 here
    // before its title is compared.
    windows_->Quick()->ShowResult(session_->Text(11431), QStringLiteral("12"), QString(), QString());
    QCOMPARE(windows_->Quick()->windowTitle(), kWindowCaption);
  }

  void textsAreCutAfterFortyCharacters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    const QString forty(40, QLatin1Char('a'));
    QTest::newRow("forty characters") << forty << forty;
    QTest::newRow("forty-one") << forty + "b" << forty + QStringLiteral("…");
    // Thirty-nine 'a's plus the dice character's surrogate pair make 41 UTF-16 units before 'b'.
    // Cutting at forty would keep half of the pair, so the cut falls back to 39 units and then
    // adds "…".
    QTest::newRow("a pair of surrogates not split") << QString(39, QLatin1Char('a')) + QStringLiteral("🎲b")
                                                    << QString(39, QLatin1Char('a')) + QStringLiteral("…");
  }
  void textsAreCutAfterFortyCharacters() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(ElideText(text, kMaxCaptionCharacters), shown);
  }

 private:
  // Declared first, so it is constructed before the session and windows and destroyed after them.
  test::TemporaryConfig config_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<StartupWindows> windows_;
};

QTEST_MAIN(TestLongCaptions)
#include "test_long_captions.moc"
