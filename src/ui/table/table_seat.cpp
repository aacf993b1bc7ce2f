#include "ui/table/table_seat.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <cstdlib>

#include "core/table/table_record.h"
#include "core/table/table_row_json.h"
#include "core/text_ids.h"
#include "core/tool_table.h"
#include "textlib/text_format.h"
#include "textlib/text_source.h"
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

// The sender's clock is believed within this much of our own.
constexpr qint64 kBelievedClockMs = 60'000;

// The time a peer's row shows: the sender's own when it lies within a minute of its
// arrival, else the arrival's, so no sender can place a row in another hour.
std::string ShownTimeOf(const std::string& utc) {
  const QDateTime now = QDateTime::currentDateTimeUtc();
  QDateTime when = QDateTime::fromString(QString::fromStdString(utc), Qt::ISODateWithMs);
  if (!when.isValid() || std::abs(when.msecsTo(now)) > kBelievedClockMs) when = now;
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
  connect(&connection_, &TableConnection::RetainedDropped, this, [this] {
    if (!inbox_) return;
    inbox_->Refuse(Rejection::Retained);
    emit Changed();
  });
  ConnectionChanged();
}

TableSeat::~TableSeat() {
  // The connection reports its end as it goes, when this seat's texts are gone already.
  connection_.disconnect(this);
  session_.RollLog().ownRowAdded = nullptr;
  session_.Table().SetGameMaster(false);
  session_.Table().SetMark(TableLink::Mark::Away, {});
}

bool TableSeat::Join(const TableSettings& settings, const QString& password) {
  Leave();
  if (!IsTableTopicName(settings.table.trimmed().toStdString())) {
    refusal_ = Text(text::kTableBadTableName);
    ConnectionChanged();
    return false;
  }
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
  refusal_.clear();
  connection_.Leave();
  inbox_.reset();
  session_.Table().SetGameMaster(false);
  ConnectionChanged();
}

RejectionCounts TableSeat::Dropped() const { return inbox_ ? inbox_->Dropped() : RejectionCounts{}; }

void TableSeat::OwnRow(Tool tool, const RollRecord& record) {
  std::vector<int> dice = session_.Tally().Take();
  // The roll a tool window makes as it opens is the player's own business.
  if (!inbox_ || session_.RollLog().Opening()) return;
  const RowStamp stamp{name_.toStdString(),
                       nextSeq_++,
                       QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString(),
                       std::string(kTableToolKinds[static_cast<std::size_t>(tool)]),
                       std::move(dice),
                       session_.Table().Secret()};
  connection_.Publish(QByteArray::fromStdString(WriteTableRow(TableRowOf(record, stamp))));
}

void TableSeat::Arrived(const QByteArray& message) { Take(message, SteadyMs()); }

void TableSeat::Take(const QByteArray& message, std::int64_t nowMs) {
  if (!inbox_) return;
  const std::optional<TableRow> row =
      inbox_->Take(std::string_view(message.constData(), static_cast<std::size_t>(message.size())), nowMs);
  if (row && session_.RollLog().Model() != nullptr) {
    std::string caption = row->tool;
    for (std::size_t i = 0; i < kTableToolKinds.size(); ++i)
      if (kTableToolKinds[i] == row->tool) caption = session_.Texts().Text(kTools[i].captionText);
    const PeerRowTexts texts{caption, ShownTimeOf(row->time), session_.Texts().Text(text::kTableSecretRow),
                             session_.Texts().Text(text::kByHandMark)};
    session_.RollLog().Model()->AddRecord(RecordOfTableRow(*row, texts));
  }
  if (!row) emit Changed();
}

QString TableSeat::Text(int number) const { return QString::fromStdString(session_.Texts().Text(number)); }

QString TableSeat::UnreachableReason() const {
  const TextSource& texts = session_.Texts();
  const std::string problem = connection_.Problem().toStdString();
  switch (connection_.Why()) {
    case TableConnection::Failure::PortRefused:
      return Text(text::kTableReasonPortRefused);
    case TableConnection::Failure::NoAnswer:
      return Text(text::kTableReasonNoAnswer);
    case TableConnection::Failure::Tls:
      return QString::fromStdString(FormatText(texts.Text(text::kTableReasonTls), {problem}));
    case TableConnection::Failure::ClosedEarly:
      return Text(text::kTableReasonClosedEarly);
    default:
      return QString::fromStdString(FormatText(texts.Text(text::kTableReasonOther), {problem}));
  }
}

void TableSeat::ConnectionChanged() {
  const TextSource& texts = session_.Texts();
  const std::string where = server_.toStdString();
  const std::string problem = connection_.Problem().toStdString();
  const auto formatted = [&texts](int number, std::initializer_list<FormatArg> args) {
    return QString::fromStdString(FormatText(texts.Text(number), args));
  };
  TableLink::Mark mark = TableLink::Mark::Away;
  QString hint;
  switch (connection_.CurrentState()) {
    case TableConnection::State::Off:
      break;
    case TableConnection::State::Refused:
      // Not at the table, and the dot's hint says why.
      if (connection_.Why() == TableConnection::Failure::SubscriptionRefused)
        hint = formatted(text::kTableSubscriptionRefused, {table_.toStdString()});
      else if (connection_.Why() == TableConnection::Failure::PublicationRefused)
        hint = formatted(text::kTablePublicationRefused, {problem});
      else
        hint = formatted(text::kTableStatusRefused, {problem});
      break;
    case TableConnection::State::Connecting:
      mark = TableLink::Mark::Connecting;
      hint = formatted(text::kTableStatusConnecting, {where, std::int64_t{port_}});
      break;
    case TableConnection::State::Online:
      mark = TableLink::Mark::Online;
      hint = formatted(text::kTableStatusOnline, {table_.toStdString(), where, std::int64_t{port_}});
      break;
    case TableConnection::State::Retrying:
      mark = TableLink::Mark::Offline;
      hint = formatted(text::kTableStatusRetrying, {problem});
      break;
    case TableConnection::State::Unreachable:
      mark = TableLink::Mark::Offline;
      hint = formatted(text::kTableStatusUnreachable,
                       {where, std::int64_t{port_}, UnreachableReason().toStdString()});
      break;
  }
  status_ = !hint.isEmpty() ? hint : (!refusal_.isEmpty() ? refusal_ : Text(text::kTableStatusOff));
  session_.Table().SetMark(mark, hint);
  emit Changed();
}

}  // namespace tavu
