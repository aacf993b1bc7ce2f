// A real mosquitto broker on the loopback for the shared table's tests: a password file,
// optionally a TLS listener with a certificate made by openssl for the run, and a store
// written at every change (as Tavu's hosted broker writes it), so that a broker stopped,
// or killed, and started again keeps the sessions and rows it queued.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace tavu::test {

class TestBroker {
 public:
  static constexpr const char* kUser = "player";
  static constexpr const char* kPassword = "dice-are-fair";

  TestBroker() = default;
  ~TestBroker();
  TestBroker(const TestBroker&) = delete;
  TestBroker& operator=(const TestBroker&) = delete;

  // The programs missing from PATH (and /usr/sbin) that the broker needs.
  static QStringList MissingPrograms();

  // Makes the password file (and the certificate when `tls`), picks a free port and
  // starts the broker, waiting until it takes connections. False with Problem() set.
  bool Start(bool tls);
  // Stops the broker (it writes its store) and starts it again on the same port.
  bool Stop();
  // Ends the broker at once (SIGKILL): it writes nothing more.
  bool Kill();
  bool Restart();
  int Port() const { return port_; }
  // The certificate authority that signed the broker's certificate (for SSL_CERT_FILE).
  QString CaFile() const;
  QString Problem() const { return problem_; }

 private:
  bool Run(const QString& program, const QStringList& args);
  bool MakeCertificate();
  bool Launch();

  QTemporaryDir dir_;
  QProcess broker_;
  QString problem_;
  int port_ = 0;
  bool tls_ = false;
};

}  // namespace tavu::test
