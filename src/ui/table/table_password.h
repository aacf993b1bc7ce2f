// The table's password in the desktop's keychain (never in Tavu.ini), kept and read
// only when the user asks for it. Every call answers later, on the Qt thread.
#pragma once

#include <QString>
#include <functional>

class QObject;

namespace tavu {

// The keychain entry of a user at a server.
QString PasswordKey(const QString& user, const QString& server, int port);

// `done(ok, password or the keychain's problem)`, unless `context` is gone by then.
using PasswordAnswer = std::function<void(bool ok, const QString& text)>;
void ReadKeptPassword(QObject* context, const QString& key, PasswordAnswer done);
void KeepPassword(QObject* context, const QString& key, const QString& password, PasswordAnswer done);
void ForgetPassword(const QString& key);

}  // namespace tavu
