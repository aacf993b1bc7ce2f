// One character's page: name and player, the attributes with Dodge, the skills grouped
// as in the file under a filter, and the weapons. Acting on an entry (double-click,
// Enter, or a window chosen from its right-click menu) asks for its value to be put.
#pragma once

#include <QWidget>
#include <vector>

#include "core/characters/character.h"
#include "ui/characters/character_entry.h"

class QLabel;
class QLineEdit;
class QMenu;
class QModelIndex;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace tavu {

class TextSource;

class CharacterPage : public QWidget {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(CharacterPage)

 public:
  CharacterPage(const TextSource& texts, characters::Character character, QWidget* parent = nullptr);

  const characters::Character& Character() const { return character_; }
  // The character's name, or the text for an unnamed one.
  QString DisplayName() const;
  void SetMissing(bool missing);
  bool IsMissing() const { return missing_; }
  QString FilterText() const;
  void SetFilterText(const QString& text);

  // The entries as the page lists them, for the action wanted.
  const std::vector<CharacterEntry>& Entries() const { return entries_; }
  // Runs an entry's action as its own menu would.
  void Act(std::size_t entry, EntryAction action);

 signals:
  void EntryActed(const tavu::CharacterEntry& entry, tavu::EntryAction action);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString Text(int number) const;
  QWidget* CreateHeader();
  QWidget* CreateAttributes();
  QWidget* CreateSkills();
  QWidget* CreateWeapons();
  void AddSkills(QTreeWidgetItem* parent, const std::vector<characters::SkillNode>& skills);
  std::size_t AddEntry(CharacterEntry entry);
  // The entry of a view's index, -1 for none; in the weapons' parry and block columns
  // the default is that defence.
  int EntryAt(const QModelIndex& index) const;
  EntryAction DefaultAction(const QModelIndex& index) const;
  void ActOnIndex(const QModelIndex& index);
  void ShowEntryMenu(QWidget* view, const QPoint& position);
  void FilterSkills(const QString& text);

  const TextSource& texts_;
  characters::Character character_;
  std::vector<CharacterEntry> entries_;
  QLabel* CharacterNameLabel = nullptr;
  QLabel* CharacterPlayerLabel = nullptr;
  QLabel* CharacterMissingLabel = nullptr;
  bool missing_ = false;
  QTableWidget* AttributesTable = nullptr;
  QLineEdit* SkillFilterEdit = nullptr;
  QTreeWidget* SkillsTree = nullptr;
  QTreeWidget* WeaponsTree = nullptr;
  QMenu* EntryPopupMenu = nullptr;
};

}  // namespace tavu
