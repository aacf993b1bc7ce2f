// The Table window: TLS follows the server until the user sets it, a join with fields
// missing says so and joins nothing, Enter in a field joins, a join stores the [Table] section and never the
// password, a table's name that would reach other tables is refused (typed or stored),
// and hosting shows the whole invitation with the hosted password.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTcpServer>
#include <QTest>

#include "core/text_ids.h"
#include "support/modal_answer.h"
#include "support/test_broker.h"
#include "support/test_environment.h"
#include "ui/shell/settings_store.h"
#include "ui/table/table_form.h"
#include "ui/table/table_host.h"
#include "ui/table/table_seat.h"

using namespace tavu;

// Each test works on a cleared settings store, with a new session, host, seat and form made in
// that order.
class TestTableForm : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // Clears every key, so stored Table values from an earlier test cannot reach the next form.
    OpenSettingsStore()->clear();
    // The hosted table's seats are kept beside the settings, out of them.
    QFile::remove(
        QFileInfo(OpenSettingsStore()->fileName()).dir().filePath(QStringLiteral("table-seats.json")));
    session_ = test::MakeSession();
    host_ = std::make_unique<TableHost>(session_->Texts());
    seat_ = std::make_unique<TableSeat>(*session_, QStringLiteral("settings"));
    // The form takes references to the session, seat and host, so it is made after all three.
    form_ = std::make_unique<TTableForm>(*session_, *seat_, *host_);
  }
  // Destroys in the reverse order of init, so the form goes before the objects it refers to.
  void cleanup() {
    form_.reset();
    seat_.reset();
    host_.reset();
    session_.reset();
  }

  void tls_followsTheServerUntilSet() {
    auto* server = Child<QLineEdit>("ServerEdit");
    auto* tls = Child<QCheckBox>("TlsCheckBox");
    // keyClicks types one character at a time, so the checkbox follows each edit of the server.
    QTest::keyClicks(server, QStringLiteral("localhost"));
    QVERIFY(!tls->isChecked());
    server->clear();
    QTest::keyClicks(server, QStringLiteral("dice.example.org"));
    QVERIFY(tls->isChecked());
    tls->click();  // the user's own choice stays
    // After the user's click, neither a loopback address nor a remote name changes the box.
    server->setText(QStringLiteral("127.0.0.1"));
    server->setText(QStringLiteral("table.example.org"));
    QVERIFY(!tls->isChecked());
  }

  void joinWithFieldsMissing_saysSoAndJoinsNothing() {
    Child<QLineEdit>("ServerEdit")->setText(QStringLiteral("localhost"));
    QString told;
    // The answer is registered before the click, because the message box is modal and would
    // otherwise block JoinButtonClick.
    test::AnswerModal<QMessageBox>([&told](QMessageBox* box) {
      told = box->text();
      box->accept();
    });
    form_->JoinButtonClick();
    QCOMPARE(told, test::BuiltText(text::kTableMissingFields));
    QVERIFY(!seat_->Seated());
    // A refused join stores nothing in the Table section.
    QVERIFY(!OpenSettingsStore()->contains(QStringLiteral("Table/Server")));
  }

  void join_storesTheSectionButNeverThePassword() {
    Child<QLineEdit>("ServerEdit")->setText(QStringLiteral("localhost"));
    // FreePort is used so that nothing listens on the port, yet the form still counts as seated.
    Child<QSpinBox>("PortSpinBox")->setValue(FreePort());  // nobody there: it keeps trying
    Child<QLineEdit>("UserEdit")->setText(QStringLiteral("ilse"));
    Child<QLineEdit>("PasswordEdit")->setText(QStringLiteral("s3cret-words"));
    Child<QLineEdit>("TableNameEdit")->setText(QStringLiteral("friday"));
    Child<QLineEdit>("YourNameEdit")->setText(QStringLiteral("Ilse"));
    QTest::keyClick(Child<QLineEdit>("YourNameEdit"), Qt::Key_Return);  // as the Join button
    QVERIFY(seat_->Seated());
    // The Join button stays disabled while seated.
    QVERIFY(!Child<QPushButton>("JoinButton")->isEnabled());
    const std::unique_ptr<QSettings> store = OpenSettingsStore();
    store->sync();
    QCOMPARE(store->value(QStringLiteral("Table/Server")).toString(), QStringLiteral("localhost"));
    // Table/Name holds the value of YourNameEdit, not the table's name.
    QCOMPARE(store->value(QStringLiteral("Table/Name")).toString(), QStringLiteral("Ilse"));
    QFile file(store->fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Checks the raw file bytes, so the password appears under no key at all.
    QVERIFY(!file.readAll().contains("s3cret-words"));
    form_->LeaveButtonClick();
    QVERIFY(!seat_->Seated());
  }

  void refusedTableName_data() {
    QTest::addColumn<QString>("table");
    QTest::newRow("plus") << QStringLiteral("+");
    QTest::newRow("hash") << QStringLiteral("#");
    QTest::newRow("slash") << QStringLiteral("friday/rolls");
    QTest::newRow("wildcard inside") << QStringLiteral("fri+day");
    QTest::newRow("control character") << QStringLiteral("fri\u001bday");
  }

  // Typed in the form: said, and nothing joined or stored. Stored in the settings: a
  // join at start is refused, and the window says why.
  void refusedTableName() {
    // The typed path is checked first, and the stored path afterwards in the same row.
    QFETCH(QString, table);
    Child<QLineEdit>("ServerEdit")->setText(QStringLiteral("localhost"));
    Child<QLineEdit>("TableNameEdit")->setText(table);
    Child<QLineEdit>("YourNameEdit")->setText(QStringLiteral("Ilse"));
    QString told;
    test::AnswerModal<QMessageBox>([&told](QMessageBox* box) {
      told = box->text();
      box->accept();
    });
    form_->JoinButtonClick();
    QCOMPARE(told, test::BuiltText(text::kTableBadTableName));
    QVERIFY(!seat_->Seated());
    QVERIFY(!OpenSettingsStore()->contains(QStringLiteral("Table/Server")));

    {
      // The scope ends the QSettings so its changes reach disk before the new form reads them.
      const std::unique_ptr<QSettings> store = OpenSettingsStore();
      store->setValue(QStringLiteral("Table/Server"), QStringLiteral("localhost"));
      store->setValue(QStringLiteral("Table/TableName"), table);
      store->setValue(QStringLiteral("Table/Name"), QStringLiteral("Ilse"));
      store->setValue(QStringLiteral("Table/JoinAtStart"), 1);
    }
    // A new form loads the stored section and shows the refused name as it was stored.
    form_ = std::make_unique<TTableForm>(*session_, *seat_, *host_);
    QCOMPARE(Child<QLineEdit>("TableNameEdit")->text(), table);
    form_->JoinAtStart();
    QVERIFY(!seat_->Seated());
    QCOMPARE(Child<QLabel>("StatusLabel")->text(), test::BuiltText(text::kTableBadTableName));
    // A refused join at start leaves the table's mark at Away.
    QCOMPARE(session_->Table().CurrentMark(), TableLink::Mark::Away);
  }

  void host_showsTheWholeInvitation() {
    // Hosting needs the broker programs, so the test is skipped where they are missing.
    if (!test::TestBroker::MissingPrograms().isEmpty()) QSKIP("mosquitto is not installed");
    Child<QSpinBox>("HostPortSpinBox")->setValue(FreePort());
    Child<QLineEdit>("TableNameEdit")->setText(QStringLiteral("friday"));
    form_->HostButtonClick();
    QVERIFY2(host_->Running(), qPrintable(host_->Problem()));
    auto* invitation = Child<QLabel>("InvitationLabel");
    // The game master's own login is never handed out: each seat has its own.
    QVERIFY(invitation->isHidden());
    Child<QLineEdit>("SeatNameEdit")->setText(QStringLiteral("Ilse"));
    // Adding a seat is what shows an invitation, and it is for that seat.
    QTest::mouseClick(Child<QPushButton>("AddSeatButton"), Qt::LeftButton);
    QVERIFY(!invitation->isHidden());
    QVERIFY(invitation->text().startsWith(QStringLiteral("Ilse")));
    QVERIFY(invitation->text().contains(QStringLiteral("seat1")));
    QVERIFY(!invitation->text().contains(host_->Password()));
    QVERIFY(invitation->text().contains(QString::number(host_->Port())));
    QVERIFY(seat_->Seated());
    QVERIFY(session_->Table().GameMaster());
    // The Secret switch is set while hosting, to check that a new host keeps it.
    session_->Table().SetSecret(true);
    // The invitation text and port are kept so the second hosting can be compared with the first.
    const QString line = invitation->text();
    const int port = host_->Port();
    form_->StopHostingButtonClick();
    QVERIFY(!host_->Running());
    QVERIFY(invitation->isHidden());
    QVERIFY(!session_->Table().GameMaster());

    // A host started afresh keeps every seat's login and the Secret rolls switch.
    form_ = std::make_unique<TTableForm>(*session_, *seat_, *host_);
    // Uses the same port, so the restored invitation can match the old text exactly.
    Child<QSpinBox>("HostPortSpinBox")->setValue(port);
    Child<QLineEdit>("TableNameEdit")->setText(QStringLiteral("friday"));
    form_->HostButtonClick();
    QVERIFY2(host_->Running(), qPrintable(host_->Problem()));
    QVERIFY(session_->Table().Secret());
    auto* seats = Child<QListWidget>("SeatsList");
    QCOMPARE(seats->count(), 1);
    seats->setCurrentRow(0);
    QCOMPARE(Child<QLabel>("InvitationLabel")->text(), line);
    // Seat logins are kept in the separate seats file that init removes, not among the settings
    // keys.
    QVERIFY(!OpenSettingsStore()->allKeys().join(QLatin1Char(' ')).contains(QStringLiteral("seat1")));
    form_->StopHostingButtonClick();
  }

 private:
  template <typename Widget>
  Widget* Child(const char* name) const {
    auto* widget = form_->findChild<Widget*>(QString::fromLatin1(name));
    // qFatal ends the whole run and names the missing widget, instead of returning null to the
    // test.
    if (widget == nullptr) qFatal("no %s", name);
    return widget;
  }
  // Listening on port 0 lets the system pick a free port; the probe closes when it goes out of
  // scope, so nothing is listening on the port once it is returned.
  static int FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
  }

  std::unique_ptr<Session> session_;
  std::unique_ptr<TableHost> host_;
  std::unique_ptr<TableSeat> seat_;
  // Members are destroyed in reverse order, so form_ still goes first if cleanup does not run.
  std::unique_ptr<TTableForm> form_;
};

QTEST_MAIN(TestTableForm)
#include "test_table_form.moc"
