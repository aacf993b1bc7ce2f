/*
 * Lets any window add rows to the one roll log, show the log window, and read or restore its
 * column widths. Each quietly does nothing while its model or window is not linked.
 */
#include "ui/rolllog/shared_roll_log.h"

#include <QWidget>

#include "ui/rolllog/log_form.h"
#include "ui/rolllog/roll_log_model.h"

namespace tavu {

void RollLogLink::Add(Tool tool, const RollRecordTexts& texts) const {
  if (model_ == nullptr) return;
  const QString& source = Source(tool);
  RollRecordTexts named = texts;
  // Set apart as the inputs' own parts are.
  if (!source.isEmpty())
    named.inputs = texts.inputs.isEmpty() ? source : source + QStringLiteral("; ") + texts.inputs;
  RollRecord record = MakeRollRecord(named);
  // The watcher sees the row before the model takes it by move.
  if (ownRowAdded) ownRowAdded(tool, record);
  model_->AddRecord(std::move(record));
}

void RollLogLink::ShowWindow() const {
  if (window_ == nullptr) return;
  window_->show();
  window_->raise();
  window_->activateWindow();
}

QString RollLogLink::ColumnWidths() const {
  // qobject_cast yields null when the linked window is not a TLogForm, which gives an empty
  // result.
  const auto* form = qobject_cast<const TLogForm*>(window_);
  return form != nullptr ? form->ColumnWidthsText() : QString();
}

void RollLogLink::SetColumnWidths(const QString& stored) const {
  if (auto* form = qobject_cast<TLogForm*>(window_)) form->SetColumnWidthsText(stored);
}

}  // namespace tavu
