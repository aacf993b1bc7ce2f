// The shared table costs nothing until it is used: the built program, started under a
// real X server, maps none of the table's libraries (the broker client, TLS, the
// keychain, Qt's network library) by the time its windows are built, unless its settings
// ask to join at start, which loads the table's module.
#include <QFileInfo>
#include <QSettings>
#include <QTest>
#include <memory>

#include "support/test_environment.h"
#include "support/x_session.h"
#include "ui/shell/settings_store.h"

namespace {

// Long enough after the toolbar's frame for the hidden windows, the tools' preparations
// and a join at start to be done.
constexpr int kSettleMs = 1500;

QStringList Matching(const QStringList& libraries, const QStringList& names) {
  QStringList found;
  for (const QString& library : libraries)
    for (const QString& name : names)
      if (QFileInfo(library).fileName().startsWith(name)) found << library;
  return found;
}

const QStringList kTableLibraries = {QStringLiteral("libmosquitto"),  QStringLiteral("libssl"),
                                     QStringLiteral("libcrypto"),     QStringLiteral("libqt6keychain"),
                                     QStringLiteral("libQt6Network"), QStringLiteral("tavu_table")};

}  // namespace

class TestTableOnFirstUse : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    TAVU_SKIP_OR_FAIL_WITHOUT_X();
    QVERIFY(QFileInfo::exists(Program()));
    QVERIFY(QFileInfo::exists(QStringLiteral(TAVU_TEST_BUILD_ROOT "/bin/tavu_table.so")));
    QVERIFY2(x_.Start(true), "Xvfb and openbox start");
  }

  void cleanup() {
    if (tavu_.state() == QProcess::NotRunning) return;
    tavu_.kill();
    tavu_.waitForFinished();
  }

  void start_mapsTheTableOnlyWhenAskedTo_data() {
    QTest::addColumn<bool>("joinAtStart");
    QTest::newRow("no table settings") << false;
    QTest::newRow("join at start") << true;
  }

  void start_mapsTheTableOnlyWhenAskedTo() {
    QFETCH(bool, joinAtStart);
    tavu::test::TemporaryConfig config;
    if (joinAtStart) {
      // Nobody listens on the port: the seat keeps trying, which is enough here.
      const std::unique_ptr<QSettings> store = tavu::OpenSettingsStore();
      tavu::WriteTextSetting(*store, tavu::Setting::TableServer, QStringLiteral("localhost"));
      tavu::WriteSetting(*store, tavu::Setting::TablePort, 9);
      tavu::WriteSetting(*store, tavu::Setting::TableTls, 0);
      tavu::WriteTextSetting(*store, tavu::Setting::TableName, QStringLiteral("friday"));
      tavu::WriteTextSetting(*store, tavu::Setting::TablePlayerName, QStringLiteral("Ilse"));
      tavu::WriteSetting(*store, tavu::Setting::TableJoinAtStart, 1);
    }
    QProcessEnvironment env = x_.Environment(config.Path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), config.DataPath());
    tavu_.setProcessEnvironment(env);
    tavu_.start(Program(), {});
    QVERIFY(tavu_.waitForStarted());
    QVERIFY2(!x_.WaitForWindow(QStringLiteral("^Tavu$"), tavu_.processId()).isEmpty(), "the toolbar appears");
    QTest::qWait(kSettleMs);
    QCOMPARE(tavu_.state(), QProcess::Running);
    const QStringList mapped = tavu::test::MappedLibraries(tavu_.processId());
    QVERIFY(!Matching(mapped, {QStringLiteral("libQt6Widgets")}).isEmpty());
    const QStringList table = Matching(mapped, kTableLibraries);
    if (joinAtStart)
      QVERIFY2(!Matching(table, {QStringLiteral("tavu_table"), QStringLiteral("libmosquitto")}).isEmpty(),
               "the join at start loads the table's module");
    else
      QVERIFY2(table.isEmpty(), qPrintable(table.join(QLatin1Char(' '))));
  }

 private:
  static QString Program() { return QStringLiteral(TAVU_TEST_BUILD_ROOT "/bin/tavu"); }

  tavu::test::XSession x_;
  QProcess tavu_;
};

QTEST_MAIN(TestTableOnFirstUse)
#include "test_table_on_first_use.moc"
