// Dice by hand through a real X server and a window manager (openbox): the switch turned
// on from the menu by keyboard, a check rolled by typing its faces (a bad entry refused
// first), and the log's file holding one row, marked "by hand"; the switch is stored.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "core/text_ids.h"
#include "core/tool_table.h"
#include "support/test_environment.h"
#include "support/x_session.h"
#include "ui/shell/texts.h"

class TestHandTyping : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    TAVU_SKIP_OR_FAIL_WITHOUT_X();
    QVERIFY(QFileInfo::exists(Program()));
    QVERIFY2(x_.Start(true), "Xvfb and openbox start");
  }

  void cleanup() {
    if (tavu_.state() == QProcess::NotRunning) return;
    tavu_.kill();
    tavu_.waitForFinished();
  }

  void facesTypedJudgeACheck() {
    const QString bar = StartTavu();
    QVERIFY2(!bar.isEmpty(), "the toolbar appears");
    QTest::qWait(500);  // the start-up windows come right after the toolbar's first frame
    // F10 opens the menu; Dice by hand is its fourteenth entry.
    x_.PressKey(bar, QStringLiteral("F10"));
    QTest::qWait(500);
    QStringList down;
    for (int i = 0; i < 14; ++i) down << QStringLiteral("Down");
    x_.PressKeys(down + QStringList{QStringLiteral("Return")});
    QTest::qWait(300);

    // The check opens without a roll and waits for its button; Enter asks for the faces.
    x_.PressKey(bar, QStringLiteral("2"));
    const QString check =
        x_.WaitForWindow(tavu::test::ExactTitle(Caption(tavu::InfoOf(tavu::Tool::Check).captionText)));
    QVERIFY2(!check.isEmpty(), "the check window opens");
    QTest::qWait(300);
    x_.PressKey(check, QStringLiteral("Return"));
    QTest::qWait(300);
    // The main row's digits type into the field: a 7 is refused, then 3 5 4 judged.
    x_.TypeText(QStringLiteral("7"));
    x_.PressKeys({QStringLiteral("Return")});
    x_.TypeText(QStringLiteral("3 5 4"));
    x_.PressKeys({QStringLiteral("Return")});
    QTest::qWait(500);
    x_.PressKey(bar, QStringLiteral("x"));
    QVERIFY2(tavu_.waitForFinished(10000), "X on the toolbar exits");

    QFile log(QDir(data_.path()).filePath(QStringLiteral("Tavu/Tavu/rolls.csv")));
    QVERIFY2(log.open(QIODevice::ReadOnly), qPrintable(log.fileName()));
    const QStringList rows = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QByteArray all = rows.join(QLatin1Char('\n')).toUtf8();
    // The header and one row: the refused 7 logged nothing, and the check never rolled
    // as it opened.
    QVERIFY2(rows.size() == 2, all.constData());
    const QString mark = tavu::test::BuiltText(tavu::text::kByHandMark);
    QVERIFY2(rows.at(1).contains(QStringLiteral("Skill 10; ") + mark), all.constData());
    QVERIFY2(rows.at(1).contains(QStringLiteral(",12,")), all.constData());
    const QSettings stored(config_.filePath(QStringLiteral("Tavu/Tavu.ini")), QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("Preferences/DiceByHand")).toString(), QStringLiteral("1"));
  }

 private:
  static QString Program() { return QStringLiteral(TAVU_TEST_BUILD_ROOT "/bin/tavu"); }
  static QString Caption(int text) { return tavu::CaptionOf(tavu::test::BuiltText(text)); }

  QString StartTavu() {
    QProcessEnvironment env = x_.Environment(config_.path());
    env.insert(QStringLiteral("HOME"), home_.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), data_.path());
    tavu_.setProcessEnvironment(env);
    tavu_.start(Program(), {});
    if (!tavu_.waitForStarted()) return {};
    return x_.WaitForWindow(QStringLiteral("^Tavu$"));
  }

  tavu::test::XSession x_;
  QTemporaryDir config_;
  QTemporaryDir home_;
  QTemporaryDir data_;
  QProcess tavu_;
};

QTEST_GUILESS_MAIN(TestHandTyping)
#include "test_hand_typing.moc"
