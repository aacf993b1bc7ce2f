// The program's state, owned in one place: created by start-up (or by a test) before
// any window and handed to the windows that need it; it outlives them all.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "core/colour_settings.h"
#include "core/engine/dice_pool.h"
#include "core/engine/dice_tally.h"
#include "ui/shell/app_commands.h"
#include "ui/shell/dice_list.h"
#include "ui/shell/hand_rolls.h"
#include "ui/shell/modifier_board.h"
#include "ui/shell/odds_display.h"
#include "ui/shell/quick_mode.h"
#include "ui/shell/roll_log_link.h"
#include "ui/shell/table_link.h"
#include "ui/shell/tool_slots.h"

class QWidget;

namespace tavu {

class TextLibrary;
class TextSource;

class Session {
 public:
  // `library` is the loaded text library, or nullptr when it could not be read (texts
  // then come back empty). The dice pool is seeded with `diceSeed`: the program's from
  // the system's random source, a test's a value of its own.
  Session(std::unique_ptr<TextLibrary> library, std::uint32_t diceSeed);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  bool TextLibraryLoaded() const { return loaded_; }
  const TextLibrary& Library() const { return *library_; }
  const TextSource& Texts() const;
  QString Text(int number) const;
  QString Caption(int number) const;  // CaptionOf(Text(number))
  // The English text library's path, beside which its translations are found
  // (tavu-de.dll); empty when the session was made without one, as in tests.
  const QString& EnglishLibraryPath() const { return englishLibraryPath_; }
  void SetEnglishLibraryPath(const QString& path) { englishLibraryPath_ = path; }

  // Every roll of the program draws from here: the pool, unless a test has put its
  // own source in the pool's place (nullptr gives the pool back). The tally sees every
  // face on its way.
  DiceSource& Dice() { return tally_; }
  DicePool& Pool() { return pool_; }
  void SetDiceSource(DiceSource* source) { tally_.SetInner(source != nullptr ? source : &pool_); }
  DiceTally& Tally() { return tally_; }
  // Dice rolled by hand: the switch, and the runner of the tools' rolls.
  HandRolls& ByHand() { return byHand_; }
  const HandRolls& ByHand() const { return byHand_; }

  ColourSettings& Colours() { return colours_; }
  const ColourSettings& Colours() const { return colours_; }
  // Sets the text colour of a label or other widget to the category's current colour.
  void PaintResult(QWidget* widget, ResultCategory category) const;

  // The one dice list, shown by the other-dice and damage windows.
  DiceList& DiceLines() { return diceList_; }
  // Whether the tool windows show the odds of their next roll.
  OddsSwitch& Odds() { return odds_; }
  const OddsSwitch& Odds() const { return odds_; }
  QuickMode& Quick() { return quick_; }
  const QuickMode& Quick() const { return quick_; }
  // The roll log, its window and the rows the tools add.
  RollLogLink& RollLog() { return rollLog_; }
  const RollLogLink& RollLog() const { return rollLog_; }
  // The shared table, as far as the shell sees it.
  TableLink& Table() { return table_; }
  const TableLink& Table() const { return table_; }
  // The modifiers in force, which every tool window judges by.
  ModifierBoard& Modifiers() { return modifiers_; }
  const ModifierBoard& Modifiers() const { return modifiers_; }
  ToolSlots& Tools() { return tools_; }
  const ToolSlots& Tools() const { return tools_; }
  AppCommands& Commands() { return commands_; }
  const AppCommands& Commands() const { return commands_; }

 private:
  std::unique_ptr<TextLibrary> library_;
  bool loaded_ = false;
  QString englishLibraryPath_;
  DicePool pool_;
  DiceTally tally_{&pool_};
  HandRolls byHand_{*this};
  ColourSettings colours_;
  DiceList diceList_;
  OddsSwitch odds_;
  QuickMode quick_;
  RollLogLink rollLog_;
  TableLink table_;
  ModifierBoard modifiers_;
  ToolSlots tools_;
  AppCommands commands_;
};

}  // namespace tavu
