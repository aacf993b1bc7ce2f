/*
 * A small dialog that stays on top and edits the dice list as plain text, one entry per line. The
 * dialog's geometry and the dice text are kept in a settings store, opened afresh for each read or
 * write: the registry on Windows, an INI file elsewhere. Showing the dialog restores the stored
 * geometry and loads the text. OK stores the text with CRLF line ends and passes it to
 * FillDiceLists before accepting. Every close goes through done, which stores the geometry.
 */
#include "accessory/edit_form.h"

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

#include "shell/dice_list.h"
#include "shell/texts.h"

namespace tavu {

namespace {

constexpr int kDesignWidth = 170;
constexpr int kDesignHeight = 200;

std::unique_ptr<QSettings> OpenStore() {
#ifdef _WIN32
  return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\Software\\Tavu"),
                                     QSettings::NativeFormat);
#else
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tavu"),
                                     QStringLiteral("Tavu"));
#endif
}

// A stored integer: a number, or a text holding one; the fallback otherwise.
int ReadInteger(const QSettings& store, const QString& key, int fallback) {
  bool ok = false;
  // Going through toString accepts both an integer value and a text such as " 120 "; an empty or
  // non-numeric value leaves ok false, so the fallback is used.
  const int value = store.value(key).toString().trimmed().toInt(&ok);
  return ok ? value : fallback;
}

QPushButton* PictureButton(QWidget* parent, const char* name, const QString& icon) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setIcon(QIcon(icon));
  button->setIconSize(QSize(18, 18));
  button->setFixedSize(27, 25);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

// Stored sizes are used as found, but never beyond the desktop: a huge stored size
// would only ask for a huge window buffer.
QSize BoundedSize(QSize size) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize desktop = screen != nullptr ? screen->virtualSize() : QSize(4096, 4096);
  // The bound is the desktop size, but never less than the design size. A stored 5000x5000 on a
  // 1920x1080 desktop becomes 1920x1080, while a desktop smaller than 170x200 still allows
  // 170x200.
  return size.boundedTo(desktop.expandedTo(QSize(kDesignWidth, kDesignHeight)));
}

}  // namespace

TEditForm::TEditForm(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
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
  // OK is the dialog's default button; Cancel is kept from taking that role when it gets focus.
  OkButton->setDefault(true);
  CancelButton = PictureButton(EditPanel, "CancelButton", QStringLiteral(":/icons/cross.svg"));
  CancelButton->setAutoDefault(false);
  buttons->addWidget(OkButton);
  buttons->addWidget(CancelButton);
  buttons->addStretch(1);
  layout->addWidget(EditPanel);

  DiceMemo = new QPlainTextEdit(this);
  DiceMemo->setObjectName(QStringLiteral("DiceMemo"));
  DiceMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
  DiceMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  DiceMemo->setTabChangesFocus(true);
  layout->addWidget(DiceMemo);

  connect(OkButton, &QPushButton::clicked, this, &TEditForm::OkButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

  // The design place: the design size, centred on the screen.
  resize(kDesignWidth, kDesignHeight);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

void TEditForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only shows asked for by the program reload the settings. A spontaneous show from the window
  // system would otherwise clear the text and discard the user's unsaved edits.
  if (!event->spontaneous()) FormShow();
}

void TEditForm::FormShow() {
  setWindowTitle(Caption(11421));
  const auto store = OpenStore();
  store->beginGroup(QStringLiteral("EditForm"));
  // Each value falls back to the current geometry, which on a first show is the centred design
  // place set by the constructor.
  const int top = ReadInteger(*store, QStringLiteral("Top"), y());
  const int left = ReadInteger(*store, QStringLiteral("Left"), x());
  const int height = ReadInteger(*store, QStringLiteral("Height"), this->height());
  const int width = ReadInteger(*store, QStringLiteral("Width"), this->width());
  store->endGroup();
  move(left, top);
  resize(BoundedSize(QSize(width, height)));

  QString dice = store->value(QStringLiteral("Preferences/Dice")).toString();
  // CRLF and a lone CR both become LF for the editor; OkButtonClick turns LF back into CRLF when
  // storing.
  dice.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  DiceMemo->clear();
  DiceMemo->setPlainText(dice);
  DiceMemo->setFocus();
}

void TEditForm::OkButtonClick() {
  QString text = DiceMemo->toPlainText();
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  OpenStore()->setValue(QStringLiteral("Preferences/Dice"), text);
  FillDiceLists(text);
  accept();
}

void TEditForm::done(int result) {
  // accept, reject and closing the window all reach done, so the geometry is stored however the
  // dialog closes.
  FormClose();
  QDialog::done(result);
}

void TEditForm::FormClose() {
  const auto store = OpenStore();
  store->beginGroup(QStringLiteral("EditForm"));
  store->setValue(QStringLiteral("Top"), y());
  store->setValue(QStringLiteral("Left"), x());
  store->setValue(QStringLiteral("Height"), height());
  store->setValue(QStringLiteral("Width"), width());
  store->endGroup();
}

void EditDiceList() {
  // exec blocks until the dialog closes; the unique_ptr then deletes the form, which has no
  // parent.
  const auto form = std::make_unique<TEditForm>();
  form->exec();
}

}  // namespace tavu
