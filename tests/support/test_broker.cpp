/*
 * Runs a mosquitto broker for tests out of one temporary folder that holds its password file,
 * optional certificates, config and persistence store. Start writes these through Run, which
 * records a failing tool's output in problem_. Launch then starts the process and waits until its
 * port accepts a connection. Stop, Kill and Restart act on that one process, and the destructor
 * stops it.
 */
#include "support/test_broker.h"

#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace tavu::test {
namespace {

// Looks in PATH first, then in /usr/sbin alone; the result is empty when neither has the program.
QString Find(const QString& name) {
  const QString found = QStandardPaths::findExecutable(name);
  return found.isEmpty() ? QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin")}) : found;
}

// The system picks an unused loopback port; the probe closes on return, so the number is free but
// not held. Zero when listening fails.
int FreePort() {
  QTcpServer probe;
  if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
  return probe.serverPort();
}

}  // namespace

TestBroker::~TestBroker() { Stop(); }

QStringList TestBroker::MissingPrograms() {
  QStringList missing;
  for (const char* name : {"mosquitto", "mosquitto_passwd", "openssl"})
    if (Find(QString::fromLatin1(name)).isEmpty()) missing << QString::fromLatin1(name);
  return missing;
}

QString TestBroker::CaFile() const { return dir_.filePath(QStringLiteral("ca.crt")); }

bool TestBroker::Run(const QString& program, const QStringList& args) {
  QProcess process;
  process.setWorkingDirectory(dir_.path());
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(Find(program), args);
  // A timeout and a nonzero exit both fail, and problem_ gets the program name, its merged output
  // and the process error text.
  if (!process.waitForFinished(30000) || process.exitCode() != 0) {
    problem_ =
        program + QStringLiteral(": ") + QString::fromLocal8Bit(process.readAll()) + process.errorString();
    return false;
  }
  return true;
}

// A certificate authority and the broker's certificate for localhost and 127.0.0.1.
bool TestBroker::MakeCertificate() {
  const QString openssl = QStringLiteral("openssl");
  QFile extensions(dir_.filePath(QStringLiteral("server.ext")));
  if (!extensions.open(QIODevice::WriteOnly)) return false;
  extensions.write("subjectAltName=DNS:localhost,IP:127.0.0.1\n");
  extensions.close();
  return Run(openssl, {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                       QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=Tavu test CA"),
                       QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                       QStringLiteral("ca.crt")}) &&
         Run(openssl, {QStringLiteral("req"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                       QStringLiteral("-nodes"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost"),
                       QStringLiteral("-keyout"), QStringLiteral("server.key"), QStringLiteral("-out"),
                       QStringLiteral("server.csr")}) &&
         Run(openssl, {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                       QStringLiteral("server.csr"), QStringLiteral("-CA"), QStringLiteral("ca.crt"),
                       QStringLiteral("-CAkey"), QStringLiteral("ca.key"), QStringLiteral("-CAcreateserial"),
                       QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"),
                       QStringLiteral("server.ext"), QStringLiteral("-out"), QStringLiteral("server.crt")});
}

bool TestBroker::Start(bool tls) {
  tls_ = tls;
  // An unusable temporary folder fails with problem_ left empty.
  if (!dir_.isValid()) return false;
  if (!Run(QStringLiteral("mosquitto_passwd"),
           {QStringLiteral("-c"), QStringLiteral("-b"), dir_.filePath(QStringLiteral("passwords")),
            QString::fromLatin1(kUser), QString::fromLatin1(kPassword)}))
    return false;
  if (tls && !MakeCertificate()) return false;
  port_ = FreePort();
  // %1 takes the port, then %2 and %3 the password file and the folder; the store lives in the
  // temporary folder, so it outlives each broker process.
  QString config = QStringLiteral(
                       "listener %1 127.0.0.1\n"
                       "allow_anonymous false\n"
                       "password_file %2\n"
                       "persistence true\n"
                       "persistence_location %3/\n"
                       "autosave_on_changes true\n"
                       "autosave_interval 1\n")
                       .arg(port_)
                       .arg(dir_.filePath(QStringLiteral("passwords")), dir_.path());
  // Started by root, mosquitto would become the mosquitto user, who cannot read this folder.
  if (geteuid() == 0) config += QStringLiteral("user root\n");
  if (tls) {
    config += QStringLiteral("cafile %1\ncertfile %2\nkeyfile %3\n")
                  .arg(CaFile(), dir_.filePath(QStringLiteral("server.crt")),
                       dir_.filePath(QStringLiteral("server.key")));
  }
  QFile file(dir_.filePath(QStringLiteral("mosquitto.conf")));
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(config.toUtf8());
  file.close();
  return Launch();
}

bool TestBroker::Launch() {
  broker_.setProcessChannelMode(QProcess::MergedChannels);
  broker_.start(Find(QStringLiteral("mosquitto")),
                {QStringLiteral("-c"), dir_.filePath(QStringLiteral("mosquitto.conf"))});
  // This only confirms that the process started; a broker that exits on a bad config is caught by
  // the loop below.
  if (!broker_.waitForStarted(10000)) {
    problem_ = broker_.errorString();
    return false;
  }
  // Ready once the port takes a connection.
  const QDeadlineTimer deadline(10000);
  // Each try waits at most 200 ms and then pauses 50 ms, for up to ten seconds, giving up early
  // once the broker has exited.
  while (!deadline.hasExpired()) {
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port_));
    if (probe.waitForConnected(200)) return true;
    if (broker_.state() == QProcess::NotRunning) break;
    QThread::msleep(50);
  }
  problem_ = QStringLiteral("the broker did not start: ") + QString::fromLocal8Bit(broker_.readAll());
  return false;
}

bool TestBroker::Stop() {
  if (broker_.state() == QProcess::NotRunning) return true;
  broker_.terminate();
  // terminate asks the broker to exit so that it can save its store; only after ten seconds
  // without an exit is it killed.
  if (!broker_.waitForFinished(10000)) broker_.kill();
  // waitForFinished returns false for a process that has already finished, so the state check
  // keeps a successful first wait from reading as a failure.
  return broker_.waitForFinished(10000) || broker_.state() == QProcess::NotRunning;
}

bool TestBroker::Kill() {
  if (broker_.state() == QProcess::NotRunning) return true;
  broker_.kill();
  return broker_.waitForFinished(10000) || broker_.state() == QProcess::NotRunning;
}

// Launch reuses mosquitto.conf, so the broker comes back on the same port with its store; a failed
// Stop skips the relaunch.
bool TestBroker::Restart() { return Stop() && Launch(); }

}  // namespace tavu::test
