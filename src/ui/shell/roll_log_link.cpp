/*
 * Adds tool rows to the linked log model, with the tool's source leading the inputs, and brings
 * the log window forward.
 */
#include "ui/shell/roll_log_link.h"

#include <QWidget>

namespace tavu {

void RollLogLink::Add(Tool tool, const RollRecordTexts& texts) const {
  if (model_ == nullptr) return;
  const QString& source = Source(tool);
  RollRecordTexts named = texts;
  // Set apart as the inputs' own parts are.
  if (!source.isEmpty())
    named.inputs = texts.inputs.isEmpty() ? source : source + QStringLiteral("; ") + texts.inputs;
  RollRecord record = MakeRollRecord(named);
  // The hook sees the row before it is moved into the model.
  if (ownRowAdded) ownRowAdded(tool, record);
  model_->AddRecord(std::move(record));
}

void RollLogLink::ShowWindow() const {
  if (window_ == nullptr) return;
  window_->show();
  window_->raise();
  window_->activateWindow();
}

}  // namespace tavu
