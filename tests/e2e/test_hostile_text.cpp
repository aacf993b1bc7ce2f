// Markup from outside shown as it is, end to end: a peer's row through a real mosquitto
// on the loopback, a character file (its name, and a file name) and a row of the log's
// own file hold an image named by a FIFO and a font tag. Their tooltips, labels and tab
// titles show the text literally, and nothing opens the FIFO (reading it would freeze
// Tavu; a watch notices any reader and lets it go).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <atomic>
#include <chrono>
#include <thread>

#include "core/rolllog/roll_log.h"
#include "core/rolllog/roll_log_csv.h"
#include "core/text_ids.h"
#include "support/characters_window.h"
#include "support/test_broker.h"
#include "support/test_environment.h"
#include "textlib/text_format.h"
#include "textlib/text_library.h"
#include "ui/rolllog/log_form.h"
#include "ui/rolllog/roll_log_model.h"
#include "ui/rolllog/roll_log_store.h"
#include "ui/table/table_seat.h"
#include "ui/table/table_settings.h"

using namespace tavu;

namespace {

// Notes whether anything opened the FIFO for reading, and lets it go with nothing read.
class FifoWatch {
 public:
  explicit FifoWatch(QString path) : path_(std::move(path)) {
    thread_ = std::thread([this] {
      const QByteArray file = QFile::encodeName(path_);
      while (!stop_) {
        const int end = ::open(file.constData(), O_WRONLY | O_NONBLOCK);
        if (end >= 0) {  // only possible while a reader waits on it
          opened_ = true;
          ::close(end);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    });
  }
  ~FifoWatch() {
    stop_ = true;
    thread_.join();
  }
  FifoWatch(const FifoWatch&) = delete;
  FifoWatch& operator=(const FifoWatch&) = delete;
  bool Opened() const { return opened_; }

 private:
  QString path_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> opened_{false};
  std::thread thread_;
};

// What a label or tooltip shows of a text: Qt's own guess decides rich or plain.
QString Rendered(const QString& text) {
  if (!Qt::mightBeRichText(text)) return text;
  QTextDocument document;
  document.setHtml(text);
  return document.toPlainText();
}

// What a label shows of its text, in its own format.
QString Shown(const QLabel* label) {
  return label->textFormat() == Qt::PlainText ? label->text() : Rendered(label->text());
}

// The tooltip a widget shows when the mouse rests at the point, as a hand would make it.
QString ToolTipAt(QWidget* widget, const QPoint& point) {
  QHelpEvent rest(QEvent::ToolTip, point, widget->mapToGlobal(point));
  QApplication::sendEvent(widget, &rest);
  const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
  QToolTip::hideText();
  return shown;
}

constexpr const char* kFont = "<font size=7 color=red>GM</font>";

}  // namespace

class TestHostileText : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    const QStringList missing = test::TestBroker::MissingPrograms();
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("missing (./test.sh installs them): ") +
                                           missing.join(QLatin1Char(' '))));
    QVERIFY(::mkfifo(QFile::encodeName(Fifo()).constData(), 0600) == 0);
    // Images named relatively are looked for in the working folder.
    QVERIFY(QDir::setCurrent(dir_.path()));
  }

  void outsideMarkup_showsLiterally_andNoFileIsRead() {
    const FifoWatch watch(Fifo());
    const QString image = QStringLiteral("<img src=\"%1\">").arg(Fifo());
    const QString font = QString::fromLatin1(kFont);

    // The log's file holds a row from an earlier run.
    test::StartedApp app([&](Session&) {
      RollLog earlier;
      earlier.Append({"2026-05-03 20:41:07", "Check", image.toStdString(), "9", font.toStdString(), "",
                      ResultCategory::Success});
      QVERIFY(QDir().mkpath(QFileInfo(RollLogStore::DefaultFilePath()).absolutePath()));
      QFile file(RollLogStore::DefaultFilePath());
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(QByteArray::fromStdString(WriteRollCsv(earlier, StoredCsvLabels())));
    });
    // A peer at the table, named in markup, sends a row with an image in its inputs.
    test::TestBroker broker;
    QVERIFY2(broker.Start(false), qPrintable(broker.Problem()));
    TableSeat seat(*app.session, QStringLiteral("gm"));
    std::unique_ptr<Session> peerSession = test::MakeSession();
    RollLogModel peerLog{{}, {}};
    peerSession->RollLog().SetModel(&peerLog);
    const auto unlink = qScopeGuard([&] { peerSession->RollLog().SetModel(nullptr); });
    TableSeat peer(*peerSession, QStringLiteral("peer"));
    Join(seat, broker.Port(), QStringLiteral("Ilse"));
    Join(peer, broker.Port(), font);
    QTRY_VERIFY_WITH_TIMEOUT(seat.Connection().CurrentState() == TableConnection::State::Online &&
                                 peer.Connection().CurrentState() == TableConnection::State::Online,
                             15000);
    peerSession->RollLog().Add(Tool::Check, {QStringLiteral("Check"),
                                             image,
                                             QStringLiteral("9"),
                                             QStringLiteral("Success"),
                                             {},
                                             ResultCategory::Success});
    const RollLogModel* log = app.windows->LogModel();
    QTRY_COMPARE_WITH_TIMEOUT(log->rowCount(), 2, 2000);

    // Every cell's tooltip in the log window shows its text as it is.
    app.session->RollLog().ShowWindow();
    auto* view = test::Control<QTableView>(app.windows->Log(), "LogView");
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    int hostileTips = 0;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
      for (int column = 0; column < view->model()->columnCount(); ++column) {
        const QModelIndex index = view->model()->index(row, column);
        const QString cell = index.data(Qt::DisplayRole).toString();
        if (cell != image && cell != font) continue;
        const QRect rect = view->visualRect(index);
        if (rect.isEmpty()) continue;  // a column not shown
        QCOMPARE(Rendered(ToolTipAt(view->viewport(), rect.center())), cell);
        ++hostileTips;
      }
    }
    QVERIFY2(hostileTips >= 3, "the earlier row's inputs and verdict, the peer's inputs");

    // A character named in markup, from a file whose name is an image: the tab, its
    // tooltip, the page's name and the message about the file show them as they are.
    const QString fileName = QStringLiteral("<img src=pipe>.gcs");
    QFile sheet(dir_.filePath(fileName));
    QVERIFY(sheet.open(QIODevice::WriteOnly));
    sheet.write(R"({"version": 5, "profile": {"name": ")" + font.toUtf8() +
                R"("}, "attributes": [{"attr_id": "st", "calc": {"value": 1e308}}]})");
    sheet.close();
    app.session->Commands().OpenFiles({sheet.fileName()});
    TCharactersForm* characters = test::CharactersWindow();
    QVERIFY(QTest::qWaitForWindowExposed(characters));
    auto* tabs = test::Control<QTabWidget>(characters, "CharacterTabs");
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->tabBar()->tabText(0), font);
    QCOMPARE(Rendered(ToolTipAt(tabs->tabBar(), tabs->tabBar()->tabRect(0).center())), sheet.fileName());
    QCOMPARE(Shown(test::Control<QLabel>(characters, "CharacterNameLabel")), font);
    auto* message = test::Control<QLabel>(characters, "CharactersMessageLabel");
    const QString outOfRange = QString::fromStdString(
        FormatText(test::BuiltTexts().Text(text::kCharacterOutOfRangeOne), {fileName.toStdString()}));
    QVERIFY2(Shown(message).contains(outOfRange), qPrintable(message->text()));
    characters->grab();

    QVERIFY2(!watch.Opened(), "the FIFO named in an image was opened");
  }

 private:
  QString Fifo() const { return dir_.filePath(QStringLiteral("pipe")); }

  static void Join(TableSeat& seat, int port, const QString& name) {
    TableSettings settings;
    settings.server = QStringLiteral("127.0.0.1");
    settings.port = port;
    settings.tls = false;
    settings.user = QString::fromLatin1(test::TestBroker::kUser);
    settings.table = QStringLiteral("friday");
    settings.name = name;
    QVERIFY(seat.Join(settings, QString::fromLatin1(test::TestBroker::kPassword)));
  }

  QTemporaryDir dir_;
};

QTEST_MAIN(TestHostileText)
#include "test_hostile_text.moc"
