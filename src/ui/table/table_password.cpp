/*
 * Keeps, reads and deletes a table's password in the desktop keychain through QtKeychain jobs, all
 * under one service name and keyed by user, server and port. Each call makes a job that deletes
 * itself once it ends. Run ties the job's end to the caller's answer, which comes only while the
 * caller's context object still lives. Failures answer with ok false and the keychain's message.
 * ForgetPassword passes no context and no answer, so nothing is told of its end.
 */
#include "ui/table/table_password.h"

#include <qt6keychain/keychain.h>

#include <QObject>
#include <QPointer>

namespace tavu {
namespace {

QString Service() { return QStringLiteral("Tavu"); }

// Runs a job and answers from its end, while the context lives.
void Run(QKeychain::Job* job, QObject* context, PasswordAnswer done) {
  job->setAutoDelete(true);
  // The guard turns null once the context is destroyed, so a job that ends later answers no one; a
  // null context never answers.
  QPointer<QObject> alive(context);
  QObject::connect(job, &QKeychain::Job::finished, job,
                   [alive, done = std::move(done)](QKeychain::Job* finished) {
                     if (alive.isNull() || !done) return;
                     if (finished->error() != QKeychain::NoError) {
                       done(false, finished->errorString());
                       return;
                     }
                     // Only a read job carries text; a write that succeeds answers ok with an
                     // empty string.
                     const auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(finished);
                     done(true, read != nullptr ? read->textData() : QString());
                   });
  job->start();
}

}  // namespace

QString PasswordKey(const QString& user, const QString& server, int port) {
  // For example, user "ann" at "host" on port 1883 gives "table:ann@host:1883".
  return QStringLiteral("table:%1@%2:%3").arg(user, server).arg(port);
}

void ReadKeptPassword(QObject* context, const QString& key, PasswordAnswer done) {
  auto* job = new QKeychain::ReadPasswordJob(Service());
  job->setKey(key);
  Run(job, context, std::move(done));
}

void KeepPassword(QObject* context, const QString& key, const QString& password, PasswordAnswer done) {
  auto* job = new QKeychain::WritePasswordJob(Service());
  job->setKey(key);
  job->setTextData(password);
  Run(job, context, std::move(done));
}

void ForgetPassword(const QString& key) {
  auto* job = new QKeychain::DeletePasswordJob(Service());
  job->setKey(key);
  Run(job, nullptr, {});
}

}  // namespace tavu
