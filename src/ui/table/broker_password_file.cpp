/*
 * Hashes the password in-process with PBKDF2-HMAC-SHA-512 over a fresh salt from the system random
 * generator, giving one password-file line.
 */
#include "ui/table/broker_password_file.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <array>

namespace tavu {
namespace {

constexpr int kRounds = 101;  // the broker's own choice for its files
// 64 bytes is SHA-512's full output.
constexpr int kHashBytes = 64;

}  // namespace

QByteArray BrokerPasswordLine(const QString& user, const QString& password) {
  std::array<quint32, 3> words{};  // a 12-byte salt
  QRandomGenerator::system()->fillRange(words.data(), static_cast<qsizetype>(words.size()));
  // The three words give 12 salt bytes in memory order. In base64 these become 16 characters with
  // no padding.
  const QByteArray salt(reinterpret_cast<const char*>(words.data()), static_cast<qsizetype>(sizeof words));
  const QByteArray hash = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha512, password.toUtf8(),
                                                             salt, kRounds, kHashBytes);
  // The 64-byte hash becomes 88 base64 characters, and the rounds are written in decimal.
  return user.toUtf8() + ":$7$" + QByteArray::number(kRounds) + '$' + salt.toBase64() + '$' +
         hash.toBase64() + '\n';
}

}  // namespace tavu
