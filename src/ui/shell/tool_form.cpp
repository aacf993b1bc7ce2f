#include "ui/shell/tool_form.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <utility>

#include "ui/shell/first_place.h"
#include "ui/shell/hand_mark.h"
#include "ui/shell/quick_form.h"
#include "ui/shell/result_words.h"
#include "ui/shell/roll_log_link.h"
#include "ui/shell/session.h"
#include "ui/widgets/announcer.h"
#include "ui/widgets/light_palette.h"

namespace tavu {

TToolForm::TToolForm(Tool tool, Session& session, QWidget* parent)
    : QWidget(parent, Qt::Tool), session_(session), tool_(tool) {
  UseLightPalette(this);
  const ToolInfo& info = InfoOf(tool);
  setObjectName(QString::fromLatin1(info.formName));
  setWindowTitle(session_.Caption(info.captionText));
}

// The first place is given before the window system has the window at all: a place
// given later is taken, by some window managers, as that of the inside of the frame.
void TToolForm::setVisible(bool visible) {
  if (visible) TakeFirstPlace(session_, this);
  QWidget::setVisible(visible);
}

void TToolForm::BringUpWithoutRoll() {
  if (!isVisible()) {
    openingRolls_ = false;
    session_.Tools().Click(tool_);
    openingRolls_ = true;
  }
  raise();
  activateWindow();
}

void TToolForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous()) return;
  session_.RollLog().SetOpening(true);
  FormShow();
  session_.RollLog().SetOpening(false);
}

void TToolForm::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (isVisible()) session_.Tools().Click(tool_);
}

QString TToolForm::QuickCaption() const { return session_.Text(InfoOf(tool_).quickCaptionText); }

void TToolForm::ReportQuickResult(const QString& caption, const QString& roll, const QString& result,
                                  const QString& log) {
  if (!session_.Quick().On()) return;
  session_.Quick().ShowResult(caption, roll, result, log);
  session_.Tools().Click(tool_);
}

bool TToolForm::OpeningRolls() const { return openingRolls_ && !session_.ByHand().On(); }

void TToolForm::RunRoll(const std::function<void()>& roll) { session_.ByHand().Run(this, roll); }

void TToolForm::AddToLog(const RollRecordTexts& texts, const QString& spokenRoll) {
  session_.RollLog().Add(tool_, session_.ByHand().Rolling() ? MarkedByHand(session_, texts) : texts);
  // A sum is its own result: said once.
  QString result = texts.verdict == texts.roll ? QString() : texts.verdict;
  if (!texts.calculation.isEmpty())
    result += (result.isEmpty() ? QString() : QStringLiteral("\n")) + texts.calculation;
  const bool first = untold_.isEmpty();
  untold_ = ResultWords(session_, QuickCaption(), spokenRoll.isEmpty() ? texts.roll : spokenRoll, result);
  // Told after the window has shown it, or after quick mode has handed it on.
  if (first) QMetaObject::invokeMethod(this, &TToolForm::TellResult, Qt::QueuedConnection);
}

void TToolForm::TellResult() {
  const QString words = std::exchange(untold_, QString());
  QWidget* quick = session_.Quick().Window();
  if (isVisible()) {
    Announcer::Of(this)->Say(words);
  } else if (quick != nullptr && quick->isVisible()) {
    Announcer::Of(quick)->Say(words);
  }
}

}  // namespace tavu
