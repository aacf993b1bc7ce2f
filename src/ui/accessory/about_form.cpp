#include "ui/accessory/about_form.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "core/system/system_info.h"
#include "core/system/system_query.h"
#include "core/text_ids.h"
#include "textlib/text_library.h"
#include "ui/shell/first_place.h"
#include "ui/shell/session.h"
#include "ui/shell/texts.h"
#include "ui/widgets/described.h"
#include "ui/widgets/frame_animation.h"
#include "ui/widgets/large_digits.h"
#include "ui/widgets/spinning_die.h"
#include "ui/widgets/svg_icon.h"

namespace tavu {

namespace {

// The frame's share of kFrameCount is passed as the die's position: frame 17 of 51 passes one
// third.
constexpr int kFrameCount = 51;
constexpr int kFramesPerSecond = 30;

void PaintDieFrame(QPainter& painter, const QRectF& area, int frame) {
  PaintSpinningDie(painter, area, static_cast<double>(frame) / kFrameCount);
}

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TAboutForm::TAboutForm(const Session& session, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      session_(session) {
  setObjectName(QStringLiteral("AboutForm"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 4, 8, 8);
  layout->setSpacing(2);

  AppNameLabel = new QLabel(this);
  AppNameLabel->setObjectName(QStringLiteral("AppNameLabel"));
  MakeLargeDigits(AppNameLabel);
  // The title row is exactly one line of its large-digit font.
  AppNameLabel->setFixedHeight(QFontMetrics(AppNameLabel->font()).height());
  layout->addWidget(AppNameLabel);

  // The die sits in the top left corner, over the title's row.
  DiePanel = new QFrame(this);
  DiePanel->setObjectName(QStringLiteral("DiePanel"));
  DiePanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  DiePanel->setLineWidth(1);
  // The panel is placed by hand and never added to the layout, so it overlaps the title row.
  DiePanel->setGeometry(8, 8, 42, 42);
  DieAnimate = new FrameAnimation(DiePanel);
  DieAnimate->setObjectName(QStringLiteral("DieAnimate"));
  // The animation fills the panel inside its 1-pixel frame: 42 less 2 is 40.
  DieAnimate->setGeometry(1, 1, 40, 40);
  DieAnimate->setToolTip(QStringLiteral("Spinning die drawn by the Tavu developers"));
  DieAnimate->SetFrames(kFrameCount, PaintDieFrame);

  VersionLabel = AddLine("VersionLabel", 1, Qt::AlignHCenter);
  DescriptionLabel = AddLine("DescriptionLabel", 1, Qt::AlignHCenter);
  CommentsLabel = AddLine("CommentsLabel", 2, Qt::AlignHCenter);
  CopyrightLabel = AddLine("CopyrightLabel", 2, Qt::AlignLeft);
  TrademarksLabel = AddLine("TrademarksLabel", 2, Qt::AlignLeft);

  AboutBevel = new QFrame(this);
  AboutBevel->setObjectName(QStringLiteral("AboutBevel"));
  AboutBevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  layout->addWidget(AboutBevel);

  OSLabel = AddLine("OSLabel", 1, Qt::AlignLeft);
  PhysicalMemoryLabel = AddLine("PhysicalMemoryLabel", 1, Qt::AlignLeft);
  layout->addStretch(1);

  OkButton = new QPushButton(this);
  OkButton->setObjectName(QStringLiteral("OkButton"));
  OkButton->setIcon(SvgIcon(QStringLiteral(":/icons/tick.svg")));
  OkButton->setIconSize(QSize(20, 20));
  OkButton->setFixedSize(75, 27);
  OkButton->setCursor(Qt::PointingHandCursor);
  OkButton->setDefault(true);
  Describe(OkButton, session_.Text(text::kOkName), session_.Text(text::kAboutOkHint));
  layout->addWidget(OkButton, 0, Qt::AlignRight);
  connect(OkButton, &QPushButton::clicked, this, &TAboutForm::OkButtonClick);

  // Raised last so the widgets created after it do not cover the die.
  DiePanel->raise();
  // The design size; WidenForOneLineLabels may widen it later but never narrows it.
  setFixedSize(292, 283);
  CentreOnToolbarScreen(session_, this);
}

QLabel* TAboutForm::AddLine(const char* name, int lines, Qt::Alignment alignment) {
  auto* label = new QLabel(this);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(alignment | Qt::AlignTop);
  // Only multi-line labels wrap, so a one-line label's size hint gives its full width.
  label->setWordWrap(lines > 1);
  // For example, 2 lines at a line spacing of 15 give a height of 31.
  label->setFixedHeight(QFontMetrics(label->font()).lineSpacing() * lines + 1);
  // layout() is the QVBoxLayout set in the constructor, which must exist before any AddLine call.
  static_cast<QVBoxLayout*>(layout())->addWidget(label);
  return label;
}

void TAboutForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only shows the program asks for fill the dialog; spontaneous shows from the window system do
  // not rerun FormShow.
  if (!event->spontaneous()) FormShow();
}

void TAboutForm::FormShow() {
  const ProgramVersion program = ExecutableVersion();
  const LibraryVersion& library = session_.Library().Version();

  setWindowTitle(session_.Caption(text::kAboutCaption));
  // The animation runs from here until FormClose stops it.
  DieAnimate->Play(kFramesPerSecond);
  AppNameLabel->setText(TitleText());
  VersionLabel->setText(
      FromUtf8(VersionLine(program.fileVersion, library.fileVersion, LanguageName(library.languageId))));
  DescriptionLabel->setText(FromUtf8(program.fileDescription));
  CommentsLabel->setText(FromUtf8(program.comments));
  CopyrightLabel->setText(FromUtf8(program.legalCopyright));
  TrademarksLabel->setText(FromUtf8(program.legalTrademarks));
  OSLabel->setText(FromUtf8(RunningOSVersionText()));
  // The memory figure is grouped with the system locale's separator.
  PhysicalMemoryLabel->setText(
      FromUtf8(MemoryLinePrefix(RunningSystemName()) +
               PhysicalMemoryText(TotalPhysicalMemory(), QLocale::system().groupSeparator().toStdString())));
  // Widening must come after every text is set, since it measures the labels' size hints.
  WidenForOneLineLabels();
}

// A line longer than the design's room, such as the version line of a library in
// "Brazilian Portuguese", widens the window rather than being cut.
void TAboutForm::WidenForOneLineLabels() {
  const QMargins margins = layout()->contentsMargins();
  int wanted = width();
  // Only the one-line labels are measured; the others fit by wrapping.
  for (const QLabel* label : {VersionLabel, DescriptionLabel, OSLabel, PhysicalMemoryLabel})
    wanted = std::max(wanted, label->sizeHint().width() + margins.left() + margins.right());
  // An unchanged width needs no resizing or recentring.
  if (wanted == width()) return;
  setFixedWidth(wanted);
  CentreOnToolbarScreen(session_, this);
}

void TAboutForm::OkButtonClick() { accept(); }

void TAboutForm::done(int result) {
  // FormClose runs before the base class ends the dialog.
  FormClose();
  QDialog::done(result);
}

void TAboutForm::FormClose() { DieAnimate->Stop(); }

void ShowAbout(const Session& session) {
  // The unique_ptr deletes the dialog when the modal run returns.
  const auto form = std::make_unique<TAboutForm>(session);
  form->exec();
}

}  // namespace tavu
