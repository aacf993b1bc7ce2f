/*
 * Reads and writes the table settings in a QSettings store through the shared setting helpers,
 * keeping each switch as 1 or 0, and decides whether TLS should be on by default for a server.
 */
#include "ui/table/table_settings.h"

#include <QSettings>

#include "ui/shell/settings_store.h"

namespace tavu {

TableSettings ReadTableSettings(QSettings& store) {
  TableSettings settings;
  settings.server = ReadTextSetting(store, Setting::TableServer, QString());
  // The struct's 8883 is replaced by whatever ReadSetting gives for the port.
  settings.port = ReadSetting(store, Setting::TablePort);
  // Any nonzero stored value reads as on.
  settings.tls = ReadSetting(store, Setting::TableTls) != 0;
  settings.user = ReadTextSetting(store, Setting::TableUser, QString());
  settings.table = ReadTextSetting(store, Setting::TableName, QString());
  settings.name = ReadTextSetting(store, Setting::TablePlayerName, QString());
  settings.gameMaster = ReadSetting(store, Setting::TableGameMaster) != 0;
  settings.joinAtStart = ReadSetting(store, Setting::TableJoinAtStart) != 0;
  settings.keepPassword = ReadSetting(store, Setting::TableKeepPassword) != 0;
  return settings;
}

// Every field is written, so a read after a write gives back the same settings.
void WriteTableSettings(QSettings& store, const TableSettings& settings) {
  WriteTextSetting(store, Setting::TableServer, settings.server);
  WriteSetting(store, Setting::TablePort, settings.port);
  WriteSetting(store, Setting::TableTls, settings.tls ? 1 : 0);
  WriteTextSetting(store, Setting::TableUser, settings.user);
  WriteTextSetting(store, Setting::TableName, settings.table);
  WriteTextSetting(store, Setting::TablePlayerName, settings.name);
  WriteSetting(store, Setting::TableGameMaster, settings.gameMaster ? 1 : 0);
  WriteSetting(store, Setting::TableJoinAtStart, settings.joinAtStart ? 1 : 0);
  WriteSetting(store, Setting::TableKeepPassword, settings.keepPassword ? 1 : 0);
}

bool TlsByDefault(const QString& server) {
  const QString host = server.trimmed().toLower();
  const bool loopback = host == QStringLiteral("localhost") || host == QStringLiteral("::1") ||
                        host == QStringLiteral("[::1]") || host.startsWith(QStringLiteral("127."));
  return !loopback;
}

}  // namespace tavu
