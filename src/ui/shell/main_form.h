// The main toolbar window: opens and closes the tool windows, holds the command menu,
// the shortcuts and the number picker.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

#include "core/rules/snap_rules.h"
#include "core/settings/settings_schema.h"
#include "core/tool_table.h"
#include "ui/widgets/spin_edit.h"

class QAbstractButton;
class QAction;
class QKeyEvent;
class QMenu;
class QToolBar;

namespace tavu {

class CaptionStrip;
class Session;
class ColumnPopup;
class ToolbarButton;
struct ToolbarModes;

class TMainForm : public QWidget {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TMainForm)

 public:
  explicit TMainForm(Session& session, QWidget* parent = nullptr);
  ~TMainForm() override;

  // Display settings, held in the check marks of their menu entries.
  bool VerticalMode() const;
  bool ShowIcons() const;
  bool ShowCaptions() const;
  void SetVerticalModeCheck(bool on);
  void SetShowIconsCheck(bool on);
  void SetShowCaptionsCheck(bool on);
  void SetQuickModeCheck(bool on);
  // The display and quick modes as they are now, to be stored.
  DisplayModes Modes() const;
  // Marks and applies the toolbar's modes read from the store, and the caption colour.
  void ApplyToolbarModes(const ToolbarModes& modes);
  // Start-up has created every other window: their settings are read once this window
  // has been shown (at once when it already has).
  void HiddenWindowsReady();
  bool ToolbarHintsShown() const { return hintsShown_; }
  const SnapMemory& Snap() const { return snap_; }
  SpinEdit* PickerTarget() const { return PickerTarget_; }

  // The window's rectangle for a proposed top-left corner while its strip is dragged.
  void MoveByCaption(const QPoint& topLeft);

 public slots:
  void ToggleToolWindow(tavu::Tool tool);
  void RaiseToolWindow(tavu::Tool tool, Qt::MouseButton button);
  bool HandleShortcut(const QKeyEvent& event);
  void MenuButtonClick();
  void VerticalModeMenuItemClick();
  void ShowIconsMenuItemClick();
  void ShowCaptionsMenuItemClick();
  void QuickModeMenuItemClick();
  void ShowOddsMenuItemClick();
  void DiceByHandMenuItemClick();
  void PreferencesMenuItemClick();
  void EditDiceMenuItemClick();
  void CascadeMenuItemClick();
  void HideAllMenuItemClick();
  void RollLogMenuItemClick();
  void CharactersMenuItemClick();
  void TableMenuItemClick();
  void ModifiersMenuItemClick();
  void SecretRollsMenuItemClick();
  void AboutMenuItemClick();
  void ExitMenuItemClick();
  void ApplyCaptionMode(bool captions);
  void ApplyVerticalMode(bool vertical);
  void ApplyIcons(bool icons);
  void UpdateToolbarHints();
  void ApplyCaptionColour();
  void ShowNumberPicker(QWidget* window, tavu::SpinEdit* control, bool negatives);
  void miXClick(QAbstractButton* entry);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The menu's commands, listed once: the menu is made from this table, a letter key runs
  // the entry with that key (shown in the entry as Ctrl and the letter), and each entry
  // is kept in its member and runs its handler.
  struct MenuCommand {
    const char* name;
    int captionText;
    int key;                      // Qt::Key_A .. Qt::Key_Z, 0 for none
    bool checkable;               // the handler sets the check mark itself
    const char* separatorBefore;  // the objectName of a separator before it, or none
    QAction* TMainForm::*item;
    void (TMainForm::*click)();
  };
  static const std::array<MenuCommand, 17> kMenuCommands;

  void BuildToolBar();
  ToolbarButton* AddButton(const char* name, int captionText);
  void BuildMainMenu();
  QAction* AddMenuItem(const MenuCommand& command);
  void BuildNumberPicker();
  void LayOutButtons();
  void ConfirmPlaceAfterMapping();
  void LoadHiddenWindowSettings();
  void ShowTableMark();
  QList<ToolbarButton*> AllButtons() const;

  Session& session_;
  CaptionStrip* GradientCaption = nullptr;
  QToolBar* MainToolBar = nullptr;
  ToolbarButton* MenuButton = nullptr;
  QWidget* SeparatorButton = nullptr;
  std::array<ToolbarButton*, kToolCount> toolButtons_{};
  std::array<bool, kToolCount> toggling_{};  // a tool's window is being shown or hidden
  QMenu* MainPopupMenu = nullptr;
  QAction* VerticalModeMenuItem = nullptr;
  QAction* ShowIconsMenuItem = nullptr;
  QAction* ShowCaptionsMenuItem = nullptr;
  QAction* QuickModeMenuItem = nullptr;
  QAction* ShowOddsMenuItem = nullptr;
  QAction* DiceByHandMenuItem = nullptr;
  QAction* PreferencesMenuItem = nullptr;
  QAction* EditDiceMenuItem = nullptr;
  QAction* CascadeMenuItem = nullptr;
  QAction* HideAllMenuItem = nullptr;
  QAction* RollLogMenuItem = nullptr;
  QAction* CharactersMenuItem = nullptr;
  QAction* TableMenuItem = nullptr;
  QAction* ModifiersMenuItem = nullptr;
  QAction* SecretRollsMenuItem = nullptr;
  QAction* AboutMenuItem = nullptr;
  QAction* ExitMenuItem = nullptr;
  ColumnPopup* EditPopupMenu = nullptr;
  QPointer<SpinEdit> PickerTarget_;

  static constexpr QSize kCaptionButtonSize{81, 52};
  static constexpr QSize kIconButtonSize{28, 36};

  SnapMemory snap_;
  QPoint placeAsked_;  // the place this program last gave the window
  QSize buttonSize_ = kCaptionButtonSize;
  bool autoSize_ = true;
  bool layoutHeld_ = false;  // several display modes applied at once lay the bar out once
  bool hintsShown_ = false;
  bool shown_ = false;
  bool hiddenWindowsReady_ = false;
};

}  // namespace tavu
