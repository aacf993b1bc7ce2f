/*
 * Builds the Table window from three parts: the join fields, the status row, and the hosting group
 * with its seats panel. It fills the join fields from the stored table settings. Joining reads the
 * fields into a TableSettings, checks and stores them, then finds a password (typed, kept in the
 * keychain, or asked for) before the seat joins. Hosting starts the local broker, rewrites the
 * fields to the settings the host joins with, and seats the user as game master. ShowSeat redraws
 * the status and enables or disables each button from the seat, the session's table link and the
 * host; it runs after each action and on their change signals.
 */
#include "ui/table/table_form.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/table/table_row.h"
#include "core/text_ids.h"
#include "textlib/text_format.h"
#include "textlib/text_source.h"
#include "ui/shell/session.h"
#include "ui/shell/settings_store.h"
#include "ui/shell/shortcut_table.h"
#include "ui/shell/text_adapter.h"
#include "ui/shell/texts.h"
#include "ui/table/table_host.h"
#include "ui/table/table_password.h"
#include "ui/table/table_seat.h"
#include "ui/table/table_seats_panel.h"
#include "ui/table/table_settings.h"
#include "ui/widgets/named.h"
#include "ui/widgets/plain_text.h"
#include "ui/widgets/text_button.h"

namespace tavu {
namespace {}  // namespace

TTableForm::TTableForm(Session& session, TableSeat& seat, TableHost& host, QWidget* parent)
    : QWidget(parent, Qt::Tool), session_(session), seat_(seat), host_(host) {
  setObjectName(QStringLiteral("TableForm"));
  setWindowTitle(CaptionOf(Text(session_.Texts(), text::kTableCaption)));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(8);
  // The parts are added to the layout in this order. LoadSettings must follow them, as it writes
  // into their fields.
  CreateJoinGroup();
  CreateStatusRow();
  CreateHostGroup();
  layout->addStretch(1);
  LetPlainTypingThroughWindow(this);
  LoadSettings();
  connect(&seat_, &TableSeat::Changed, this, &TTableForm::ShowSeat);
  connect(&session_.Table(), &TableLink::GameMasterChanged, this, &TTableForm::ShowSeat);
  // The switch follows the table link directly, also when the change does not come from this
  // window.
  connect(&session_.Table(), &TableLink::SecretChanged, SecretCheckBox, &QCheckBox::setChecked);
  connect(&host_, &TableHost::Stopped, this, [this](const QString& problem) {
    ShowProblem(problem);
    ShowSeat();
  });
  // The first redraw sets the buttons and labels before the window is first shown.
  ShowSeat();
}

void TTableForm::CreateJoinGroup() {
  JoinGroupBox = Named(new QGroupBox(Text(session_.Texts(), text::kTableJoinSection), this), "JoinGroupBox");
  auto* form = new QFormLayout(JoinGroupBox);
  ServerEdit = Named(new QLineEdit(JoinGroupBox), "ServerEdit");
  connect(ServerEdit, &QLineEdit::textEdited, this, &TTableForm::ServerEditChange);
  PortSpinBox = Named(new QSpinBox(JoinGroupBox), "PortSpinBox");
  PortSpinBox->setRange(1, 65535);
  TlsCheckBox =
      Named(new QCheckBox(Text(session_.Texts(), text::kTableTlsCheck), JoinGroupBox), "TlsCheckBox");
  // clicked is sent only for the user's own clicks, not for setChecked from code, so the automatic
  // TLS choice never marks itself as touched.
  connect(TlsCheckBox, &QCheckBox::clicked, this, [this] { tlsTouched_ = true; });
  UserEdit = Named(new QLineEdit(JoinGroupBox), "UserEdit");
  PasswordEdit = Named(new QLineEdit(JoinGroupBox), "PasswordEdit");
  PasswordEdit->setEchoMode(QLineEdit::Password);
  KeepPasswordCheckBox = Named(new QCheckBox(Text(session_.Texts(), text::kTableRememberCheck), JoinGroupBox),
                               "KeepPasswordCheckBox");
  TableNameEdit = Named(new QLineEdit(JoinGroupBox), "TableNameEdit");
  TableNameEdit->setMaxLength(static_cast<int>(kMaxTableNameBytes));
  YourNameEdit = Named(new QLineEdit(JoinGroupBox), "YourNameEdit");
  YourNameEdit->setMaxLength(static_cast<int>(kMaxTableNameBytes));
  GameMasterCheckBox = Named(new QCheckBox(Text(session_.Texts(), text::kTableGameMasterCheck), JoinGroupBox),
                             "GameMasterCheckBox");
  JoinAtStartCheckBox =
      Named(new QCheckBox(Text(session_.Texts(), text::kTableJoinAtStartCheck), JoinGroupBox),
            "JoinAtStartCheckBox");
  JoinButton = MakeTextButton(JoinGroupBox, "JoinButton", Text(session_.Texts(), text::kTableJoin));
  connect(JoinButton, &QPushButton::clicked, this, &TTableForm::JoinButtonClick);
  LeaveButton = MakeTextButton(JoinGroupBox, "LeaveButton", Text(session_.Texts(), text::kTableLeave));
  connect(LeaveButton, &QPushButton::clicked, this, &TTableForm::LeaveButtonClick);
  // Enter in any of the fields joins, as the Join button would.
  for (QLineEdit* field : {ServerEdit, UserEdit, PasswordEdit, TableNameEdit, YourNameEdit}) {
    connect(field, &QLineEdit::returnPressed, this, [this] {
      // The Join button is disabled while seated, so Enter never joins a second time over a live
      // seat.
      if (JoinButton->isEnabled()) JoinButtonClick();
    });
  }

  auto* port = new QHBoxLayout;
  port->addWidget(PortSpinBox);
  port->addWidget(TlsCheckBox);
  port->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(JoinButton);
  buttons->addWidget(LeaveButton);
  form->addRow(Text(session_.Texts(), text::kTableServerLabel), ServerEdit);
  form->addRow(Text(session_.Texts(), text::kTablePortLabel), port);
  // The field sits in a row with other controls: its caption is tied to it by hand.
  if (auto* caption = qobject_cast<QLabel*>(form->labelForField(port))) caption->setBuddy(PortSpinBox);
  form->addRow(Text(session_.Texts(), text::kTableUserLabel), UserEdit);
  form->addRow(Text(session_.Texts(), text::kTablePasswordLabel), PasswordEdit);
  // Empty captions keep the check boxes lined up under the fields, not under the captions.
  form->addRow(QString(), KeepPasswordCheckBox);
  form->addRow(Text(session_.Texts(), text::kTableNameLabel), TableNameEdit);
  form->addRow(Text(session_.Texts(), text::kTableYourNameLabel), YourNameEdit);
  form->addRow(QString(), GameMasterCheckBox);
  form->addRow(QString(), JoinAtStartCheckBox);
  form->addRow(buttons);
  layout()->addWidget(JoinGroupBox);
}

void TTableForm::CreateStatusRow() {
  StatusLabel = Named(new QLabel(this), "StatusLabel");
  StatusLabel->setTextFormat(Qt::PlainText);
  StatusLabel->setWordWrap(true);
  StatusLabel->setAccessibleName(Text(session_.Texts(), text::kTableConnectionName));
  DroppedLabel = Named(new QLabel(this), "DroppedLabel");
  DroppedLabel->setTextFormat(Qt::PlainText);
  NamesLabel = Named(new QLabel(this), "NamesLabel");
  NamesLabel->setTextFormat(Qt::PlainText);
  NamesLabel->setWordWrap(true);
  SecretCheckBox =
      Named(new QCheckBox(Text(session_.Texts(), text::kTableSecretMenu), this), "SecretCheckBox");
  SecretCheckBox->setToolTip(Text(session_.Texts(), text::kTableSecretHint));
  connect(SecretCheckBox, &QCheckBox::clicked, this, [this](bool on) { session_.Table().SetSecret(on); });
  layout()->addWidget(StatusLabel);
  layout()->addWidget(DroppedLabel);
  layout()->addWidget(NamesLabel);
  layout()->addWidget(SecretCheckBox);
}

void TTableForm::CreateHostGroup() {
  HostGroupBox = Named(new QGroupBox(Text(session_.Texts(), text::kTableHostSection), this), "HostGroupBox");
  auto* form = new QFormLayout(HostGroupBox);
  HostPortSpinBox = Named(new QSpinBox(HostGroupBox), "HostPortSpinBox");
  // Ports below 1024 are left out of the range for hosting.
  HostPortSpinBox->setRange(1024, 65535);
  HostPortSpinBox->setValue(1883);
  HostButton = MakeTextButton(HostGroupBox, "HostButton", Text(session_.Texts(), text::kTableHost));
  connect(HostButton, &QPushButton::clicked, this, &TTableForm::HostButtonClick);
  StopHostingButton =
      MakeTextButton(HostGroupBox, "StopHostingButton", Text(session_.Texts(), text::kTableStopHosting));
  connect(StopHostingButton, &QPushButton::clicked, this, &TTableForm::StopHostingButtonClick);
  HostingLabel = Named(new QLabel(Text(session_.Texts(), text::kTableHosting), HostGroupBox), "HostingLabel");
  // The whole invitation in sight, on as many lines as it takes, to read out or select.
  InvitationLabel = Named(new QLabel(HostGroupBox), "InvitationLabel");
  InvitationLabel->setTextFormat(Qt::PlainText);
  InvitationLabel->setWordWrap(true);
  InvitationLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  InvitationLabel->setAccessibleName(Text(session_.Texts(), text::kTableHosting));
  CopyInvitationButton = MakeTextButton(HostGroupBox, "CopyInvitationButton",
                                        Text(session_.Texts(), text::kTableCopyInvitation));
  connect(CopyInvitationButton, &QPushButton::clicked, this, &TTableForm::CopyInvitationButtonClick);
  auto* port = new QHBoxLayout;
  port->addWidget(HostPortSpinBox);
  port->addStretch(1);
  port->addWidget(HostButton);
  port->addWidget(StopHostingButton);
  auto* invitation = new QHBoxLayout;
  invitation->addWidget(InvitationLabel, 1);
  invitation->addWidget(CopyInvitationButton, 0, Qt::AlignTop);
  form->addRow(Text(session_.Texts(), text::kTableHostPortLabel), port);
  // The field sits in a row with other controls: its caption is tied to it by hand.
  if (auto* caption = qobject_cast<QLabel*>(form->labelForField(port))) caption->setBuddy(HostPortSpinBox);
  seats_ = new TTableSeatsPanel(session_, seat_, host_, OpenSettingsStore()->fileName(), HostGroupBox);
  connect(seats_, &TTableSeatsPanel::Problem, this, &TTableForm::ShowProblem);
  // ShowSeat decides whether the invitation label and its Copy button are visible by whether the
  // label has text, so it must run after the text changes.
  connect(seats_, &TTableSeatsPanel::InvitationChanged, this, [this] {
    InvitationLabel->setText(seats_->Invitation());
    ShowSeat();
  });
  form->addRow(new QLabel(Text(session_.Texts(), text::kTableSeatsSection), HostGroupBox));
  form->addRow(seats_);
  form->addRow(HostingLabel);
  form->addRow(invitation);
  layout()->addWidget(HostGroupBox);
}

void TTableForm::LoadSettings() {
  const std::unique_ptr<QSettings> store = OpenSettingsStore();
  const TableSettings settings = ReadTableSettings(*store);
  ServerEdit->setText(settings.server);
  PortSpinBox->setValue(settings.port);
  TlsCheckBox->setChecked(settings.tls);
  // A stored choice is the user's own.
  tlsTouched_ = !settings.server.isEmpty();
  UserEdit->setText(settings.user);
  KeepPasswordCheckBox->setChecked(settings.keepPassword);
  TableNameEdit->setText(settings.table);
  YourNameEdit->setText(settings.name);
  GameMasterCheckBox->setChecked(settings.gameMaster);
  JoinAtStartCheckBox->setChecked(settings.joinAtStart);
}

// The password is not part of the settings: JoinWith reads it from PasswordEdit separately.
// Server, table and name are trimmed, but the user name is kept exactly as typed.
TableSettings TTableForm::FieldSettings() const {
  TableSettings settings;
  settings.server = ServerEdit->text().trimmed();
  settings.port = PortSpinBox->value();
  settings.tls = TlsCheckBox->isChecked();
  settings.user = UserEdit->text();
  settings.table = TableNameEdit->text().trimmed();
  settings.name = YourNameEdit->text().trimmed();
  settings.gameMaster = GameMasterCheckBox->isChecked();
  settings.joinAtStart = JoinAtStartCheckBox->isChecked();
  settings.keepPassword = KeepPasswordCheckBox->isChecked();
  return settings;
}

void TTableForm::StoreSettings(const TableSettings& settings) {
  // A store is opened for this one write and closed when the pointer goes out of scope.
  const std::unique_ptr<QSettings> store = OpenSettingsStore();
  WriteTableSettings(*store, settings);
}

// TLS follows the server until the user sets it: off for this computer, on elsewhere.
void TTableForm::ServerEditChange(const QString& text) {
  if (!tlsTouched_) TlsCheckBox->setChecked(TlsByDefault(text));
}

void TTableForm::JoinButtonClick() {
  const TableSettings settings = FieldSettings();
  // Settings are stored only after every check passes, so a rejected join leaves the stored
  // settings as they were.
  if (!settings.Complete()) {
    ShowProblem(Text(session_.Texts(), text::kTableMissingFields));
    return;
  }
  if (!IsTableName(settings.name.toStdString())) {
    ShowProblem(Text(session_.Texts(), text::kTableBadName));
    return;
  }
  if (!IsTableTopicName(settings.table.toStdString())) {
    ShowProblem(Text(session_.Texts(), text::kTableBadTableName));
    return;
  }
  StoreSettings(settings);
  // Turning off Remember drops any password kept for this user, server and port, since the key is
  // built from those three.
  if (!settings.keepPassword && !settings.user.isEmpty())
    ForgetPassword(PasswordKey(settings.user, settings.server, settings.port));
  JoinWith(settings);
}

void TTableForm::JoinAtStart() {
  const TableSettings settings = FieldSettings();
  // At start-up an incomplete form or a bad name quietly skips joining, as no one has asked to
  // join yet.
  if (!settings.joinAtStart || !settings.Complete() || !IsTableName(settings.name.toStdString())) return;
  // A stored table name that would reach other tables: the seat refuses it and says so.
  if (!IsTableTopicName(settings.table.toStdString())) {
    // An empty password is enough here, since the seat is expected to refuse this table name
    // before any connection.
    seat_.Join(settings, {});
    return;
  }
  JoinWith(settings);
}

void TTableForm::JoinWith(const TableSettings& settings) {
  const QString typed = PasswordEdit->text();
  // With no user name, the typed text is used even when empty. With a user name, a typed password
  // wins over the keychain and over asking.
  if (settings.user.isEmpty() || !typed.isEmpty()) {
    JoinNow(settings, typed);
    return;
  }
  if (!settings.keepPassword) {
    const QString asked = AskPassword(settings);
    // A cancelled dialog gives a null string, and then nothing joins.
    if (!asked.isNull()) JoinNow(settings, asked);
    return;
  }
  // The keychain answers later, so settings is copied into the callback. If it cannot read a
  // password, the user is asked instead.
  ReadKeptPassword(this, PasswordKey(settings.user, settings.server, settings.port),
                   [this, settings](bool ok, const QString& text) {
                     const QString password = ok ? text : AskPassword(settings);
                     if (!password.isNull()) JoinNow(settings, password);
                   });
}

void TTableForm::JoinNow(const TableSettings& settings, const QString& password) {
  if (settings.keepPassword && !settings.user.isEmpty() && !password.isEmpty()) {
    // Keeping runs alongside the join: the seat joins at once, and a keychain failure is only
    // reported, never stops it.
    KeepPassword(
        this, PasswordKey(settings.user, settings.server, settings.port), password,
        [this](bool ok, const QString& problem) {
          if (!ok) ShowProblem(Format(session_.Texts(), text::kTableKeychainFailed, {problem.toStdString()}));
        });
  }
  seat_.Join(settings, password);
  ShowSeat();
}

// Null when the user cancels. Parented to this window even while it is hidden, so that
// letters typed there are a password and not the toolbar's shortcuts.
QString TTableForm::AskPassword(const TableSettings& settings) {
  bool ok = false;
  const QString question = Format(session_.Texts(), text::kTablePasswordQuestion,
                                  {settings.user.toStdString(), settings.server.toStdString()});
  const QString password = QInputDialog::getText(this, CaptionOf(Text(session_.Texts(), text::kTableCaption)),
                                                 question, QLineEdit::Password, QString(), &ok);
  return ok ? password : QString();
}

void TTableForm::LeaveButtonClick() {
  seat_.Leave();
  ShowSeat();
}

void TTableForm::HostButtonClick() {
  // The host sits at its own table as the game master, on this computer, without TLS.
  TableSettings settings = FieldSettings();
  // The default names let hosting start from an empty form.
  if (settings.table.isEmpty()) settings.table = QStringLiteral("table");
  if (settings.name.isEmpty()) settings.name = QStringLiteral("GM");
  if (!IsTableTopicName(settings.table.toStdString())) {
    ShowProblem(Text(session_.Texts(), text::kTableBadTableName));
    return;
  }
  // The host starts with the seats panel's book, so the seats already listed can connect to it.
  if (!host_.Start(HostPortSpinBox->value(), settings.table, seats_->Book())) {
    ShowProblem(host_.Problem());
    ShowSeat();
    return;
  }
  // The fields are rewritten to what the host joins with, so a later Leave and Join uses the same
  // broker and password.
  settings.server = QStringLiteral("localhost");
  // The port comes from the host itself, not from the spin box value.
  settings.port = host_.Port();
  settings.tls = false;
  settings.user = QString::fromLatin1(TableHost::kUser);
  settings.gameMaster = true;
  // Remember is turned off so the hosted broker's password is never put in the keychain.
  settings.keepPassword = false;
  ServerEdit->setText(settings.server);
  PortSpinBox->setValue(settings.port);
  TlsCheckBox->setChecked(false);
  UserEdit->setText(settings.user);
  PasswordEdit->setText(host_.Password());
  TableNameEdit->setText(settings.table);
  YourNameEdit->setText(settings.name);
  GameMasterCheckBox->setChecked(true);
  KeepPasswordCheckBox->setChecked(false);
  JoinNow(settings, host_.Password());
  // The seats panel is told once the join has begun, with the name and table actually used.
  seats_->Hosting(settings.name, settings.table);
}

void TTableForm::StopHostingButtonClick() {
  // The seats first: leaving turns the Secret switch off, which is no choice to keep.
  seats_->Stopped();
  // The seat leaves while the broker still runs, the same order the module's destructor keeps.
  seat_.Leave();
  host_.Stop();
  ShowSeat();
}

void TTableForm::CopyInvitationButtonClick() {
  // The label holds the whole invitation, so copying its text copies all of it.
  QGuiApplication::clipboard()->setText(InvitationLabel->text());
}

// Plain text: a problem may carry words from outside (a server's, the broker's).
void TTableForm::ShowProblem(const QString& problem) {
  QMessageBox::warning(this, CaptionOf(Text(session_.Texts(), text::kTableCaption)), ShownPlain(problem));
}

void TTableForm::ShowSeat() {
  StatusLabel->setText(NeutralisedText(seat_.Status()));
  const RejectionCounts dropped = seat_.Dropped();
  // The label shows only the total. The tooltip below breaks it down by reason, with retained and
  // wrong-sender drops in their own sentences.
  DroppedLabel->setText(Format(session_.Texts(), text::kTableDropped, {std::int64_t(dropped.Total())}));
  const auto count = [&dropped](Rejection why) { return FormatArg(std::int64_t(dropped.Of(why))); };
  DroppedLabel->setToolTip(QString::fromStdString(
      FormatText(session_.Texts().Text(text::kTableDroppedDetail),
                 {count(Rejection::NotJson), count(Rejection::TooLarge), count(Rejection::BadVersion),
                  count(Rejection::UnknownField), count(Rejection::MissingField), count(Rejection::WrongType),
                  count(Rejection::UnknownKind), count(Rejection::BadValue), count(Rejection::Flood),
                  count(Rejection::Duplicate)}) +
      ' ' + FormatText(session_.Texts().Text(text::kTableDroppedRetained), {count(Rejection::Retained)}) +
      ' ' +
      FormatText(session_.Texts().Text(text::kTableDroppedWrongSender), {count(Rejection::WrongSender)})));
  const bool online = seat_.Connection().CurrentState() == TableConnection::State::Online;
  // Whether the names are vouched is shown only while online.
  NamesLabel->setVisible(online);
  NamesLabel->setText(
      Text(session_.Texts(), seat_.NamesVouched() ? text::kTableNamesVouched : text::kTableNamesUnchecked));
  const bool seated = seat_.Seated();
  // Join and Leave are always enabled opposite to each other, both decided by Seated.
  JoinButton->setEnabled(!seated);
  LeaveButton->setEnabled(seated);
  // Only a game master sees the Secret switch.
  SecretCheckBox->setVisible(session_.Table().GameMaster());
  SecretCheckBox->setChecked(session_.Table().Secret());
  const bool hosting = host_.Running();
  HostButton->setEnabled(!hosting);
  StopHostingButton->setEnabled(hosting);
  // The hosting port cannot change while the host runs.
  HostPortSpinBox->setEnabled(!hosting);
  // The invitation's label, caption and Copy button appear together, only once there is an
  // invitation text.
  const bool invited = !InvitationLabel->text().isEmpty();
  HostingLabel->setVisible(invited);
  InvitationLabel->setVisible(invited);
  CopyInvitationButton->setVisible(invited);
}

}  // namespace tavu
