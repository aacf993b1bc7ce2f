// Puts the Modifiers window in place: the lasting modifiers and the ready list read from
// the settings (the session's board takes the former), written back as they change, and
// the menu's command that opens the window.
#pragma once

namespace tavu {

class Session;
class TModifiersForm;

void InstallModifiersWindow(Session& session, TModifiersForm* form);
// Before the window goes: the session keeps nothing that points at it.
void RemoveModifiersWindow(Session& session);

}  // namespace tavu
