// The [Table] section: where this Tavu joins a table and as whom. The password is never
// among them; it lives in the desktop's keychain when the user asks for that.
#pragma once

#include <QString>

class QSettings;

namespace tavu {

struct TableSettings {
  QString server;
  int port = 8883;
  bool tls = true;
  QString user;
  QString table;
  QString name;
  bool gameMaster = false;
  bool joinAtStart = false;
  bool keepPassword = false;

  // Enough to try a join: a server, a table and a name.
  bool Complete() const {
    return !server.trimmed().isEmpty() && !table.trimmed().isEmpty() && !name.isEmpty();
  }
};

TableSettings ReadTableSettings(QSettings& store);
void WriteTableSettings(QSettings& store, const TableSettings& settings);
// TLS is on by default for any server but this computer's own.
bool TlsByDefault(const QString& server);

}  // namespace tavu
