// Modifiers through a real X server and a window manager (openbox): "−2 Shock, once" and
// "+1 Aim, until removed" typed into the Modifiers window, a check and an attack rolled
// from the toolbar's keys, and the log's rows naming the modifiers each used; the once
// modifier is gone after the check, the lasting one stored for the next start.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "core/text_ids.h"
#include "core/tool_table.h"
#include "support/test_environment.h"
#include "support/x_session.h"
#include "ui/shell/texts.h"

namespace {}  // namespace

class TestModifiersTyping : public QObject {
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

  void modifiersTypedJudgeTheRolls() {
    const QString bar = StartTavu();
    QVERIFY2(!bar.isEmpty(), "the toolbar appears");
    // F10 opens the menu; Modifiers… is its thirteenth entry.
    x_.PressKey(bar, QStringLiteral("F10"));
    QTest::qWait(500);
    QStringList down;
    for (int i = 0; i < 13; ++i) down << QStringLiteral("Down");
    Key(down + QStringList{QStringLiteral("Return")});
    const QString form = x_.WaitForWindow(tavu::test::ExactTitle(Caption(tavu::text::kModifiersCaption)));
    QVERIFY2(!form.isEmpty(), "the Modifiers window opens");

    // Name, value; success rolls and once are the entry's first choices.
    Type(QStringLiteral("Shock"));
    Key({"Tab", "ctrl+a"});
    Type(QStringLiteral("-2"));
    Key({"Return"});
    // The name field has the keyboard again: attacks are three down, until removed one.
    Type(QStringLiteral("Aim"));
    Key({"Tab", "ctrl+a"});
    Type(QStringLiteral("1"));
    Key({"Tab", "Down", "Down", "Down", "Tab", "Down", "Return"});
    QTest::qWait(500);

    // The check rolls as it opens (with Shock), then once more by Enter (without).
    x_.PressKey(bar, QStringLiteral("2"));
    const QString check =
        x_.WaitForWindow(tavu::test::ExactTitle(Caption(tavu::InfoOf(tavu::Tool::Check).captionText)));
    QVERIFY2(!check.isEmpty(), "the check window opens");
    x_.PressKey(check, QStringLiteral("Return"));
    x_.PressKey(bar, QStringLiteral("5"));
    QVERIFY(!x_.WaitForWindow(tavu::test::ExactTitle(Caption(tavu::InfoOf(tavu::Tool::Attack).captionText)))
                 .isEmpty());
    QTest::qWait(500);
    x_.PressKey(bar, QStringLiteral("x"));
    QVERIFY2(tavu_.waitForFinished(10000), "X on the toolbar exits");

    QFile log(QDir(data_.path()).filePath(QStringLiteral("Tavu/Tavu/rolls.csv")));
    QVERIFY2(log.open(QIODevice::ReadOnly), qPrintable(log.fileName()));
    const QStringList rows = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The check's first row used Shock, its second nothing; the attack used Aim (a
    // critical hit's table row, when one comes, names no modifier).
    const QByteArray all = rows.join(QLatin1Char('\n')).toUtf8();
    QVERIFY2(rows.filter(QStringLiteral("Skill 10; modifiers \u22122 Shock: 8")).size() == 1,
             all.constData());
    QCOMPARE(rows.filter(QStringLiteral("Shock")).size(), 1);
    QCOMPARE(rows.filter(QStringLiteral("; modifiers +1 Aim: 11")).size(), 1);
    QCOMPARE(rows.filter(QStringLiteral("modifiers")).size(), 2);
    const QSettings stored(config_.filePath(QStringLiteral("Tavu/Tavu.ini")), QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("Modifiers/InForce")).toString(),
             QStringLiteral("attack\tlasting\t1\tAim\n"));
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

  void Key(const QStringList& keys) const {
    x_.Run(QStringLiteral("xdotool"), QStringList{"key", "--delay", "80"} + keys);
  }
  void Type(const QString& text) const {
    x_.Run(QStringLiteral("xdotool"), {"type", "--delay", "80", "--", text});
  }

  tavu::test::XSession x_;
  QTemporaryDir config_;
  QTemporaryDir home_;
  QTemporaryDir data_;
  QProcess tavu_;
};

QTEST_GUILESS_MAIN(TestModifiersTyping)
#include "test_modifiers_typing.moc"
