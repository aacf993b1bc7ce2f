/*
 * Lets the game master keep a list of seats for the hosted table and turns the chosen seat into an
 * invitation line. Each seat gets a login from the book and a fresh password. Every edit goes
 * through Changed: the book is saved to the seat file first and adopted in memory only after that
 * succeeds. While hosting, it is also reloaded into the host and published as the roster through
 * the seat. ShowSeats rebuilds the list after each change and ties the buttons' enabled state to
 * whether the file is writable. The hosting flag, set by Hosting and cleared by Stopped, gates
 * invitations, roster publishing and following the table's Secret switch.
 */
#include "ui/table/table_seats_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSysInfo>

#include "core/text_ids.h"
#include "textlib/text_format.h"
#include "textlib/text_source.h"
#include "ui/shell/session.h"
#include "ui/shell/text_adapter.h"
#include "ui/table/table_host.h"
#include "ui/table/table_seat.h"
#include "ui/widgets/named.h"
#include "ui/widgets/plain_text.h"
#include "ui/widgets/text_button.h"

namespace tavu {

TTableSeatsPanel::TTableSeatsPanel(Session& session, TableSeat& seat, TableHost& host,
                                   const QString& settingsFile, QWidget* parent)
    : QWidget(parent), session_(session), seat_(seat), host_(host), file_(settingsFile) {
  setObjectName(QStringLiteral("TableSeatsPanel"));
  SeatNameEdit = Named(new QLineEdit(this), "SeatNameEdit");
  // setMaxLength counts characters, not bytes, so this only caps typing; AddSeatButtonClick still
  // asks the book's MayAdd before a name is taken.
  SeatNameEdit->setMaxLength(static_cast<int>(kMaxTableNameBytes));
  AddSeatButton = MakeTextButton(this, "AddSeatButton", Text(session_.Texts(), text::kTableAddSeat));
  SeatsList = Named(new QListWidget(this), "SeatsList");
  SeatsList->setAccessibleName(Text(session_.Texts(), text::kTableSeatsSection));
  // About six text lines tall before the list scrolls.
  SeatsList->setMaximumHeight(SeatsList->fontMetrics().height() * 6);
  RemoveSeatButton = MakeTextButton(this, "RemoveSeatButton", Text(session_.Texts(), text::kTableRemoveSeat));
  auto* caption = new QLabel(Text(session_.Texts(), text::kTableSeatNameLabel), this);
  caption->setBuddy(SeatNameEdit);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(caption, 0, 0);
  grid->addWidget(SeatNameEdit, 0, 1);
  grid->addWidget(AddSeatButton, 0, 2);
  grid->addWidget(SeatsList, 1, 0, 1, 2);
  grid->addWidget(RemoveSeatButton, 1, 2, Qt::AlignTop);
  connect(AddSeatButton, &QPushButton::clicked, this, &TTableSeatsPanel::AddSeatButtonClick);
  connect(SeatNameEdit, &QLineEdit::returnPressed, this, &TTableSeatsPanel::AddSeatButtonClick);
  connect(RemoveSeatButton, &QPushButton::clicked, this, &TTableSeatsPanel::RemoveSeatButtonClick);
  // Remove stays off without a chosen row or a writable file; the invitation follows the chosen
  // row, so listeners are told on every change of row.
  connect(SeatsList, &QListWidget::currentRowChanged, this, [this] {
    RemoveSeatButton->setEnabled(SeatsList->currentRow() >= 0 && file_.Writable());
    emit InvitationChanged();
  });
  // Only followed while hosting, and a switch that already matches the book causes no save.
  connect(&session_.Table(), &TableLink::SecretChanged, this, [this](bool on) {
    if (!hosting_ || file_.Book().secret == on) return;
    SeatBook book = file_.Book();
    book.secret = on;
    Changed(book);
  });
  // Loaded before ShowSeats, so the list starts with the seats the file holds.
  file_.Load();
  ShowSeats();
}

void TTableSeatsPanel::Hosting(const QString& gameMasterName, const QString& table) {
  hosting_ = true;
  gameMasterName_ = gameMasterName;
  table_ = table;
  // An unwritable file is reported but does not stop hosting: the roster is still published from
  // the book as loaded.
  if (!file_.Writable())
    emit Problem(QString::fromStdString(
        FormatText(session_.Texts().Text(text::kTableSeatsUnreadable), {file_.Path().toStdString()})));
  seat_.SetRoster(file_.Book().RosterOf(gameMasterName.toStdString()));
  session_.Table().SetSecret(file_.Book().secret);
  ShowSeats();
}

void TTableSeatsPanel::Stopped() {
  hosting_ = false;
  ShowSeats();
}

QString TTableSeatsPanel::Invitation() const {
  const int row = SeatsList->currentRow();
  // Empty when not hosting or when no seat is chosen; the bounds check also covers a list that is
  // out of step with the book.
  if (!hosting_ || row < 0 || row >= static_cast<int>(file_.Book().seats.size())) return {};
  const BookSeat& seat = file_.Book().seats[static_cast<std::size_t>(row)];
  // The inner line carries this computer's host name, the host's port, the seat's login and
  // password and the table's name; the outer text puts the seat's name in front of it.
  const std::string line = FormatText(session_.Texts().Text(text::kTableInvitation),
                                      {QSysInfo::machineHostName().toStdString(), std::int64_t{host_.Port()},
                                       seat.login, seat.password, table_.toStdString()});
  return NeutralisedText(QString::fromStdString(
      FormatText(session_.Texts().Text(text::kTableSeatInvitation), {seat.name, line})));
}

void TTableSeatsPanel::AddSeatButtonClick() {
  // Surrounding spaces are dropped; whether an empty or repeated name is refused rests on MayAdd.
  const std::string name = SeatNameEdit->text().trimmed().toStdString();
  if (!file_.Writable() || !file_.Book().MayAdd(name, gameMasterName_.toStdString())) {
    emit Problem(Text(session_.Texts(), text::kTableBadSeatName));
    return;
  }
  SeatBook book = file_.Book();
  // The edit is made on a copy, so a failed save leaves the book in memory as it was.
  book.seats.push_back({name, book.NextLogin(), NewTablePassword().toStdString()});
  SeatNameEdit->clear();
  Changed(book);
  // Selects the newly added last row, so its invitation is offered at once.
  SeatsList->setCurrentRow(SeatsList->count() - 1);
}

void TTableSeatsPanel::RemoveSeatButtonClick() {
  const int row = SeatsList->currentRow();
  if (!file_.Writable() || row < 0 || row >= static_cast<int>(file_.Book().seats.size())) return;
  SeatBook book = file_.Book();
  book.seats.erase(book.seats.begin() + row);
  Changed(book);
}

// Kept first, then handed to the broker and the table: a seat the file lacks would be
// gone at the next start.
void TTableSeatsPanel::Changed(const SeatBook& book) {
  // On a failed save the book and the list keep their old state and only the problem is shown.
  QString problem;
  if (!file_.Save(book, problem)) {
    emit Problem(Format(session_.Texts(), text::kTableSeatsNotKept,
                        {file_.Path().toStdString(), problem.toStdString()}));
    return;
  }
  file_.Book() = book;
  // Host and roster are updated only while hosting; Hosting publishes the roster from the saved
  // book later.
  if (hosting_) {
    host_.Reload(book);
    seat_.SetRoster(book.RosterOf(gameMasterName_.toStdString()));
  }
  ShowSeats();
}

void TTableSeatsPanel::ShowSeats() {
  // The chosen row is kept by index and clamped to the new last row: removing the last of three
  // seats with row 2 chosen leaves row 1 chosen, and an empty list leaves no row chosen.
  const int row = SeatsList->currentRow();
  SeatsList->clear();
  for (const BookSeat& seat : file_.Book().seats)
    SeatsList->addItem(NeutralisedText(QString::fromStdString(seat.name)));
  SeatsList->setCurrentRow(std::min(row, SeatsList->count() - 1));
  AddSeatButton->setEnabled(file_.Writable());
  SeatNameEdit->setEnabled(file_.Writable());
  RemoveSeatButton->setEnabled(SeatsList->currentRow() >= 0 && file_.Writable());
  emit InvitationChanged();
}

}  // namespace tavu
