// The About window: what its lines say, and the die animation's life with the window.
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "ui/accessory/about_form.h"
#include "core/system/system_info.h"
#include "core/system/system_query.h"
#include "textlib/text_library.h"
#include "ui/shell/session.h"
#include "support/modal_answer.h"
#include "support/test_environment.h"
#include "ui/widgets/frame_animation.h"

using namespace tavu;
using tavu::test::AnswerModal;

namespace {

QString LabelText(TAboutForm* form, const char* name) {
  return form->findChild<QLabel*>(QString::fromLatin1(name))->text();
}

FrameAnimation* Die(TAboutForm* form) { return form->findChild<FrameAnimation*>(QStringLiteral("DieAnimate")); }

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

class TestAboutForm : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void show_fillsEveryLine();
  void libraryWithoutVersion_showsEmptyVersionAndUnknown();
  void closing_stopsAnimationAndFreesWindow_data();
  void closing_stopsAnimationAndFreesWindow();
  void reopening_restartsFromFirstFrame();

 private:
  test::TemporaryConfig config_;
  std::unique_ptr<Session> session_;
};

void TestAboutForm::initTestCase() { session_ = test::MakeSession(); }

void TestAboutForm::show_fillsEveryLine() {
  QMap<QString, QString> shown;
  AnswerModal<TAboutForm>([&shown](TAboutForm* form) {
    shown[QStringLiteral("caption")] = form->windowTitle();
    for (const char* name : {"AppNameLabel", "VersionLabel", "DescriptionLabel", "CommentsLabel", "CopyrightLabel",
                             "TrademarksLabel", "OSLabel", "PhysicalMemoryLabel"}) {
      shown[QString::fromLatin1(name)] = LabelText(form, name);
    }
    shown[QStringLiteral("hint")] = Die(form)->toolTip();
    form->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
  });
  ShowAbout(*session_);

  const ProgramVersion program = ExecutableVersion();
  const LibraryVersion& library = session_->Library().Version();
  QCOMPARE(shown["caption"], session_->Caption(11414));
  QCOMPARE(shown["AppNameLabel"], QStringLiteral("Tavu"));
  QCOMPARE(shown["VersionLabel"],
           Q(VersionLine(program.fileVersion, library.fileVersion, LanguageName(library.languageId))));
  QVERIFY(shown["VersionLabel"].startsWith(QStringLiteral("Version ") + Q(program.fileVersion) + " (DLL "));
  QCOMPARE(shown["DescriptionLabel"], Q(program.fileDescription));
  QCOMPARE(shown["CommentsLabel"], Q(program.comments));
  QCOMPARE(shown["CopyrightLabel"], Q(program.legalCopyright));
  QCOMPARE(shown["TrademarksLabel"], Q(program.legalTrademarks));
  QCOMPARE(shown["OSLabel"], Q(RunningOSVersionText()));
  QVERIFY(shown["PhysicalMemoryLabel"].startsWith(Q(MemoryLinePrefix(RunningSystemName()))));
  QVERIFY(shown["PhysicalMemoryLabel"].endsWith(QStringLiteral(" KB")));
  QVERIFY(!shown["hint"].isEmpty());
}

void TestAboutForm::libraryWithoutVersion_showsEmptyVersionAndUnknown() {
  const Session withoutLibrary(nullptr, 0);
  QString version;
  AnswerModal<TAboutForm>([&version](TAboutForm* form) {
    version = LabelText(form, "VersionLabel");
    form->close();
  });
  ShowAbout(withoutLibrary);
  QVERIFY2(version.endsWith(QStringLiteral(" (DLL  for Unknown)")), qPrintable(version));
}

void TestAboutForm::closing_stopsAnimationAndFreesWindow_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("button") << "button";
  QTest::newRow("enter") << "enter";
  QTest::newRow("escape") << "escape";
  QTest::newRow("close box") << "close";
}

void TestAboutForm::closing_stopsAnimationAndFreesWindow() {
  QFETCH(QString, how);
  QPointer<TAboutForm> opened;
  bool playedWhileOpen = false;
  bool playingAfterClose = true;
  int frames = 0;
  AnswerModal<TAboutForm>([&, how](TAboutForm* form) {
    opened = form;
    playedWhileOpen = QTest::qWaitFor([form] { return Die(form)->CurrentFrame() > 1; }, 5000);
    frames = Die(form)->FrameCount();
    if (how == QLatin1String("button")) form->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    else if (how == QLatin1String("enter")) QTest::keyClick(form, Qt::Key_Return);
    else if (how == QLatin1String("escape")) QTest::keyClick(form, Qt::Key_Escape);
    else form->close();
    playingAfterClose = Die(form)->IsPlaying();
  });
  ShowAbout(*session_);
  QVERIFY(playedWhileOpen);
  QCOMPARE(frames, 51);
  QVERIFY(!playingAfterClose);
  QVERIFY(opened.isNull());
}

void TestAboutForm::reopening_restartsFromFirstFrame() {
  bool advanced = false;
  AnswerModal<TAboutForm>([&advanced](TAboutForm* form) {
    advanced = QTest::qWaitFor([form] { return Die(form)->CurrentFrame() > 3; }, 5000);
    form->close();
  });
  ShowAbout(*session_);
  QVERIFY(advanced);
  int firstFrame = -1;
  bool playing = false;
  AnswerModal<TAboutForm>([&firstFrame, &playing](TAboutForm* form) {
    firstFrame = Die(form)->CurrentFrame();
    playing = Die(form)->IsPlaying();
    form->close();
  });
  ShowAbout(*session_);
  QCOMPARE(firstFrame, 0);
  QVERIFY(playing);
}

QTEST_MAIN(TestAboutForm)
#include "test_about_form.moc"
