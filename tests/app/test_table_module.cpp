// The shared table through its module, as the program reaches it: opening the Table
// window loads the module, and a join there takes this Tavu to a real broker's table
// (its rows reach the table's others); the window comes back from the menu once
// minimised; a missing or damaged module is told in our words, with the reason, and the
// rest of Tavu goes on.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <algorithm>

#include "app/table_module.h"
#include "core/text_ids.h"
#include "support/modal_answer.h"
#include "support/test_broker.h"
#include "support/test_environment.h"
#include "textlib/text_format.h"
#include "ui/shell/settings_store.h"
#include "ui/shell/table_link.h"

using namespace tavu;

namespace {

constexpr int kConnectMs = 15000;

QWidget* TableWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->objectName() == QLatin1String("TableForm")) return widget;
  return nullptr;
}

bool ModuleMapped() {
  const QStringList mapped = test::MappedLibraries();
  return std::any_of(mapped.begin(), mapped.end(), [](const QString& library) {
    return library.endsWith(QLatin1String("/tavu_table.so"));
  });
}

}  // namespace

class TestTableModule : public QObject {
  Q_OBJECT

 private slots:
  void tableWindow_loadsTheModuleAndSeatsThisTavu() {
    const QStringList missing = test::TestBroker::MissingPrograms();
    if (!missing.isEmpty()) QSKIP(qPrintable(QStringLiteral("missing: ") + missing.join(QLatin1Char(' '))));
    test::TestBroker broker;
    QVERIFY2(broker.Start(false), qPrintable(broker.Problem()));
    test::StartedApp app;
    QVERIFY(TableWindow() == nullptr);
    QVERIFY(!ModuleMapped());

    app.session->Table().ShowWindow();
    QWidget* window = TableWindow();
    QVERIFY2(window != nullptr, "the module made the Table window");
    QVERIFY(window->isVisible());
    QVERIFY(ModuleMapped());
    test::Control<QLineEdit>(window, "ServerEdit")->setText(QStringLiteral("127.0.0.1"));
    test::Control<QSpinBox>(window, "PortSpinBox")->setValue(broker.Port());
    test::Control<QCheckBox>(window, "TlsCheckBox")->setChecked(false);
    test::Control<QLineEdit>(window, "UserEdit")->setText(QString::fromLatin1(test::TestBroker::kUser));
    test::Control<QLineEdit>(window, "PasswordEdit")
        ->setText(QString::fromLatin1(test::TestBroker::kPassword));
    test::Control<QLineEdit>(window, "TableNameEdit")->setText(QStringLiteral("friday"));
    test::Control<QLineEdit>(window, "YourNameEdit")->setText(QStringLiteral("GM"));
    test::Control<QCheckBox>(window, "GameMasterCheckBox")->setChecked(true);
    test::Control<QPushButton>(window, "JoinButton")->click();
    QTRY_COMPARE_WITH_TIMEOUT(app.session->Table().CurrentMark(), TableLink::Mark::Online, kConnectMs);
    // Seated as the game master: the menu's secret switch is offered through the link.
    QVERIFY(app.session->Table().GameMaster());

    window->showMinimized();
    QVERIFY(window->isMinimized());
    app.session->Table().ShowWindow();
    QVERIFY(!window->isMinimized());
    QVERIFY(window->isVisible());
  }

  void missingOrDamagedModule_isToldAndTavuGoesOn_data() {
    QTest::addColumn<QString>("module");
    QTest::addColumn<QByteArray>("content");  // written to the path when not empty
    QTest::newRow("missing") << QStringLiteral("gone/tavu_table.so") << QByteArray();
    QTest::newRow("not a library") << QStringLiteral("tavu_table.so")
                                   << QByteArray(
                                          "\x7f"
                                          "ELF broken",
                                          11);
    QTest::newRow("another library") << QLibraryInfo::path(QLibraryInfo::LibrariesPath) +
                                            QStringLiteral("/libQt6Core.so.6")
                                     << QByteArray();
  }

  void missingOrDamagedModule_isToldAndTavuGoesOn() {
    QFETCH(QString, module);
    QFETCH(QByteArray, content);
    test::StartedApp app;
    QString path =
        module.startsWith(QLatin1Char('/')) ? module : app.config.Path() + QLatin1Char('/') + module;
    if (!content.isEmpty()) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(content);
    }
    TableModule table(*app.session, path, QStringLiteral("settings"));
    QString told;
    Qt::TextFormat format = Qt::AutoText;
    test::AnswerModal<QMessageBox>([&told, &format](QMessageBox* box) {
      told = box->text();
      format = box->textFormat();
      box->accept();
    });
    table.ShowWindow();
    QVERIFY(!table.Loaded());
    QVERIFY(!table.Problem().isEmpty());
    const QString expected = QString::fromStdString(
        FormatText(test::BuiltTexts().Text(text::kTableModuleFailed), {table.Problem().toStdString()}));
    QCOMPARE(told, expected);
    QCOMPARE(format, Qt::PlainText);

    // A join at start that cannot load the module shows why on the toolbar's mark.
    WriteSetting(*OpenSettingsStore(), Setting::TableJoinAtStart, 1);
    table.JoinAtStart();
    QCOMPARE(app.session->Table().CurrentMark(), TableLink::Mark::Offline);
    QCOMPARE(app.session->Table().MarkHint(), expected);
    // The rest goes on: a tool still rolls into the log.
    app.session->Tools().Click(Tool::Roll);
    QVERIFY(app.session->Tools().Window(Tool::Roll)->isVisible());
  }
};

QTEST_MAIN(TestTableModule)
#include "test_table_module.moc"
