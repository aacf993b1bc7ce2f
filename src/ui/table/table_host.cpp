#include "ui/table/table_host.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include "core/table/table_row.h"
#include "core/text_ids.h"
#include "textlib/text_format.h"
#include "textlib/text_source.h"
#include "ui/shell/text_adapter.h"
#include "ui/table/broker_password_file.h"

#ifdef Q_OS_UNIX
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#endif
#ifdef Q_OS_LINUX
#include <signal.h>
#include <sys/prctl.h>
#endif

namespace tavu {
namespace {

constexpr int kWaitMs = 5000;
// The largest packet the broker takes: a row at its largest, with its topic and headers, fits.
constexpr std::size_t kMaxPacketBytes = kMaxTableRowBytes + 256;
constexpr const char* kFolderPrefix = "table-";

QString HostsFolder() {
  QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (runtime.isEmpty()) runtime = QDir::tempPath();
  return QDir(runtime).filePath(QStringLiteral("Tavu"));
}

// Whether a process of this number is running (one of another user counts too).
bool ProcessAlive(qint64 pid) {
#ifdef Q_OS_UNIX
  return pid > 0 && (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
#else
  return pid > 0;
#endif
}

// The folders that hosts of Tavus no longer running left behind (killed, say).
void RemoveStaleFolders() {
  const QDir hosts(HostsFolder());
  const QString prefix = QString::fromLatin1(kFolderPrefix);
  for (const QString& name :
       hosts.entryList({prefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool number = false;
    const qint64 pid = name.mid(prefix.size()).toLongLong(&number);
    if (number && pid != QCoreApplication::applicationPid() && !ProcessAlive(pid))
      QDir(hosts.filePath(name)).removeRecursively();
  }
}

// Whether another program listens on the port already.
bool PortTaken(int port) {
  QTcpServer probe;
  return !probe.listen(QHostAddress::Any, static_cast<quint16>(port)) &&
         probe.serverError() == QAbstractSocket::AddressInUseError;
}

// Until the broker takes connections, or ends (its output then says why).
bool WaitUntilListening(QProcess& broker, int port) {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < kWaitMs) {
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    if (probe.waitForConnected(200)) return true;
    if (broker.waitForFinished(50)) return false;
  }
  return broker.state() != QProcess::NotRunning;
}

QStringList BrokerFolders() {
  return {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"), QStringLiteral("/usr/local/sbin"),
          QStringLiteral("/usr/local/bin")};
}

QString FindProgram(const QString& name) {
  const QString found = QStandardPaths::findExecutable(name);
  return found.isEmpty() ? QStandardPaths::findExecutable(name, BrokerFolders()) : found;
}

// Started by root, mosquitto would become the mosquitto user, who cannot read our folder.
QString RootLine() {
#ifdef Q_OS_UNIX
  if (geteuid() == 0) return QStringLiteral("user root\n");
#endif
  return {};
}

}  // namespace

QString NewTablePassword() {
  static constexpr char kLetters[] = "abcdefghjkmnpqrstuvwxyz23456789";
  QString password;
  for (int i = 0; i < 12; ++i)
    password +=
        QLatin1Char(kLetters[QRandomGenerator::system()->bounded(static_cast<int>(sizeof kLetters - 1))]);
  return password;
}

TableHost::TableHost(const TextSource& texts, QObject* parent) : QObject(parent), texts_(texts) {}

TableHost::~TableHost() { Stop(); }

qint64 TableHost::ProcessId() const { return Running() ? broker_->processId() : 0; }

bool TableHost::Running() const { return broker_ != nullptr && broker_->state() != QProcess::NotRunning; }

bool TableHost::Fail(const QString& problem) {
  problem_ = problem;
  EndBroker();
  return false;
}

// Readable by this user only, before anything is in it.
bool TableHost::WriteOwnerOnly(const QString& file, const QByteArray& bytes) {
  QFile::remove(file);
  QFile out(file);
  if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
      !out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || out.write(bytes) < 0 ||
      !out.flush()) {
    problem_ = out.errorString();
    return false;
  }
  return true;
}

// A login for each seat, and the access list that holds each to its own topic.
bool TableHost::WriteSeatFiles() {
  QByteArray passwords = BrokerPasswordLine(QString::fromLatin1(kUser), Password());
  for (const BookSeat& seat : book_.seats)
    passwords +=
        BrokerPasswordLine(QString::fromStdString(seat.login), QString::fromStdString(seat.password));
  return WriteOwnerOnly(QDir(folder_).filePath(QStringLiteral("passwords")), passwords) &&
         WriteOwnerOnly(QDir(folder_).filePath(QStringLiteral("access")),
                        QByteArray::fromStdString(BrokerAccessList(table_.toStdString(), book_)));
}

bool TableHost::Reload(const SeatBook& book) {
  book_ = book;
  if (!Running() || !WriteSeatFiles()) return false;
#ifdef Q_OS_UNIX
  // Mosquitto reads its password file and access list again on a hang-up.
  return kill(static_cast<pid_t>(broker_->processId()), SIGHUP) == 0;
#else
  return false;
#endif
}

bool TableHost::Start(int port, const QString& table, const SeatBook& book) {
  EndBroker();
  problem_.clear();
  const QString broker = FindProgram(QStringLiteral("mosquitto"));
  if (broker.isEmpty()) return Fail(QString::fromStdString(texts_.Text(text::kTableNoBroker)));
  const auto failed = [this](const QString& why) {
    return Fail(Format(texts_, text::kTableBrokerFailed, {why.toStdString()}));
  };

  if (PortTaken(port)) return Fail(Format(texts_, text::kTablePortTaken, {std::int64_t{port}}));
  RemoveStaleFolders();
  folder_ =
      QDir(HostsFolder())
          .filePath(QString::fromLatin1(kFolderPrefix) + QString::number(QCoreApplication::applicationPid()));
  if (!QDir().mkpath(folder_)) return failed(folder_);
  QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  // The book's logins outlive the run: players get back in when hosting starts again.
  table_ = table;
  book_ = book;
  if (!IsTableTopicName(table.toStdString()) || book_.gameMasterPassword.empty()) return failed(table);
  if (!WriteSeatFiles()) return failed(problem_);
  const QString passwordFile = QDir(folder_).filePath(QStringLiteral("passwords"));

  // Rows queued for players who are away survive the broker's end in its store, written
  // at every change. Retained messages are refused (a table has no use for old rows),
  // packets are bounded, and the broker's errors go to its output, for the window.
  const QString config = QStringLiteral(
                             "listener %1\n"
                             "allow_anonymous false\n"
                             "password_file %2\n"
                             "acl_file %5\n"
                             "persistence true\n"
                             "persistence_location %3/\n"
                             "autosave_on_changes true\n"
                             "autosave_interval 1\n"
                             "retain_available false\n"
                             "max_packet_size %4\n"
                             "log_dest stderr\n"
                             "log_type error\n")
                             .arg(port)
                             .arg(passwordFile, folder_)
                             .arg(kMaxPacketBytes)
                             .arg(QDir(folder_).filePath(QStringLiteral("access"))) +
                         RootLine();
  const QString configFile = QDir(folder_).filePath(QStringLiteral("mosquitto.conf"));
  QSaveFile file(configFile);
  if (!file.open(QIODevice::WriteOnly) || file.write(config.toUtf8()) < 0 || !file.commit())
    return failed(file.errorString());

  broker_ = new QProcess(this);
  broker_->setProcessChannelMode(QProcess::MergedChannels);
#ifdef Q_OS_LINUX
  // Should Tavu die without stopping it, the broker goes too.
  broker_->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
  connect(broker_, &QProcess::finished, this, [this] {
    if (broker_ == nullptr) return;
    const QString output = QString::fromLocal8Bit(broker_->readAll()).trimmed();
    emit Stopped(Format(texts_, text::kTableBrokerFailed, {output.toStdString()}));
  });
  broker_->start(broker, {QStringLiteral("-c"), configFile});
  if (!broker_->waitForStarted(kWaitMs)) return failed(broker_->errorString());
  if (!WaitUntilListening(*broker_, port))
    return failed(QString::fromLocal8Bit(broker_->readAll()).trimmed());
  port_ = port;
  return true;
}

void TableHost::Stop() {
  EndBroker();
  // The table is closed: its store and files go with it.
  if (!folder_.isEmpty()) QDir(folder_).removeRecursively();
}

void TableHost::EndBroker() {
  if (broker_ == nullptr) return;
  QProcess* broker = broker_;
  broker_ = nullptr;
  broker->disconnect(this);
  if (broker->state() != QProcess::NotRunning) {
    broker->terminate();
    if (!broker->waitForFinished(kWaitMs)) broker->kill();
    broker->waitForFinished(kWaitMs);
  }
  broker->deleteLater();
  port_ = 0;
}

}  // namespace tavu
