// A line of the hosted broker's password file, made here rather than by mosquitto_passwd
// so that the password never shows on a command line that other users can list.
#pragma once

#include <QByteArray>
#include <QString>

namespace tavu {

// "user:$7$<rounds>$<salt>$<hash>\n": PBKDF2 with SHA-512 over a fresh random salt,
// the form the broker reads.
QByteArray BrokerPasswordLine(const QString& user, const QString& password);

}  // namespace tavu
