#include "ui/shell/quick_mode.h"

#include "ui/shell/quick_form.h"

namespace tavu {
namespace {
bool quickMode = false;
TQuickForm* quickForm = nullptr;
}  // namespace

bool QuickMode() { return quickMode; }
void SetQuickMode(bool on) { quickMode = on; }
void SetQuickForm(TQuickForm* form) { quickForm = form; }
TQuickForm* QuickForm() { return quickForm; }

void ShowQuickResult(const QString& caption, const QString& roll, const QString& result,
                     const QString& log) {
  if (quickForm != nullptr) quickForm->ShowResult(caption, roll, result, log);
}

void CloseQuickWindow() {
  if (quickForm != nullptr) quickForm->hide();
}

}  // namespace tavu
