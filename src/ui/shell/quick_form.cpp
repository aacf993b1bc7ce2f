/*
 * Shows one roll's outcome in a tool window: a strip with the roll in large digits and a wrapping
 * result label, above a log memo. ShowResult fills the widgets, then FitPanel sizes the strip to
 * the roll and the result. With no log, the window shrinks to the strip; with a log, it returns to
 * the height it last had with a log. The constructor records the starting height as that
 * remembered height, and the width stays fixed unless a wide roll widens it.
 */
#include "ui/shell/quick_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "core/text_ids.h"
#include "ui/shell/first_place.h"
#include "ui/shell/session.h"
#include "ui/shell/texts.h"
#include "ui/widgets/colour_qt.h"
#include "ui/widgets/described.h"
#include "ui/widgets/large_digits.h"
#include "ui/widgets/light_palette.h"
#include "ui/widgets/reading_pane.h"
#include "ui/widgets/whole_phrases.h"

namespace tavu {
namespace {

QPlainTextEdit* MakeMemo(QWidget* parent) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(QStringLiteral("ResultMemo"));
  MakeReadingPane(memo);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette palette = memo->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Button));
  palette.setColor(QPalette::Text, ToQColor(kNavy));
  memo->setPalette(palette);
  QFont font = memo->font();
  font.setPointSize(8);
  memo->setFont(font);
  return memo;
}

}  // namespace

TQuickForm::TQuickForm(const Session& session, QWidget* parent)
    : QWidget(parent, Qt::Tool), session_(session) {
  setObjectName(QStringLiteral("QuickForm"));
  UseLightPalette(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  ResultPanel = new QWidget(this);
  ResultPanel->setObjectName(QStringLiteral("ResultPanel"));
  // kPanelHeight is also the window's minimum height, so the window can shrink to the strip alone.
  ResultPanel->setFixedHeight(kPanelHeight);
  auto* panelLayout = new QHBoxLayout(ResultPanel);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  panelLayout->setSpacing(0);
  RollLabel = new QLabel(ResultPanel);
  RollLabel->setObjectName(QStringLiteral("RollLabel"));
  MakeLargeDigits(RollLabel);
  RollLabel->setAlignment(Qt::AlignCenter);
  ResultLabel = new QLabel(ResultPanel);
  ResultLabel->setObjectName(QStringLiteral("ResultLabel"));
  ResultLabel->setFixedSize(kResultWidth, kPanelHeight);
  ResultLabel->setAlignment(Qt::AlignCenter);
  ResultLabel->setWordWrap(true);
  // With a stretch of 1, the roll label takes all the width left over beside the fixed-width
  // result label.
  panelLayout->addWidget(RollLabel, 1);
  panelLayout->addWidget(ResultLabel);
  layout->addWidget(ResultPanel);

  ResultMemo = MakeMemo(this);
  Describe(ResultMemo, session_.Text(text::kResultDetailsName));
  layout->addWidget(ResultMemo, 1);

  setFixedWidth(kWidth);
  resize(kWidth, 329);
  // The starting height of 329 is kept as the height to return to when the first log is shown.
  rememberedHeight_ = height();
  setMinimumHeight(kPanelHeight);
}

void TQuickForm::ShowResult(const QString& caption, const QString& roll, const QString& result,
                            const QString& log) {
  setWindowTitle(CaptionOf(caption));
  session_.PaintResult(RollLabel, ResultCategory::Normal);
  RollLabel->setText(roll);
  // Falls back from the screen under the point to the window's own screen, then to the primary
  // screen; the result is an empty rectangle only when no screen is found at all.
  ResultLabel->setText(KeepPhrasesWhole(result));
  // An empty result hides its label, and an empty log hides the memo.
  ResultLabel->setVisible(!result.isEmpty());
  ResultMemo->setPlainText(log);
  ResultMemo->setVisible(!log.isEmpty());
  // FitPanel runs first so that panelHeight_ and the minimum height are current before the
  // strip-only resize uses them.
  FitPanel(!result.isEmpty());
  if (log.isEmpty()) {
    // At strip height already, the remembered height stays.
    if (!stripOnly_) rememberedHeight_ = height();
    stripOnly_ = true;
    // Pinning the maximum height to the strip's minimum keeps an empty window from being stretched
    // taller.
    setMaximumHeight(minimumHeight());
    resize(width(), panelHeight_);
  } else {
    stripOnly_ = false;
    // With a log, the window can be resized freely again and goes back to the remembered height.
    setMaximumHeight(QWIDGETSIZE_MAX);
    resize(width(), rememberedHeight_);
  }
  TakeQuickFirstPlace(session_, this);
  show();
  raise();
}

// The design strip, wider for a roll too wide for it (a contest's "12:14") and taller for
// a result that wraps into more lines than it holds.
void TQuickForm::FitPanel(bool withResult) {
  // The strip's height is the wrapped result's height at the fixed result width, never less than
  // kPanelHeight; with no result it stays at kPanelHeight.
  panelHeight_ = std::max(kPanelHeight, withResult ? ResultLabel->heightForWidth(kResultWidth) : 0);
  ResultLabel->setFixedSize(kResultWidth, panelHeight_);
  ResultPanel->setFixedHeight(panelHeight_);
  setMinimumHeight(panelHeight_);
  // The width grows past kWidth only when the roll label's hint plus the result width exceed it;
  // with no result, only the roll label counts.
  setFixedWidth(std::max(kWidth, RollLabel->sizeHint().width() + (withResult ? kResultWidth : 0)));
}

}  // namespace tavu
