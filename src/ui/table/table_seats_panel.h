// The hosted table's seats in the Table window: the game master adds a seat by name and
// each seat gets its own login, shown in its own invitation line. The seats, with the
// game master's Secret rolls switch, are kept in an owner-only file across restarts.
#pragma once

#include <QWidget>

#include "ui/table/seat_book_file.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace tavu {

class Session;
class TableHost;
class TableSeat;

class TTableSeatsPanel : public QWidget {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TTableSeatsPanel)

 public:
  // `seat` and `host` outlive the panel; the seats are read from beside `settingsFile`.
  TTableSeatsPanel(Session& session, TableSeat& seat, TableHost& host, const QString& settingsFile,
                   QWidget* parent = nullptr);

  const SeatBook& Book() const { return file_.Book(); }
  // Hosting has begun: the roster goes to the table and the Secret switch comes back.
  void Hosting(const QString& gameMasterName, const QString& table);
  void Stopped();
  // The chosen seat's invitation, or none.
  QString Invitation() const;

 public slots:
  void AddSeatButtonClick();
  void RemoveSeatButtonClick();

 signals:
  void InvitationChanged();
  void Problem(const QString& problem);

 private:
  void Changed(const SeatBook& book);
  void ShowSeats();

  Session& session_;
  TableSeat& seat_;
  TableHost& host_;
  SeatBookFile file_;
  QString gameMasterName_;
  QString table_;
  bool hosting_ = false;
  QLineEdit* SeatNameEdit = nullptr;
  QPushButton* AddSeatButton = nullptr;
  QListWidget* SeatsList = nullptr;
  QPushButton* RemoveSeatButton = nullptr;
};

}  // namespace tavu
