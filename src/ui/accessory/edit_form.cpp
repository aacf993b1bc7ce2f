#include "ui/accessory/edit_form.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "core/text_ids.h"
#include "ui/shell/first_place.h"
#include "ui/shell/session.h"
#include "ui/shell/settings_store.h"
#include "ui/shell/shortcut_table.h"
#include "ui/widgets/described.h"
#include "ui/widgets/picture_button.h"

namespace tavu {

namespace {

constexpr int kDesignWidth = 170;
constexpr int kDesignHeight = 200;

QPushButton* PictureButton(QWidget* parent, const char* name, const QString& icon) {
  QPushButton* button = MakePictureButton(parent, name, icon, QSize(18, 18));
  button->setFixedSize(27, 25);
  return button;
}

const QString kSection = QStringLiteral("EditForm");

// Stored sizes are used as found, but never beyond the desktop: a huge stored size
// would only ask for a huge window buffer.
QSize BoundedSize(QSize size) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize desktop = screen != nullptr ? screen->virtualSize() : QSize(4096, 4096);
  return size.boundedTo(desktop.expandedTo(QSize(kDesignWidth, kDesignHeight)));
}

// A modal editor placed beyond every screen could not be seen, yet would block the
// program: such a place is not taken.
bool OnSomeScreen(const QRect& rect) {
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (screen->geometry().intersects(rect)) return true;
  }
  return false;
}

}  // namespace

TEditForm::TEditForm(Session& session, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), session_(session) {
  setObjectName(QStringLiteral("EditForm"));
  setMinimumSize(kDesignWidth, kDesignHeight);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  EditPanel = new QWidget(this);
  EditPanel->setObjectName(QStringLiteral("EditPanel"));
  EditPanel->setFixedHeight(31);
  auto* buttons = new QHBoxLayout(EditPanel);
  buttons->setContentsMargins(3, 3, 3, 3);
  buttons->setSpacing(3);
  OkButton = PictureButton(EditPanel, "OkButton", QStringLiteral(":/icons/tick.svg"));
  OkButton->setDefault(true);
  CancelButton = PictureButton(EditPanel, "CancelButton", QStringLiteral(":/icons/cross.svg"));
  CancelButton->setAutoDefault(false);
  Describe(OkButton, session_.Text(text::kOkName), session_.Text(text::kEditorOkHint));
  Describe(CancelButton, session_.Text(text::kCancelName), session_.Text(text::kEditorCancelHint));
  buttons->addWidget(OkButton);
  buttons->addWidget(CancelButton);
  buttons->addStretch(1);
  layout->addWidget(EditPanel);

  DiceMemo = new QPlainTextEdit(this);
  DiceMemo->setObjectName(QStringLiteral("DiceMemo"));
  DiceMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
  // A dice list has no use for tabs: Tab goes on to the buttons.
  DiceMemo->setTabChangesFocus(true);
  DiceMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  DiceMemo->setTabChangesFocus(true);
  Describe(DiceMemo, session_.Text(text::kDiceListCaption));
  // A dice line such as 2d+1 is typed with the main row's digits and letters: they type
  // here, and the shortcuts need Ctrl or Alt, so x cannot end Tavu and lose the edit.
  LetPlainTypingThrough(DiceMemo);
  layout->addWidget(DiceMemo);

  connect(OkButton, &QPushButton::clicked, this, &TEditForm::OkButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

  // The design place: the design size, centred on the screen.
  resize(kDesignWidth, kDesignHeight);
  CentreOnToolbarScreen(session_, this);
}

void TEditForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TEditForm::FormShow() {
  setWindowTitle(session_.Caption(text::kDiceListCaption));
  const std::unique_ptr<QSettings> store = OpenSettingsStore();
  const QPoint design = pos();
  const int top = ReadSetting(*store, Setting::Top, kSection, y());
  const int left = ReadSetting(*store, Setting::Left, kSection, x());
  const int height = ReadSetting(*store, Setting::Height, kSection, this->height());
  const int width = ReadSetting(*store, Setting::Width, kSection, this->width());
  move(left, top);
  resize(BoundedSize(QSize(width, height)));
  if (!OnSomeScreen(QRect(pos(), size()))) move(design);

  QString dice = ReadTextSetting(*store, Setting::Dice, QString());
  dice.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  DiceMemo->clear();
  DiceMemo->setPlainText(dice);
  DiceMemo->setFocus();
}

void TEditForm::OkButtonClick() {
  QString text = DiceMemo->toPlainText();
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  const std::unique_ptr<QSettings> store = OpenSettingsStore();
  WriteTextSetting(*store, Setting::Dice, text);
  store->sync();
  session_.DiceLines().Fill(text);
  accept();
}

void TEditForm::done(int result) {
  FormClose();
  QDialog::done(result);
}

void TEditForm::FormClose() {
  const std::unique_ptr<QSettings> store = OpenSettingsStore();
  WriteSetting(*store, Setting::Top, kSection, y());
  WriteSetting(*store, Setting::Left, kSection, x());
  WriteSetting(*store, Setting::Height, kSection, height());
  WriteSetting(*store, Setting::Width, kSection, width());
}

void EditDiceList(Session& session) {
  const auto form = std::make_unique<TEditForm>(session);
  form->exec();
}

}  // namespace tavu
