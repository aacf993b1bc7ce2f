/*
 * Decides at exit whether roll log rows may be dropped. It saves first, and asks only if rows are
 * still at risk. It then shows a warning on the log window with Save as, Exit anyway and Cancel,
 * naming the file path and a reason.
 */
#include "ui/rolllog/unsaved_rows_question.h"

#include <QMessageBox>
#include <QPushButton>
#include <string>

#include "core/text_ids.h"
#include "textlib/text_format.h"
#include "textlib/text_source.h"
#include "ui/rolllog/log_form.h"
#include "ui/rolllog/roll_log_store.h"
#include "ui/shell/texts.h"
#include "ui/widgets/named.h"

namespace tavu {
namespace {

// Why the file does not hold the rows, in the words the log window's line uses.
std::string WhyUnsaved(const RollLogStore& store, const TextSource& texts) {
  // Checked in order: a failed save's own reason first, then a file in use elsewhere, and
  // otherwise the rows kept in place.
  if (store.SaveReport().Failed()) return store.SaveReport().reason;
  if (store.LoadReport().inUseElsewhere) return texts.Text(text::kUnsavedRowsInUse);
  return texts.Text(text::kUnsavedRowsKeptInPlace);
}

QPushButton* AddButton(QMessageBox& box, const char* name, const std::string& caption,
                       QMessageBox::ButtonRole role) {
  return Named(box.addButton(QString::fromStdString(caption), role), name);
}

}  // namespace

bool MayEndWithRollLog(RollLogStore& store, TLogForm& form, const TextSource& texts) {
  // Saving first means the question appears only when even that save left rows unheld.
  store.SaveIfChanged();
  if (!store.RowsAtRisk()) return true;
  const std::string question =
      FormatText(texts.Text(text::kUnsavedRowsQuestion), {store.SaveReport().path, WhyUnsaved(store, texts)});
  QMessageBox box(QMessageBox::Warning, TitleText(), QString::fromStdString(question), QMessageBox::NoButton,
                  &form);
  box.setObjectName(QStringLiteral("UnsavedRowsBox"));
  box.setTextFormat(Qt::PlainText);  // a path and the system's words
  QPushButton* saveAs =
      AddButton(box, "SaveAsButton", texts.Text(text::kRollLogSaveAs), QMessageBox::AcceptRole);
  QPushButton* exit = AddButton(box, "ExitAnywayButton", texts.Text(text::kUnsavedRowsExitAnyway),
                                QMessageBox::DestructiveRole);
  QPushButton* cancel =
      AddButton(box, "CancelButton", texts.Text(text::kUnsavedRowsCancel), QMessageBox::RejectRole);
  // Enter picks Save as and Escape picks Cancel; closing the box also counts as not letting go.
  box.setDefaultButton(saveAs);
  box.setEscapeButton(cancel);
  box.exec();
  // Save as lets Tavu end only when the form's save succeeds. A cancelled or failed save dialog
  // keeps Tavu running, and so does Cancel.
  const bool letGo =
      box.clickedButton() == exit || (box.clickedButton() == saveAs && form.SaveLogToChosenFile());
  // The store drops its hold on the unsaved rows only once the user has agreed to end.
  if (letGo) store.LetUnsavedGo();
  return letGo;
}

}  // namespace tavu
