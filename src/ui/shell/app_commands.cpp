/*
 * Each wrapper calls its std::function only when one is set. Callers can use a command that
 * start-up or the main window has not filled in, and then nothing happens.
 */
#include "ui/shell/app_commands.h"

namespace tavu {

void AppCommands::ClickEditDiceMenu() const {
  if (clickEditDiceMenu) clickEditDiceMenu();
}

void AppCommands::ClickHideAllMenu() const {
  if (clickHideAllMenu) clickHideAllMenu();
}

void AppCommands::ApplyCaptionColour() const {
  if (applyCaptionColour) applyCaptionColour();
}

void AppCommands::ShowNumberPicker(QWidget* window, SpinEdit* control, bool negatives) const {
  if (showNumberPicker) showNumberPicker(window, control, negatives);
}

void AppCommands::OpenFiles(const QStringList& paths) const {
  if (openFiles) openFiles(paths);
}

void AppCommands::ShowCharacters() const {
  if (showCharacters) showCharacters();
}

void AppCommands::LoadFeatureSettings(QSettings& store) const {
  // Every registered feature runs in vector order; an entry without a load or save function is
  // skipped.
  for (const FeatureSettings& feature : featureSettings)
    if (feature.load) feature.load(store);
}

void AppCommands::SaveFeatureSettings(QSettings& store) const {
  for (const FeatureSettings& feature : featureSettings)
    if (feature.save) feature.save(store);
}

}  // namespace tavu
