/*
 * Builds the preferences dialog: six colour rows, a default-colours button, an optional language
 * list and OK and Cancel picture buttons. One table of member pointers, Rows(), drives building,
 * filling and saving the colour rows, so a row added there reaches all three. The combos are
 * filled from the session's colours each time the dialog shows. They are written back only on OK,
 * but the default button resets the session at once. The language is read from and written
 * straight to the settings store, and takes effect only at the next start.
 */
#include "ui/shell/config_form.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "core/colour_settings.h"
#include "core/language/language_texts.h"
#include "core/text_ids.h"
#include "ui/shell/first_place.h"
#include "ui/shell/session.h"
#include "ui/shell/settings_store.h"
#include "ui/shell/text_libraries.h"
#include "ui/widgets/colour_combo_box.h"
#include "ui/widgets/described.h"
#include "ui/widgets/picture_button.h"

namespace tavu {

// One line of the window: its label, its selector and the setting the selector holds.
struct TConfigForm::ColourRow {
  const char* labelName;
  const char* comboName;
  int text;
  // Pointers to members: the constructor stores each built label and combo through these, and
  // filling and OK read and write the session's colours through setting.
  QLabel* TConfigForm::*label;
  ColourComboBox* TConfigForm::*combo;
  ColourValue ColourSettings::*setting;
};

std::span<const TConfigForm::ColourRow> TConfigForm::Rows() {
  // Built once; its order is the window's top-to-bottom order of rows, and the count 6 must match
  // the entries given.
  static const std::array<ColourRow, 6> rows = {{
      {"CaptionLabel", "CaptionColorComboBox", text::kCaptionColourLabel, &TConfigForm::CaptionLabel,
       &TConfigForm::CaptionColorComboBox, &ColourSettings::CaptionColor},
      {"NormalLabel", "NormalColorComboBox", text::kNormalColourLabel, &TConfigForm::NormalLabel,
       &TConfigForm::NormalColorComboBox, &ColourSettings::NormalColor},
      {"SuccessLabel", "SuccessColorComboBox", text::kSuccessColourLabel, &TConfigForm::SuccessLabel,
       &TConfigForm::SuccessColorComboBox, &ColourSettings::SuccessColor},
      {"CriticalSuccessLabel", "CriticalSuccessColorComboBox", text::kCriticalSuccessColourLabel,
       &TConfigForm::CriticalSuccessLabel, &TConfigForm::CriticalSuccessColorComboBox,
       &ColourSettings::CriticalSuccessColor},
      {"FailureLabel", "FailureColorComboBox", text::kFailureColourLabel, &TConfigForm::FailureLabel,
       &TConfigForm::FailureColorComboBox, &ColourSettings::FailureColor},
      {"CriticalFailureLabel", "CriticalFailureColorComboBox", text::kCriticalFailureColourLabel,
       &TConfigForm::CriticalFailureLabel, &TConfigForm::CriticalFailureColorComboBox,
       &ColourSettings::CriticalFailureColor},
  }};
  return rows;
}

// A tool window kept on top, with a fixed size on Windows; the session reference must outlive the
// dialog.
TConfigForm::TConfigForm(Session& session, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      session_(session) {
  setObjectName(QStringLiteral("ConfigForm"));
  setWindowTitle(session_.Caption(text::kPreferencesCaption));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 8);
  layout->setSpacing(1);
  const std::span<const ColourRow> rows = Rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    auto* label = new QLabel(session_.Text(rows[i].text), this);
    label->setObjectName(QString::fromLatin1(rows[i].labelName));
    auto* combo = new ColourComboBox(this);
    combo->setObjectName(QString::fromLatin1(rows[i].comboName));
    // The buddy lets the label's mnemonic move focus to its combo.
    label->setBuddy(combo);
    this->*rows[i].label = label;
    this->*rows[i].combo = combo;
    layout->addWidget(label);
    layout->addWidget(combo);
    // Spacing goes only between rows, not after the last one.
    if (i + 1 < rows.size()) layout->addSpacing(3);
  }
  layout->addStretch(1);
  SetDefColorButton = new QPushButton(session_.Text(text::kDefaultColoursButton), this);
  SetDefColorButton->setObjectName(QStringLiteral("SetDefColorButton"));
  SetDefColorButton->setCursor(Qt::PointingHandCursor);
  // Not auto-default, so Enter still goes to OK, which is the default button.
  SetDefColorButton->setAutoDefault(false);
  layout->addWidget(SetDefColorButton);
  layout->addSpacing(4);
  // Null when no language row is needed; DesignSize and the language methods all check for that.
  QWidget* languagePanel = AddLanguageRow(layout);

  OkButton = MakePictureButton(this, "OkButton", QStringLiteral(":/icons/tick.svg"), QSize(20, 20));
  OkButton->setDefault(true);
  CancelButton = MakePictureButton(this, "CancelButton", QStringLiteral(":/icons/cross.svg"), QSize(20, 20));
  CancelButton->setAutoDefault(false);
  Describe(OkButton, session_.Text(text::kOkName), session_.Text(text::kPreferencesOkHint));
  Describe(CancelButton, session_.Text(text::kCancelName), session_.Text(text::kPreferencesCancelHint));
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(8);
  buttons->addWidget(OkButton);
  buttons->addWidget(CancelButton);
  layout->addLayout(buttons);

  connect(SetDefColorButton, &QPushButton::clicked, this, &TConfigForm::SetDefColorButtonClick);
  connect(OkButton, &QPushButton::clicked, this, &TConfigForm::OkButtonClick);
  // Cancel only rejects, so the session's colours stay as they were, except for an earlier default
  // reset.
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  // Sized after every widget exists, because DesignSize asks the language widgets for their size
  // hints.
  setFixedSize(DesignSize(layout, languagePanel));
  CentreOnToolbarScreen(session_, this);
}

// Shown only when there is a choice to make: a translation beside the English library,
// or a language already stored (which may name one no longer there). Without them the
// window is as it ever was.
QWidget* TConfigForm::AddLanguageRow(QLayout* layout) {
  // Read once per dialog; StoreLanguage later compares the choice against this value.
  storedLanguage_ = ReadTextSetting(*OpenSettingsStore(), Setting::Language, QString());
  // Without an English library path there are no options, so the row appears only for an already
  // stored language.
  const std::vector<LanguageOption> options = session_.EnglishLibraryPath().isEmpty()
                                                  ? std::vector<LanguageOption>{}
                                                  : LanguageOptions(session_.EnglishLibraryPath());
  // For example, with only one library found and nothing stored, there is no row.
  if (options.size() < 2 && storedLanguage_.isEmpty()) return nullptr;
  auto* panel = new QWidget(this);
  auto* rows = new QVBoxLayout(panel);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(1);
  LanguageLabel = new QLabel(session_.Text(text::kLanguageLabel), panel);
  LanguageLabel->setObjectName(QStringLiteral("LanguageLabel"));
  LanguageComboBox = new QComboBox(panel);
  LanguageComboBox->setObjectName(QStringLiteral("LanguageComboBox"));
  LanguageComboBox->setCursor(Qt::PointingHandCursor);
  LanguageComboBox->setToolTip(session_.Text(text::kLanguageHint));
  // The desktop entry carries empty data, so a stored empty value selects it.
  LanguageComboBox->addItem(session_.Text(text::kDesktopLanguage), QString());
  for (const LanguageOption& option : options) LanguageComboBox->addItem(option.name, option.tag);
  LanguageLabel->setBuddy(LanguageComboBox);
  LanguageNoteLabel = new QLabel(session_.Text(text::kLanguageNote), panel);
  LanguageNoteLabel->setObjectName(QStringLiteral("LanguageNoteLabel"));
  LanguageNoteLabel->setWordWrap(true);
  rows->addWidget(LanguageLabel);
  rows->addWidget(LanguageComboBox);
  rows->addSpacing(2);
  rows->addWidget(LanguageNoteLabel);
  layout->addWidget(panel);
  layout->addItem(new QSpacerItem(0, 4, QSizePolicy::Minimum, QSizePolicy::Fixed));
  // Run once the combo holds every entry, so the stored value can be found.
  FillLanguageList();
  return panel;
}

// The designed 166 x 298, and with the Language row as much more height as it takes, and
// the width its list needs to show its longest language whole.
QSize TConfigForm::DesignSize(const QLayout* layout, QWidget* languagePanel) {
  // The fixed size is kept exactly when there is no language row.
  QSize size(166, 298);
  if (languagePanel == nullptr) return size;
  // Polishing applies the style and font first, so the size hints below are the ones shown.
  ensurePolished();
  const QMargins margins = layout->contentsMargins();
  const int sides = margins.left() + margins.right();
  // The width grows to fit the combo or label plus the side margins when either is wider than the
  // design.
  size.setWidth(std::max({size.width(), LanguageComboBox->sizeHint().width() + sides,
                          LanguageLabel->sizeHint().width() + sides}));
  // The colours keep at least their designed room; the row below them takes what it asks.
  const int wanted = layout->hasHeightForWidth() ? layout->totalHeightForWidth(size.width())
                                                 : layout->totalSizeHint().height();
  // Height is the design's plus the panel's height at the inner width, plus 4 for the spacer and
  // two layout spacings; with spacing 1 and a 60-pixel panel that is 298 + 60 + 4 + 2 = 364. The
  // layout's own total wins when larger.
  size.setHeight(std::max(
      size.height() + languagePanel->heightForWidth(size.width() - sides) + 4 + 2 * layout->spacing(),
      wanted));
  return size;
}

// The stored language selected; one no longer offered leaves the list without a selection
// and is kept by OK, as a colour outside the sixteen is.
void TConfigForm::FillLanguageList() {
  if (LanguageComboBox == nullptr) return;
  // findData gives -1 for a value not in the list, and index -1 clears the selection.
  LanguageComboBox->setCurrentIndex(LanguageComboBox->findData(storedLanguage_));
}

// Stored at once, and only when changed: it is read at the next start.
void TConfigForm::StoreLanguage() {
  // With no selection nothing is written, so a stored language that is no longer offered survives
  // OK.
  if (LanguageComboBox == nullptr || LanguageComboBox->currentIndex() < 0) return;
  const QString chosen = LanguageComboBox->currentData().toString();
  // An unchanged choice writes nothing to the settings store.
  if (chosen == storedLanguage_) return;
  WriteTextSetting(*OpenSettingsStore(), Setting::Language, chosen);
  storedLanguage_ = chosen;
}

void TConfigForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TConfigForm::FormShow() {
  // Runs the main menu's hide-all command before the colours are filled.
  session_.Commands().ClickHideAllMenu();
  FillColourSelectors();
  OkButton->setFocus();
}

void TConfigForm::FillColourSelectors() {
  // Each combo shows the session's current value, so reopening after Cancel shows the colours in
  // force.
  for (const ColourRow& row : Rows()) (this->*row.combo)->SetColour(session_.Colours().*row.setting);
}

// The settings change at once, so Cancel afterwards keeps the defaults.
void TConfigForm::SetDefColorButtonClick() {
  // Every colour returns to its default-constructed value in the session itself.
  session_.Colours() = ColourSettings{};
  FillColourSelectors();
}

void TConfigForm::OkButtonClick() {
  for (const ColourRow& row : Rows()) {
    session_.Colours().*row.setting = (this->*row.combo)->Colour();
    // The caption is repainted right after its own colour is written, inside the loop.
    if (row.setting == &ColourSettings::CaptionColor) session_.Commands().ApplyCaptionColour();
  }
  // The language is written before accept, so it is stored before exec returns.
  StoreLanguage();
  accept();
}

void ShowPreferences(Session& session) {
  // No parent, so the dialog is destroyed when this function returns after the modal exec.
  const auto form = std::make_unique<TConfigForm>(session);
  form->exec();
}

}  // namespace tavu
