/*
 * Seats this player at a shared table: the player's own rolls go out as rows on the seat's own
 * topic, and arriving messages are judged by an inbox and added to the session's roll log. Join
 * first calls Leave, then makes a new inbox, starts row numbers from the clock and starts the
 * connection. Each state report from the connection passes through ConnectionChanged, which sets
 * the status text and the table's mark. On each change to Online, Greet publishes the roster, a
 * hello and a random probe. Two single-shot timers settle the probe and pace roster replies. The
 * destructor unhooks the roll log and clears the table's game master flag and mark.
 */
#include "ui/table/table_seat.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <cstdlib>

#include "core/table/table_record.h"
#include "core/table/table_row_json.h"
#include "core/table/table_topic.h"
#include "core/text_ids.h"
#include "core/tool_table.h"
#include "textlib/text_format.h"
#include "textlib/text_source.h"
#include "ui/shell/session.h"
#include "ui/shell/text_adapter.h"
#include "ui/table/table_settings.h"

namespace tavu {
namespace {

// A steady clock for the flood gate: the monotonic clock's milliseconds.
std::int64_t SteadyMs() {
  // A fresh timer's start read as milliseconds since the monotonic clock's reference, so values
  // from separate calls can be compared.
  QElapsedTimer timer;
  timer.start();
  return timer.msecsSinceReference();
}

// The sender's clock is believed within this much of our own.
constexpr qint64 kBelievedClockMs = 60'000;
// A probe allowed through comes back well within this.
constexpr int kProbeWaitMs = 3000;
// Hellos that arrive while this timer runs do not restart it, so several within 200 ms get a
// single roster publication.
constexpr int kRosterPaceMs = 200;

QByteArray Bytes(const std::string& text) { return QByteArray::fromStdString(text); }

// A probe no one could foresee, so that no one can send it back for us.
QByteArray NewProbe() {
  // Four random 32-bit words make 16 bytes, which become 32 hex characters.
  std::array<quint32, 4> words{};
  QRandomGenerator::system()->fillRange(words.data(), static_cast<qsizetype>(words.size()));
  return QByteArray(reinterpret_cast<const char*>(words.data()), static_cast<qsizetype>(sizeof words))
      .toHex();
}

// The time a peer's row shows: the sender's own when it lies within a minute of its
// arrival, else the arrival's, so no sender can place a row in another hour.
std::string ShownTimeOf(const std::string& utc) {
  const QDateTime now = QDateTime::currentDateTimeUtc();
  QDateTime when = QDateTime::fromString(QString::fromStdString(utc), Qt::ISODateWithMs);
  // A sender clock 90 s ahead is replaced by the arrival time, one 30 s ahead is kept; an
  // unreadable time also becomes the arrival time.
  if (!when.isValid() || std::abs(when.msecsTo(now)) > kBelievedClockMs) when = now;
  // Shown in local time to the second; the milliseconds are dropped.
  return when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString();
}

// One id per settings folder, table and name: the broker knows us again after a restart.
QString ClientIdOf(const QString& settingsFile, const TableSettings& settings) {
  // The newlines keep fields apart, so table "ab" with name "c" and table "a" with name "bc" give
  // different ids. The user and TLS are not part of the key.
  const QString key = settingsFile + QLatin1Char('\n') + settings.server + QLatin1Char('\n') +
                      QString::number(settings.port) + QLatin1Char('\n') + settings.table +
                      QLatin1Char('\n') + settings.name;
  // The first 16 hex characters (8 bytes) of the hash, so an id is "tavu-" plus 16 characters.
  const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
  return QStringLiteral("tavu-") + QString::fromLatin1(hash);
}

}  // namespace

TableSeat::TableSeat(Session& session, QString settingsFile, QObject* parent)
    : QObject(parent), session_(session), settingsFile_(std::move(settingsFile)) {
  // The destructor clears this hook, since it holds a pointer to this seat.
  session_.RollLog().ownRowAdded = [this](Tool tool, const RollRecord& record) { OwnRow(tool, record); };
  connect(&connection_, &TableConnection::MessageArrived, this, &TableSeat::Arrived);
  connect(&connection_, &TableConnection::StateChanged, this, &TableSeat::ConnectionChanged);
  probeWait_.setSingleShot(true);
  probeWait_.setInterval(kProbeWaitMs);
  connect(&probeWait_, &QTimer::timeout, this, [this] {
    probeSettled_ = true;
    emit Changed();
  });
  rosterPace_.setSingleShot(true);
  rosterPace_.setInterval(kRosterPaceMs);
  connect(&rosterPace_, &QTimer::timeout, this, &TableSeat::PublishRoster);
  // Retained messages the connection drops are counted as refused, but only while joined.
  connect(&connection_, &TableConnection::RetainedDropped, this, [this] {
    if (!inbox_) return;
    inbox_->Refuse(Rejection::Retained);
    emit Changed();
  });
  // Sets the status and the away mark while still off.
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
  // Leaving first gives a rejoin a new inbox and a cleared probe state; a bad table name then
  // leaves the seat off.
  Leave();
  if (!IsTableTopicName(settings.table.trimmed().toStdString())) {
    // With the connection off, ConnectionChanged has no hint, so this refusal becomes the status
    // text.
    refusal_ = Text(session_.Texts(), text::kTableBadTableName);
    ConnectionChanged();
    return false;
  }
  name_ = settings.name;
  table_ = settings.table.trimmed();
  server_ = settings.server.trimmed();
  port_ = settings.port;
  login_ = settings.user.toStdString();
  inbox_ = std::make_unique<TableInbox>(name_.toStdString(), login_);
  // Row numbers go on counting up across restarts: they start from the clock.
  nextSeq_ = static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
  // Empties the tally so dice counted before joining do not ride on the first row.
  session_.Tally().Take();
  session_.Table().SetGameMaster(settings.gameMaster);
  TableAddress address{
      server_, port_, settings.tls, settings.user, password, table_, ClientIdOf(settingsFile_, settings)};
  // The result only says whether an attempt began; how it goes comes later through StateChanged.
  const bool started = connection_.Join(address);
  ConnectionChanged();
  return started;
}

void TableSeat::Leave() {
  refusal_.clear();
  probeWait_.stop();
  probeSettled_ = false;
  probeEchoed_ = false;
  connection_.Leave();
  inbox_.reset();
  session_.Table().SetGameMaster(false);
  ConnectionChanged();
}

RejectionCounts TableSeat::Dropped() const { return inbox_ ? inbox_->Dropped() : RejectionCounts{}; }

void TableSeat::OwnRow(Tool tool, const RollRecord& record) {
  // The tally is emptied even when nothing is sent, so the dice of an opening roll or a roll made
  // while not joined never reach a later row.
  std::vector<int> dice = session_.Tally().Take();
  // The roll a tool window makes as it opens is the player's own business.
  if (!inbox_ || session_.RollLog().Opening()) return;
  // The row's time is the UTC time with milliseconds, and its tool kind is looked up by the tool's
  // enum value.
  const RowStamp stamp{name_.toStdString(),
                       nextSeq_++,
                       QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString(),
                       std::string(kTableToolKinds[static_cast<std::size_t>(tool)]),
                       std::move(dice),
                       session_.Table().Secret()};
  connection_.Publish(Bytes(SeatTopic(table_.toStdString(), login_, name_.toStdString())),
                      Bytes(WriteTableRow(TableRowOf(record, stamp), kTableWireVersion2)));
}

void TableSeat::Arrived(const QByteArray& topic, const QByteArray& message) {
  Take(topic, message, SteadyMs());
}

// Feeds a message as if it came on the table's rows topic, at a time the caller picks.
void TableSeat::Take(const QByteArray& message, std::int64_t nowMs) {
  Take(Bytes(RowsTopic(table_.toStdString())), message, nowMs);
}

void TableSeat::Take(const QByteArray& topic, const QByteArray& message, std::int64_t nowMs) {
  if (!inbox_) return;
  const TableTopic where = ParseTableTopic(table_.toStdString(), topic.toStdString());
  if (where.kind == TopicKind::Probe) {
    // Only this seat's current probe counts; any other probe is ignored.
    if (message == probe_) {
      probeEchoed_ = true;
      emit Changed();
    }
    return;
  }
  const std::optional<TakenMessage> taken = inbox_->TakeFrom(
      where, std::string_view(message.constData(), static_cast<std::size_t>(message.size())), nowMs);
  // The inbox refused the message and counted it; Changed lets the window show the new counts.
  if (!taken) {
    emit Changed();
    return;
  }
  switch (taken->kind) {
    case MessageKind::Row:
      // Rows that came on any topic other than the shared rows topic count as checked; only rows
      // from the rows topic that the inbox did not check are marked.
      ShowPeerRow(taken->row, taken->checked || where.kind != TopicKind::Rows);
      break;
    case MessageKind::Hello:
      // Only a seat holding its own roster answers hellos, after the pacing delay.
      if (ownRoster_ && !rosterPace_.isActive()) rosterPace_.start();
      break;
    case MessageKind::Roster:
      emit Changed();
      break;
  }
}

// A version-1 row's name is its sender's word only, and says so.
void TableSeat::ShowPeerRow(const TableRow& row, bool checked) {
  // Without a log model the row is not shown; the inbox has still taken it.
  if (session_.RollLog().Model() == nullptr) return;
  std::string caption = row.tool;
  // The caption stays the raw tool string unless it matches a known kind, which gives that tool's
  // caption text.
  for (std::size_t i = 0; i < kTableToolKinds.size(); ++i)
    if (kTableToolKinds[i] == row.tool) caption = session_.Texts().Text(kTools[i].captionText);
  const PeerRowTexts texts{caption, ShownTimeOf(row.time), session_.Texts().Text(text::kTableSecretRow),
                           session_.Texts().Text(text::kByHandMark)};
  RollRecord record = RecordOfTableRow(row, texts);
  if (!checked) record.who = FormatText(session_.Texts().Text(text::kTableUncheckedName), {record.who});
  session_.RollLog().Model()->AddRecord(record);
}

void TableSeat::SetRoster(const TableRoster& roster) {
  // Publishing goes out at once, and only while joined, since PublishRoster needs an inbox.
  ownRoster_ = roster;
  PublishRoster();
}

void TableSeat::PublishRoster() {
  if (ownRoster_ && inbox_)
    connection_.PublishOnce(Bytes(GameMasterTopic(table_.toStdString())),
                            Bytes(WriteRosterMessage(*ownRoster_)));
}

// At each arrival at the table: the game master's roster goes out, a player asks for it,
// and a probe tells whether the server holds each seat to its own topic.
void TableSeat::Greet() {
  const std::string table = table_.toStdString();
  PublishRoster();
  connection_.PublishOnce(Bytes(SeatTopic(table, login_, name_.toStdString())), Bytes(WriteHelloMessage()));
  probe_ = NewProbe();
  probeEchoed_ = false;
  probeSettled_ = false;
  connection_.PublishOnce(Bytes(ProbeTopic(table)), probe_);
  probeWait_.start();
}

bool TableSeat::NamesVouched() const {
  // True only once a roster has come, the probe wait has ended and the probe never came back; an
  // echo arriving even after the wait makes it false until the next Greet.
  return inbox_ && inbox_->Roster().has_value() && probeSettled_ && !probeEchoed_;
}

QString TableSeat::UnreachableReason() const {
  const TextSource& texts = session_.Texts();
  const std::string problem = connection_.Problem().toStdString();
  // Only a TLS failure and the remaining cases show the connection's own problem text.
  switch (connection_.Why()) {
    case TableConnection::Failure::PortRefused:
      return Text(session_.Texts(), text::kTableReasonPortRefused);
    case TableConnection::Failure::NoAnswer:
      return Text(session_.Texts(), text::kTableReasonNoAnswer);
    case TableConnection::Failure::Tls:
      return Format(texts, text::kTableReasonTls, {problem});
    case TableConnection::Failure::ClosedEarly:
      return Text(session_.Texts(), text::kTableReasonClosedEarly);
    default:
      return Format(texts, text::kTableReasonOther, {problem});
  }
}

void TableSeat::ConnectionChanged() {
  const TextSource& texts = session_.Texts();
  const std::string where = server_.toStdString();
  const std::string problem = connection_.Problem().toStdString();
  // Off and Refused keep this away mark.
  TableLink::Mark mark = TableLink::Mark::Away;
  QString hint;
  switch (connection_.CurrentState()) {
    case TableConnection::State::Off:
      break;
    case TableConnection::State::Refused:
      // Not at the table, and the dot's hint says why.
      if (connection_.Why() == TableConnection::Failure::SubscriptionRefused)
        hint = Format(texts, text::kTableSubscriptionRefused, {table_.toStdString()});
      else if (connection_.Why() == TableConnection::Failure::PublicationRefused)
        hint = Format(texts, text::kTablePublicationRefused, {problem});
      else
        hint = Format(texts, text::kTableStatusRefused, {problem});
      break;
    case TableConnection::State::Connecting:
      mark = TableLink::Mark::Connecting;
      hint = Format(texts, text::kTableStatusConnecting, {where, std::int64_t{port_}});
      break;
    case TableConnection::State::Online:
      // Compared with the previous state, which is updated only after the switch, so Greet runs
      // once per arrival rather than at each repeated Online report.
      if (state_ != TableConnection::State::Online) Greet();
      mark = TableLink::Mark::Online;
      hint = Format(texts, text::kTableStatusOnline, {table_.toStdString(), where, std::int64_t{port_}});
      break;
    case TableConnection::State::Retrying:
      mark = TableLink::Mark::Offline;
      hint = Format(texts, text::kTableStatusRetrying, {problem});
      break;
    case TableConnection::State::Unreachable:
      mark = TableLink::Mark::Offline;
      hint = Format(texts, text::kTableStatusUnreachable,
                    {where, std::int64_t{port_}, UnreachableReason().toStdString()});
      break;
  }
  state_ = connection_.CurrentState();
  // The status prefers the hint, then a refusal from Join, then the plain off text.
  status_ = !hint.isEmpty()
                ? hint
                : (!refusal_.isEmpty() ? refusal_ : Text(session_.Texts(), text::kTableStatusOff));
  session_.Table().SetMark(mark, hint);
  emit Changed();
}

}  // namespace tavu
