// Quick mode: tools hand their results to the one quick result window.
#pragma once

class QString;

namespace tavu {

class TQuickForm;

bool QuickMode();
void SetQuickMode(bool on);

// Start-up registers the quick window here.
void SetQuickForm(TQuickForm* form);
TQuickForm* QuickForm();

// Called by a tool after it has shown a result, only in quick mode.
void ShowQuickResult(const QString& caption, const QString& roll, const QString& result,
                     const QString& log);
// Hides the quick window if it is open.
void CloseQuickWindow();

}  // namespace tavu
