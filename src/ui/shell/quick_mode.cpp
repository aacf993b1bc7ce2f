/*
 * Passes results to the quick window and hides it; both calls do nothing until start-up has linked
 * a window.
 */
#include "ui/shell/quick_mode.h"

#include "ui/shell/quick_form.h"

namespace tavu {

void QuickMode::ShowResult(const QString& caption, const QString& roll, const QString& result,
                           const QString& log) const {
  if (window_ != nullptr) window_->ShowResult(caption, roll, result, log);
}

void QuickMode::CloseWindow() const {
  if (window_ != nullptr) window_->hide();
}

}  // namespace tavu
