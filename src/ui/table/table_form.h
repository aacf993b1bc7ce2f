// The Table window: join a shared table (server, port, TLS, user, password, table, your
// name, game master), host one on this computer, and see the connection, the messages
// dropped and, for the game master, the secret switch.
#pragma once

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tavu {

class Session;
class TableHost;
class TableSeat;
class TTableSeatsPanel;
struct TableSettings;

class TTableForm : public QWidget {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TTableForm)

 public:
  // `seat` and `host` outlive the window.
  TTableForm(Session& session, TableSeat& seat, TableHost& host, QWidget* parent = nullptr);

  // Joins at start when the settings ask for it (the password asked for when needed).
  void JoinAtStart();

 public slots:
  void JoinButtonClick();
  void LeaveButtonClick();
  void HostButtonClick();
  void StopHostingButtonClick();
  void CopyInvitationButtonClick();
  void ServerEditChange(const QString& text);

 private:
  void CreateJoinGroup();
  void CreateHostGroup();
  void CreateStatusRow();
  void LoadSettings();
  TableSettings FieldSettings() const;
  void StoreSettings(const TableSettings& settings);
  // Joins with the password given, or finds one (the field, the keychain, a question).
  void JoinWith(const TableSettings& settings);
  void JoinNow(const TableSettings& settings, const QString& password);
  QString AskPassword(const TableSettings& settings);
  void ShowSeat();
  void ShowProblem(const QString& problem);

  Session& session_;
  TableSeat& seat_;
  TableHost& host_;
  QGroupBox* JoinGroupBox = nullptr;
  QLineEdit* ServerEdit = nullptr;
  QSpinBox* PortSpinBox = nullptr;
  QCheckBox* TlsCheckBox = nullptr;
  QLineEdit* UserEdit = nullptr;
  QLineEdit* PasswordEdit = nullptr;
  QCheckBox* KeepPasswordCheckBox = nullptr;
  QLineEdit* TableNameEdit = nullptr;
  QLineEdit* YourNameEdit = nullptr;
  QCheckBox* GameMasterCheckBox = nullptr;
  QCheckBox* JoinAtStartCheckBox = nullptr;
  QPushButton* JoinButton = nullptr;
  QPushButton* LeaveButton = nullptr;
  QLabel* StatusLabel = nullptr;
  QLabel* DroppedLabel = nullptr;
  QLabel* NamesLabel = nullptr;
  QCheckBox* SecretCheckBox = nullptr;
  QGroupBox* HostGroupBox = nullptr;
  QSpinBox* HostPortSpinBox = nullptr;
  QPushButton* HostButton = nullptr;
  QPushButton* StopHostingButton = nullptr;
  QLabel* HostingLabel = nullptr;
  QLabel* InvitationLabel = nullptr;
  QPushButton* CopyInvitationButton = nullptr;
  TTableSeatsPanel* seats_ = nullptr;
  bool tlsTouched_ = false;  // the user chose TLS themselves: the server no longer decides
};

}  // namespace tavu
