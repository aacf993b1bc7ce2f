/*
 * Builds one character's page from its own copy of the Character: a header, a one-row attributes
 * table ending in Dodge, a skills tree under a text filter, and a weapons list. Every cell or item
 * that can be acted on stores, under kEntryRole, an index into entries_, which AddEntry fills in
 * build order. Double-click, Enter (caught by the event filter) and the right-click menu turn a
 * view index back into that entry through EntryAt and emit EntryActed with an action; the page
 * itself puts no value anywhere.
 */
#include "ui/characters/character_page.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <array>

#include "core/text_ids.h"
#include "textlib/text_format.h"
#include "textlib/text_source.h"
#include "ui/widgets/described.h"
#include "ui/widgets/named.h"

namespace tavu {
namespace {

// Role holding an entry's index into entries_; EntryAt reads it back, and items without it, such
// as skill groups, act on nothing.
constexpr int kEntryRole = Qt::UserRole + 1;
// The six attributes of the sheet's head, in their order, then Dodge.
constexpr std::array<const char*, 6> kAttributeIds = {"st", "dx", "iq", "ht", "will", "per"};
// Weapon columns in the order of the cells built in CreateWeapons: item, usage, level, damage,
// parry, block.
constexpr int kWeaponColumns = 6;
// Parry and block sit at positions 4 and 5 of that order; reordering the cells means changing
// these, or DefaultAction picks the wrong defence.
constexpr int kParryColumn = 4;
constexpr int kBlockColumn = 5;

// Text id of an action's menu label; the return after the switch is reached only by a value
// outside the enum.
int MenuText(EntryAction action) {
  switch (action) {
    case EntryAction::Check:
      return text::kCharacterToCheck;
    case EntryAction::ContestLeft:
      return text::kCharacterToContestLeft;
    case EntryAction::ContestRight:
      return text::kCharacterToContestRight;
    case EntryAction::Attack:
      return text::kCharacterToAttack;
    case EntryAction::Parry:
      return text::kCharacterToParry;
    case EntryAction::Block:
      return text::kCharacterToBlock;
    case EntryAction::Dodge:
      return text::kCharacterToDodge;
    case EntryAction::DamageHT:
      return text::kCharacterToDamageHT;
  }
  return text::kCharacterToCheck;
}

QString FromStd(const std::string& text) { return QString::fromStdString(text); }

// The level as shown: a number, or nothing when the file gave none.
QString LevelText(const std::optional<int>& level) { return level ? QString::number(*level) : QString(); }

QLabel* Heading(QWidget* parent, const char* name, const QString& text) {
  auto* label = Named(new QLabel(text, parent), name);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

// Shared setup of the three views: read-only, one item at a time, and a custom context menu so
// customContextMenuRequested reaches ShowEntryMenu. The cursor is set on the viewport too, since
// that is the widget under the pointer over the items.
void SetUpView(QAbstractItemView* view) {
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setContextMenuPolicy(Qt::CustomContextMenu);
  view->setCursor(Qt::PointingHandCursor);
  view->viewport()->setCursor(Qt::PointingHandCursor);
}

}  // namespace

// Entries are added in build order: attributes and Dodge, then skills, then weapons. The splitter
// gives skills and weapons spare height 3:2 and never lets either pane be dragged shut.
CharacterPage::CharacterPage(const TextSource& texts, characters::Character character, QWidget* parent)
    : QWidget(parent), texts_(texts), character_(std::move(character)) {
  setObjectName(QStringLiteral("CharacterPage"));
  EntryPopupMenu = Named(new QMenu(this), "EntryPopupMenu");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(6);
  layout->addWidget(CreateHeader());
  layout->addWidget(CreateAttributes());
  auto* split = Named(new QSplitter(Qt::Vertical, this), "CharacterSplitter");
  split->setChildrenCollapsible(false);
  split->addWidget(CreateSkills());
  split->addWidget(CreateWeapons());
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 2);
  layout->addWidget(split, 1);
}

QString CharacterPage::Text(int number) const { return QString::fromStdString(texts_.Text(number)); }

QString CharacterPage::DisplayName() const {
  return character_.name.empty() ? Text(text::kCharacterUnnamed) : FromStd(character_.name);
}

QWidget* CharacterPage::CreateHeader() {
  auto* header = new QWidget(this);
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(12);
  CharacterNameLabel = Heading(header, "CharacterNameLabel", DisplayName());
  // The name is drawn at 1.3 times the label's point size, and as plain text so a name holding
  // markup appears as typed.
  QFont larger = CharacterNameLabel->font();
  larger.setPointSizeF(larger.pointSizeF() * 1.3);
  CharacterNameLabel->setFont(larger);
  CharacterNameLabel->setTextFormat(Qt::PlainText);
  CharacterPlayerLabel = Named(new QLabel(header), "CharacterPlayerLabel");
  CharacterPlayerLabel->setTextFormat(Qt::PlainText);
  if (!character_.player.empty())
    CharacterPlayerLabel->setText(
        QString::fromStdString(FormatText(texts_.Text(text::kCharacterPlayer), {character_.player})));
  CharacterMissingLabel = Named(new QLabel(header), "CharacterMissingLabel");
  CharacterMissingLabel->setTextFormat(Qt::PlainText);
  QPalette warning = CharacterMissingLabel->palette();
  warning.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x00));
  CharacterMissingLabel->setPalette(warning);
  CharacterMissingLabel->hide();
  row->addWidget(CharacterNameLabel);
  row->addWidget(CharacterPlayerLabel, 1);
  row->addWidget(CharacterMissingLabel);
  return header;
}

QWidget* CharacterPage::CreateAttributes() {
  // One row of seven columns: the six attributes, then Dodge.
  AttributesTable =
      Named(new QTableWidget(1, static_cast<int>(kAttributeIds.size()) + 1, this), "AttributesTable");
  SetUpView(AttributesTable);
  Describe(AttributesTable, Text(text::kCharacterAttributes), Text(text::kCharacterEntriesHint));
  AttributesTable->verticalHeader()->hide();
  AttributesTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  AttributesTable->horizontalHeader()->setHighlightSections(false);
  QStringList titles;
  // Titles come from seven consecutive text ids starting at kCharacterAttributeBase; the loop runs
  // to size inclusive to reach the Dodge column at index 6.
  for (std::size_t i = 0; i <= kAttributeIds.size(); ++i)
    titles << Text(text::kCharacterAttributeBase + static_cast<int>(i));
  AttributesTable->setHorizontalHeaderLabels(titles);
  for (std::size_t i = 0; i <= kAttributeIds.size(); ++i) {
    CharacterEntry entry;
    entry.name = titles.value(static_cast<int>(i));
    if (i < kAttributeIds.size()) {
      entry.kind = EntryKind::Attribute;
      entry.isHT = std::string_view(kAttributeIds[i]) == "ht";
      // An attribute absent from the file leaves level empty, so its cell shows blank and acting
      // on it gives the form's no-value message.
      if (const characters::Attribute* found = characters::FindAttribute(character_, kAttributeIds[i]))
        entry.level = found->level;
    } else {
      entry.kind = EntryKind::Dodge;
      entry.level = character_.dodge;
    }
    auto* cell = new QTableWidgetItem(LevelText(entry.level));
    cell->setTextAlignment(Qt::AlignCenter);
    cell->setData(kEntryRole, static_cast<int>(AddEntry(std::move(entry))));
    AttributesTable->setItem(0, static_cast<int>(i), cell);
  }
  AttributesTable->resizeRowsToContents();
  // Fixed to the header, the single row and the frame on both sides, with scroll bars off, so the
  // table never scrolls or leaves empty space.
  const int height = AttributesTable->horizontalHeader()->sizeHint().height() +
                     AttributesTable->rowHeight(0) + 2 * AttributesTable->frameWidth();
  AttributesTable->setFixedHeight(height);
  AttributesTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  AttributesTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  AttributesTable->installEventFilter(this);
  connect(AttributesTable, &QTableWidget::doubleClicked, this, &CharacterPage::ActOnIndex);
  connect(AttributesTable, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& position) { ShowEntryMenu(AttributesTable, position); });
  return AttributesTable;
}

QWidget* CharacterPage::CreateSkills() {
  auto* box = new QWidget(this);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  auto* top = new QHBoxLayout;
  top->addWidget(Heading(box, "SkillsLabel", Text(text::kCharacterSkills)));
  SkillFilterEdit = Named(new QLineEdit(box), "SkillFilterEdit");
  SkillFilterEdit->setPlaceholderText(Text(text::kCharacterSkillFilter));
  SkillFilterEdit->setClearButtonEnabled(true);
  Describe(SkillFilterEdit, Text(text::kCharacterSkillFilter));
  // The clear button is a QAction the line edit creates as its child; it is found here to give it
  // the clear-filter name.
  for (QAction* action : SkillFilterEdit->findChildren<QAction*>())
    action->setText(Text(text::kRollLogClearFilterName));
  connect(SkillFilterEdit, &QLineEdit::textChanged, this, &CharacterPage::FilterSkills);
  top->addWidget(SkillFilterEdit, 1);
  layout->addLayout(top);

  SkillsTree = Named(new QTreeWidget(box), "SkillsTree");
  SetUpView(SkillsTree);
  Describe(SkillsTree, Text(text::kCharacterSkills), Text(text::kCharacterEntriesHint));
  SkillsTree->setColumnCount(3);
  SkillsTree->setHeaderLabels({Text(text::kCharacterSkillColumnBase),
                               Text(text::kCharacterSkillColumnBase + 1),
                               Text(text::kCharacterSkillColumnBase + 2)});
  SkillsTree->setUniformRowHeights(true);
  SkillsTree->setAlternatingRowColors(true);
  // Groups from the file become nested items, all expanded, so every skill shows at first.
  AddSkills(SkillsTree->invisibleRootItem(), character_.skills);
  SkillsTree->expandAll();
  // The name column takes the spare width; the other two fit their contents.
  SkillsTree->header()->setStretchLastSection(false);
  SkillsTree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  SkillsTree->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  SkillsTree->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
  SkillsTree->installEventFilter(this);
  connect(SkillsTree, &QTreeWidget::doubleClicked, this, &CharacterPage::ActOnIndex);
  connect(SkillsTree, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& position) { ShowEntryMenu(SkillsTree, position); });
  layout->addWidget(SkillsTree, 1);
  return box;
}

// Recurses through the skill tree. A container becomes a bold group row that is enabled but not
// selectable and gets no entry, so EntryAt returns -1 on it and neither double-click nor the menu
// does anything; its children go below it.
void CharacterPage::AddSkills(QTreeWidgetItem* parent, const std::vector<characters::SkillNode>& skills) {
  for (const characters::SkillNode& skill : skills) {
    auto* item = new QTreeWidgetItem(parent);
    if (skill.container) {
      item->setText(0, FromStd(skill.name));
      QFont font = item->font(0);
      font.setBold(true);
      item->setFont(0, font);
      item->setFlags(Qt::ItemIsEnabled);
      AddSkills(item, skill.children);
      continue;
    }
    CharacterEntry entry;
    entry.kind = EntryKind::Skill;
    entry.name = SkillName(texts_, skill);
    entry.level = skill.level;
    item->setText(0, entry.name);
    item->setText(1, QString::number(skill.level));
    item->setText(2, FromStd(skill.rsl));
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    // The index is stored on column 0 only; EntryAt falls back to column 0 when the clicked column
    // holds none.
    item->setData(0, kEntryRole, static_cast<int>(AddEntry(std::move(entry))));
  }
}

QWidget* CharacterPage::CreateWeapons() {
  auto* box = new QWidget(this);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  layout->addWidget(Heading(box, "WeaponsLabel", Text(text::kCharacterWeapons)));
  WeaponsTree = Named(new QTreeWidget(box), "WeaponsTree");
  SetUpView(WeaponsTree);
  Describe(WeaponsTree, Text(text::kCharacterWeapons), Text(text::kCharacterEntriesHint));
  WeaponsTree->setRootIsDecorated(false);
  WeaponsTree->setUniformRowHeights(true);
  WeaponsTree->setAlternatingRowColors(true);
  WeaponsTree->setColumnCount(kWeaponColumns);
  QStringList titles;
  for (int i = 0; i < kWeaponColumns; ++i) titles << Text(text::kCharacterWeaponColumnBase + i);
  WeaponsTree->setHeaderLabels(titles);
  for (const characters::Weapon& weapon : character_.weapons) {
    CharacterEntry entry;
    entry.kind = EntryKind::Weapon;
    entry.name = WeaponName(texts_, weapon);
    entry.level = weapon.level;
    entry.weapon = weapon;
    auto* item = new QTreeWidgetItem(WeaponsTree);
    // Level is formatted with std::to_string; the other cells are the file's own strings, so the
    // parry and block cells show their text even when parryValue or blockValue is empty.
    const std::array<std::string, kWeaponColumns> cells = {
        weapon.item, weapon.usage, std::to_string(weapon.level), weapon.damage, weapon.parry, weapon.block};
    for (int i = 0; i < kWeaponColumns; ++i) item->setText(i, FromStd(cells[static_cast<std::size_t>(i)]));
    for (int i = 2; i < kWeaponColumns; ++i) item->setTextAlignment(i, Qt::AlignCenter);
    item->setData(0, kEntryRole, static_cast<int>(AddEntry(std::move(entry))));
  }
  WeaponsTree->header()->setStretchLastSection(false);
  WeaponsTree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int i = 1; i < kWeaponColumns; ++i)
    WeaponsTree->header()->setSectionResizeMode(i, QHeaderView::ResizeToContents);
  WeaponsTree->installEventFilter(this);
  connect(WeaponsTree, &QTreeWidget::doubleClicked, this, &CharacterPage::ActOnIndex);
  connect(WeaponsTree, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& position) { ShowEntryMenu(WeaponsTree, position); });
  layout->addWidget(WeaponsTree, 1);
  return box;
}

// Returns the index of the entry just appended; entries_ is appended to only while the page is
// built, so stored indices stay valid for the page's life.
std::size_t CharacterPage::AddEntry(CharacterEntry entry) {
  entries_.push_back(std::move(entry));
  return entries_.size() - 1;
}

// An index without the role falls back to its row's column-0 sibling, where the trees keep it. A
// group row has no role anywhere, so toInt fails and -1 comes back; so does a stored value outside
// entries_.
int CharacterPage::EntryAt(const QModelIndex& index) const {
  if (!index.isValid()) return -1;
  QVariant data = index.data(kEntryRole);
  if (!data.isValid()) data = index.siblingAtColumn(0).data(kEntryRole);
  bool ok = false;
  const int entry = data.toInt(&ok);
  return ok && entry >= 0 && static_cast<std::size_t>(entry) < entries_.size() ? entry : -1;
}

// Needs EntryAt(index) >= 0, which ActOnIndex checks. On a weapon the parry or block column picks
// that defence when its value exists: a double-click on column 5 of a shield with blockValue gives
// Block. Otherwise the first of ActionsOf: DamageHT for HT, Check for other attributes and skills,
// Dodge for Dodge, Attack for a weapon.
EntryAction CharacterPage::DefaultAction(const QModelIndex& index) const {
  const CharacterEntry& entry = entries_[static_cast<std::size_t>(EntryAt(index))];
  if (entry.kind == EntryKind::Weapon && index.column() == kParryColumn && entry.weapon.parryValue)
    return EntryAction::Parry;
  if (entry.kind == EntryKind::Weapon && index.column() == kBlockColumn && entry.weapon.blockValue)
    return EntryAction::Block;
  return ActionsOf(entry).front();
}

void CharacterPage::ActOnIndex(const QModelIndex& index) {
  const int entry = EntryAt(index);
  if (entry >= 0) Act(static_cast<std::size_t>(entry), DefaultAction(index));
}

// Public, so an out-of-range entry is ignored rather than indexed.
void CharacterPage::Act(std::size_t entry, EntryAction action) {
  if (entry < entries_.size()) emit EntryActed(entries_[entry], action);
}

void CharacterPage::ShowEntryMenu(QWidget* view, const QPoint& position) {
  // The static_cast holds because only the three views call this, each passing itself.
  auto* items = static_cast<QAbstractItemView*>(view);
  const QModelIndex index = items->indexAt(position);
  const int entry = EntryAt(index);
  if (entry < 0) return;
  // Making the clicked item current highlights it under the menu and lets a later Enter act on it.
  items->setCurrentIndex(index);
  // The menu is rebuilt for each entry; clear() drops the previous actions, which the menu owns,
  // and their connections with them.
  EntryPopupMenu->clear();
  for (const EntryAction action : ActionsOf(entries_[static_cast<std::size_t>(entry)])) {
    QAction* item = EntryPopupMenu->addAction(Text(MenuText(action)));
    // Object names follow the enum value: Parry gives EntryAction4.
    item->setObjectName(QStringLiteral("EntryAction%1").arg(static_cast<int>(action)));
    connect(item, &QAction::triggered, this,
            [this, entry, action] { Act(static_cast<std::size_t>(entry), action); });
  }
  EntryPopupMenu->popup(items->viewport()->mapToGlobal(position));
}

bool CharacterPage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    auto* view = qobject_cast<QAbstractItemView*>(watched);
    // Return and Enter on a watched view act on its current item as a double-click would; the
    // event is consumed so the view does nothing more with it.
    if (view != nullptr && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      ActOnIndex(view->currentIndex());
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// The form reads and sets this so a page rebuilt from a reread file keeps its filter.
QString CharacterPage::FilterText() const { return SkillFilterEdit->text(); }
void CharacterPage::SetFilterText(const QString& text) { SkillFilterEdit->setText(text); }

namespace {

// Shows the items holding the text and the groups above them; a group whose name holds
// it shows all it holds.
bool ShowMatching(QTreeWidgetItem* item, const QString& text, bool parentMatches) {
  // A parent's match shows its whole subtree and an empty filter shows everything. With "sword", a
  // group "Melee" holding "Broadsword" stays visible through its child, while a group "Swords"
  // shows all its children.
  const bool matches = parentMatches || text.isEmpty() || item->text(0).contains(text, Qt::CaseInsensitive);
  bool childShown = false;
  for (int i = 0; i < item->childCount(); ++i)
    childShown = ShowMatching(item->child(i), text, matches) || childShown;
  const bool shown = matches || childShown;
  item->setHidden(!shown);
  return shown;
}

}  // namespace

void CharacterPage::FilterSkills(const QString& text) {
  QTreeWidgetItem* root = SkillsTree->invisibleRootItem();
  // The text is trimmed, so blanks alone show all skills; each top-level item starts with no
  // matching parent.
  for (int i = 0; i < root->childCount(); ++i) ShowMatching(root->child(i), text.trimmed(), false);
}

// Stores the flag IsMissing returns and fills the warning label from the missing-tab template with
// the display name; false empties and hides it.
void CharacterPage::SetMissing(bool missing) {
  missing_ = missing;
  CharacterMissingLabel->setText(
      missing ? QString::fromStdString(
                    FormatText(texts_.Text(text::kCharacterMissingTab), {DisplayName().toStdString()}))
              : QString());
  CharacterMissingLabel->setVisible(missing);
}

}  // namespace tavu
