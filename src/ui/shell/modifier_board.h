// The modifiers in force, held by the session so that every tool window judges by them
// and the Modifiers window edits them; the window itself is the feature's, opened
// through the command it sets here.
#pragma once

#include <QObject>
#include <functional>
#include <vector>

#include "core/modifiers/modifier.h"

namespace tavu {

class ModifierBoard : public QObject {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(ModifierBoard)

 public:
  ModifierBoard() = default;
  const ModifierList& List() const { return list_; }
  std::vector<Modifier> Applying(ModifierKind kind) const { return list_.Applying(kind); }
  bool Add(const Modifier& modifier);
  void RemoveAt(std::size_t index);
  // Puts a whole list in place, as read from the settings.
  void Replace(const std::vector<Modifier>& modifiers);
  // After a roll of this kind: its once-modifiers are spent.
  void RollMade(ModifierKind kind);

  // Opens the Modifiers window; set by the feature.
  std::function<void()> showWindow;
  void ShowWindow() const;

 signals:
  void Changed();
  // Once-modifiers a roll used up, now gone from the list.
  void Spent(const std::vector<tavu::Modifier>& modifiers);

 private:
  ModifierList list_;
};

}  // namespace tavu
