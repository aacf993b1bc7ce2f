/*
 * Hands the roll log's model and window to the link, and lets the link read and restore column
 * widths through the window.
 */
#include "ui/rolllog/roll_log_wiring.h"

#include "ui/rolllog/log_form.h"
#include "ui/rolllog/roll_log_model.h"
#include "ui/shell/roll_log_link.h"

namespace tavu {

void LinkRollLog(RollLogLink& link, RollLogModel* model, TLogForm* form) {
  link.SetModel(model);
  link.SetWindow(form);
  // With no window the width callbacks are cleared, so none calls a window that is gone.
  if (form == nullptr) {
    link.columnWidths = nullptr;
    link.setColumnWidths = nullptr;
    return;
  }
  link.columnWidths = [form] { return form->ColumnWidthsText(); };
  link.setColumnWidths = [form](const QString& stored) { form->SetColumnWidthsText(stored); };
}

}  // namespace tavu
