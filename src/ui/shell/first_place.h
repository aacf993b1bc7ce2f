// The first place of a window that has none yet (none stored, none given since start):
// the tool windows and the roll log cascade just below the toolbar, the quick window
// stands where the cascade starts, and the dialogs stand in the middle of the toolbar's
// screen, each wholly on that screen's work area.
#pragma once

class QWidget;

namespace tavu {

class Session;

// Gives a tool window or the roll log its place in the cascade unless it has a place
// already; a resizable window larger than the work area is made to fit it first.
void TakeFirstPlace(const Session& session, QWidget* window);
// Gives the quick window, unless it has a place already, the cascade's first place (just
// below the toolbar, or beside it when it stands as a column), where the always-on-top
// toolbar does not hide its result.
void TakeQuickFirstPlace(const Session& session, QWidget* quick);
// Puts a dialog in the middle of the work area of the toolbar's screen.
void CentreOnToolbarScreen(const Session& session, QWidget* dialog);

}  // namespace tavu
