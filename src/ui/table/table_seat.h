// This Tavu's seat at a shared table: sends each row of its own roll log, takes the
// rows of the others into the log (through the inbox's checks), and shows the
// connection on the toolbar's mark through the session.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/table/table_inbox.h"
#include "core/tool_table.h"
#include "ui/table/table_connection.h"

namespace tavu {

class Session;
struct RollRecord;
struct TableSettings;

class TableSeat : public QObject {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TableSeat)

 public:
  // Watches the session's roll log from now on; `settingsFile` tells this Tavu's
  // settings folder apart from another's, for the broker's client id.
  TableSeat(Session& session, QString settingsFile, QObject* parent = nullptr);
  ~TableSeat() override;

  // Joins the table the settings name, with this password (empty for none); a table's
  // name that would reach other tables is refused, and said so in Status().
  bool Join(const TableSettings& settings, const QString& password);
  void Leave();
  bool Seated() const { return inbox_ != nullptr; }
  // Takes a message from the table arriving at `nowMs` of the steady clock: a peer's row
  // that passes the inbox goes into the log.
  void Take(const QByteArray& message, std::int64_t nowMs);
  void Take(const QByteArray& topic, const QByteArray& message, std::int64_t nowMs);
  // The game master's roster, published now and to every seat that greets the table.
  void SetRoster(const TableRoster& roster);
  // Whether the names of the seats are checked by the server: a roster has come from the
  // game master's topic, and a probe on a topic no one may publish did not come back.
  bool NamesVouched() const;

  const TableConnection& Connection() const { return connection_; }
  // The connection in words: where we sit, or why not, with the reason.
  QString Status() const { return status_; }
  RejectionCounts Dropped() const;
  QString Name() const { return name_; }
  QString TableName() const { return table_; }
  QString Server() const { return server_; }
  int Port() const { return port_; }

 signals:
  void Changed();  // the state, the counts or the seat

 private:
  void OwnRow(Tool tool, const RollRecord& record);
  void Arrived(const QByteArray& topic, const QByteArray& message);
  void Greet();
  void PublishRoster();
  void ShowPeerRow(const TableRow& row, bool checked);
  void ConnectionChanged();
  QString UnreachableReason() const;

  Session& session_;
  QString settingsFile_;
  TableConnection connection_;
  std::unique_ptr<TableInbox> inbox_;
  QString name_;
  QString table_;
  QString server_;
  int port_ = 0;
  std::uint64_t nextSeq_ = 0;
  QString status_;
  QString refusal_;                       // why the last join was refused before any connection
  std::string login_;                     // this Tavu's login, for its seat's topic
  std::optional<TableRoster> ownRoster_;  // the game master's, to publish
  QByteArray probe_;                      // the probe sent at the last connection
  bool probeEchoed_ = false;              // it came back: anyone may publish anywhere
  bool probeSettled_ = false;             // long enough has passed for it to come back
  QTimer probeWait_;
  QTimer rosterPace_;  // answers greetings that come together with one roster
  TableConnection::State state_ = TableConnection::State::Off;  // as last shown
};

}  // namespace tavu
