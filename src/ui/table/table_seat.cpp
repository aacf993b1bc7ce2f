#include "ui/table/table_seat.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>

#include "core/table/table_record.h"
#include "core/table/table_row_json.h"
#include "core/text_ids.h"
#include "core/tool_table.h"
#include "textlib/text_format.h"
#include "textlib/text_source.h"
#include "ui/rolllog/roll_log_model.h"
#include "ui/shell/session.h"
#include "ui/table/table_settings.h"

namespace tavu {
namespace {

// A steady clock for the flood gate: the monotonic clock's milliseconds.
std::int64_t SteadyMs() {
  QElapsedTimer timer;
  timer.start();
  return timer.msecsSinceReference();
}

std::string LocalTimeOf(const std::string& utc) {
  QDateTime when = QDateTime::fromString(QString::fromStdString(utc), Qt::ISODateWithMs);
  if (!when.isValid()) when = QDateTime::currentDateTime();
  return when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString();
}

// One id per settings folder, table and name: the broker knows us again after a restart.
QString ClientIdOf(const QString& settingsFile, const TableSettings& settings) {
  const QString key = settingsFile + QLatin1Char('\n') + settings.server + QLatin1Char('\n') +
                      QString::number(settings.port) + QLatin1Char('\n') + settings.table +
                      QLatin1Char('\n') + settings.name;
  const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
  return QStringLiteral("tavu-") + QString::fromLatin1(hash);
}

}  // namespace

TableSeat::TableSeat(Session& session, QString settingsFile, QObject* parent)
    : QObject(parent), session_(session), settingsFile_(std::move(settingsFile)) {
  session_.RollLog().ownRowAdded = [this](Tool tool, const RollRecord& record) { OwnRow(tool, record); };
  connect(&connection_, &TableConnection::MessageArrived, this, &TableSeat::Arrived);
  connect(&connection_, &TableConnection::StateChanged, this, &TableSeat::ConnectionChanged);
}

TableSeat::~TableSeat() {
  session_.RollLog().ownRowAdded = nullptr;
  session_.Table().SetGameMaster(false);
  session_.Table().SetMark(TableLink::Mark::Away, {});
}

bool TableSeat::Join(const TableSettings& settings, const QString& password) {
  Leave();
  name_ = settings.name;
  table_ = settings.table.trimmed();
  server_ = settings.server.trimmed();
  port_ = settings.port;
  inbox_ = std::make_unique<TableInbox>(name_.toStdString());
  // Row numbers go on counting up across restarts: they start from the clock.
  nextSeq_ = static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
  session_.Tally().Take();
  session_.Table().SetGameMaster(settings.gameMaster);
  TableAddress address{
      server_, port_, settings.tls, settings.user, password, table_, ClientIdOf(settingsFile_, settings)};
  const bool started = connection_.Join(address);
  ConnectionChanged();
  return started;
}

void TableSeat::Leave() {
  connection_.Leave();
  inbox_.reset();
  session_.Table().SetGameMaster(false);
  ConnectionChanged();
}

RejectionCounts TableSeat::Dropped() const { return inbox_ ? inbox_->Dropped() : RejectionCounts{}; }

void TableSeat::OwnRow(Tool tool, const RollRecord& record) {
  std::vector<int> dice = session_.Tally().Take();
  if (!inbox_) return;
  const RowStamp stamp{name_.toStdString(),
                       nextSeq_++,
                       QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString(),
                       std::string(kTableToolKinds[static_cast<std::size_t>(tool)]),
                       std::move(dice),
                       session_.Table().Secret()};
  connection_.Publish(QByteArray::fromStdString(WriteTableRow(TableRowOf(record, stamp))));
}

void TableSeat::Arrived(const QByteArray& message) {
  if (!inbox_) return;
  const std::optional<TableRow> row = inbox_->Take(
      std::string_view(message.constData(), static_cast<std::size_t>(message.size())), SteadyMs());
  if (row && session_.RollLog().Model() != nullptr) {
    std::string caption = row->tool;
    for (std::size_t i = 0; i < kTableToolKinds.size(); ++i)
      if (kTableToolKinds[i] == row->tool) caption = session_.Texts().Text(kTools[i].captionText);
    const PeerRowTexts texts{caption, LocalTimeOf(row->time), session_.Texts().Text(text::kTableSecretRow)};
    session_.RollLog().Model()->AddRecord(RecordOfTableRow(*row, texts));
  }
  if (!row) emit Changed();
}

void TableSeat::ConnectionChanged() {
  const TableConnection::State state = connection_.CurrentState();
  const QString where = server_;
  QString hint;
  TableLink::Mark mark = TableLink::Mark::Away;
  switch (state) {
    case TableConnection::State::Off:
    case TableConnection::State::Refused:
      mark = TableLink::Mark::Away;
      break;
    case TableConnection::State::Connecting:
      mark = TableLink::Mark::Connecting;
      hint = QString::fromStdString(FormatText(session_.Texts().Text(text::kTableStatusConnecting),
                                               {where.toStdString(), std::int64_t{port_}}));
      break;
    case TableConnection::State::Online:
      mark = TableLink::Mark::Online;
      hint = QString::fromStdString(
          FormatText(session_.Texts().Text(text::kTableStatusOnline),
                     {table_.toStdString(), where.toStdString(), std::int64_t{port_}}));
      break;
    case TableConnection::State::Retrying:
      mark = TableLink::Mark::Offline;
      hint = QString::fromStdString(FormatText(session_.Texts().Text(text::kTableStatusRetrying),
                                               {connection_.Problem().toStdString()}));
      break;
  }
  session_.Table().SetMark(mark, hint);
  emit Changed();
}

}  // namespace tavu
