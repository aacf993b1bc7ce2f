/*
 * Puts a character's values into the tool windows' controls, each found by objectName in the
 * window that the session's tool table gives for a tool. Each Put clamps the value into the
 * control's range, sets it while putting_ is true, records the source under that window and side
 * in sources_, publishes the joined names to the roll log and brings the window up without
 * rolling. Watch connects each control's change signal once. A later change made outside a put
 * clears every source that lists that control and publishes the names again.
 */
#include "ui/characters/tool_feed.h"

#include <QAbstractSlider>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QListView>
#include <algorithm>

#include "core/rules/skill_scale_rules.h"
#include "core/text_ids.h"
#include "textlib/text_format.h"
#include "textlib/text_source.h"
#include "ui/shell/dice_list.h"
#include "ui/shell/session.h"
#include "ui/shell/tool_form.h"
#include "ui/widgets/spin_edit.h"

namespace tavu {
namespace {

// The windows' controls by objectName: the skill slider of each window that has one.
const char* TrackBarName(Tool tool, int side) {
  // Only the check, attack and contest windows have a slider, so SetSkill returns false for any
  // other tool. The side matters only for the contest, where any nonzero side picks the second
  // slider.
  switch (tool) {
    case Tool::Check:
      return "CheckTrackBar";
    case Tool::Attack:
      return "AttackTrackBar";
    case Tool::Contest:
      return side == 0 ? "ContestTrackBar1" : "ContestTrackBar2";
    default:
      return nullptr;
  }
}

// The default covers the damage window and any other tool value.
int WindowText(Tool tool) {
  switch (tool) {
    case Tool::Check:
      return text::kCharacterWindowCheck;
    case Tool::Contest:
      return text::kCharacterWindowContest;
    case Tool::Attack:
      return text::kCharacterWindowAttack;
    case Tool::Defence:
      return text::kCharacterWindowDefence;
    default:
      return text::kCharacterWindowDamage;
  }
}

template <typename T>
T* ControlOf(const Session& session, Tool tool, const char* name) {
  // Null when the tool's window is not made or has no such child; every caller takes null to mean
  // there is nothing to set.
  const QWidget* window = session.Tools().Window(tool);
  return window != nullptr ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

// Dice lines compare as the dice reader reads them: without spaces, in any case.
QString LineKey(const QString& line) {
  // For example, "2D + 1" and "2d+1" both give the key "2d+1".
  QString key = line.toLower();
  key.remove(QLatin1Char(' '));
  return key;
}

}  // namespace

ToolFeed::ToolFeed(Session& session, QObject* parent) : QObject(parent), session_(session) {}

// Returns an empty string when the value is already in range. For example, value 25 with range
// 0..20 clamps to 20, and the note names the source, 25, the window and 20.
QString ToolFeed::Clamped(int windowText, const QString& source, int value, int minimum, int maximum) const {
  const int clamped = std::clamp(value, minimum, maximum);
  if (clamped == value) return {};
  return QString::fromStdString(FormatText(
      session_.Texts().Text(text::kCharacterClamped),
      {source.toStdString(), std::int64_t{value}, session_.Texts().Text(windowText), std::int64_t{clamped}}));
}

// Does not set putting_ itself; its callers must set it around the call. Returns false without
// touching notes when there is no slider.
bool ToolFeed::SetSkill(Tool tool, int side, int level, const QString& source, QStringList& notes) {
  const char* name = TrackBarName(tool, side);
  auto* bar = name != nullptr ? ControlOf<QAbstractSlider>(session_, tool, name) : nullptr;
  if (bar == nullptr) return false;
  const QString note = Clamped(WindowText(tool), source, level, kSkillMinimum, kSkillMaximum);
  if (!note.isEmpty()) notes << note;
  // The slider holds a position, not a level, so the clamped level is mapped through
  // SliderPositionOf.
  bar->setValue(SliderPositionOf(std::clamp(level, kSkillMinimum, kSkillMaximum)));
  Watch(bar);
  Name(tool, side, source, {bar});
  return true;
}

QStringList ToolFeed::PutSkill(Tool tool, int side, int level, const QString& source) {
  QStringList notes;
  // While putting_ is true, the valueChanged that setValue emits is ignored by ChangedByHand and
  // does not clear the source just named.
  putting_ = true;
  const bool set = SetSkill(tool, side, level, source, notes);
  putting_ = false;
  if (set) BringUp(tool);
  return notes;
}

QStringList ToolFeed::PutDefence(int value, const QString& source) {
  QStringList notes;
  // With no defence window or field, the result is empty and no source is named.
  auto* field = ControlOf<SpinEdit>(session_, Tool::Defence, "DBPSpinEdit");
  if (field == nullptr) return notes;
  const QString note =
      Clamped(text::kCharacterWindowDefence, source, value, field->Minimum(), field->Maximum());
  if (!note.isEmpty()) notes << note;
  putting_ = true;
  field->SetValue(std::clamp(value, field->Minimum(), field->Maximum()));
  putting_ = false;
  Watch(field);
  Name(Tool::Defence, 0, source, {field});
  BringUp(Tool::Defence);
  return notes;
}

QStringList ToolFeed::PutDamageHT(int value, const QString& source) {
  QStringList notes;
  auto* field = ControlOf<SpinEdit>(session_, Tool::Damage, "HTSpinEdit");
  if (field == nullptr) return notes;
  const QString note =
      Clamped(text::kCharacterWindowDamage, source, value, field->Minimum(), field->Maximum());
  if (!note.isEmpty()) notes << note;
  putting_ = true;
  field->SetValue(std::clamp(value, field->Minimum(), field->Maximum()));
  putting_ = false;
  Watch(field);
  Name(Tool::Damage, 0, source, {field});
  BringUp(Tool::Damage);
  return notes;
}

QStringList ToolFeed::PutWeapon(std::optional<int> level, const QString& diceLine, std::optional<int> type,
                                const QString& source) {
  QStringList notes;
  auto* list = ControlOf<QListView>(session_, Tool::Damage, "DiceListBox2");
  auto* types = ControlOf<QComboBox>(session_, Tool::Damage, "DamageTypeComboBox");
  const bool damage = !diceLine.isEmpty() && list != nullptr && types != nullptr;
  putting_ = true;
  // Short-circuits, so SetSkill is never called when there is no level.
  const bool attack = level && SetSkill(Tool::Attack, 0, *level, source, notes);
  if (damage) {
    SetDiceLine(diceLine, notes);
    // A type outside the combo's range is skipped silently, with no note.
    if (type && *type >= 0 && *type < types->count()) types->setCurrentIndex(*type);
  }
  putting_ = false;
  // Watch and Name run only after putting_ is cleared, and only when the damage part was set.
  if (damage) {
    Watch(list);
    Watch(types);
    Name(Tool::Damage, 0, source, {list, types});
    BringUp(Tool::Damage);
  }
  // The attack comes first at the table: its window ends on top.
  if (attack) BringUp(Tool::Attack);
  return notes;
}

// A line of the list is selected; another is shown after the list, for this use only.
void ToolFeed::SetDiceLine(const QString& line, QStringList& notes) {
  auto* list = ControlOf<QListView>(session_, Tool::Damage, "DiceListBox2");
  DiceLinesWithOneOff* lines = session_.DiceLines().DamageModel();
  // Returns without a note when the list is not showing the damage model.
  if (list == nullptr || list->model() != lines) return;
  const QStringList listed = session_.DiceLines().Model()->stringList();
  const auto found = std::find_if(listed.begin(), listed.end(), [&line](const QString& listedLine) {
    return LineKey(listedLine) == LineKey(line);
  });
  if (found != listed.end()) {
    // A line found in the list clears any earlier one-off line. The row found in the base list is
    // used as the same row in the damage model.
    lines->SetOneOffLine(QString());
    list->setCurrentIndex(lines->index(static_cast<int>(found - listed.begin())));
  } else {
    lines->SetOneOffLine(line);
    list->setCurrentIndex(lines->OneOffIndex());
    notes << QString::fromStdString(
        FormatText(session_.Texts().Text(text::kCharacterOneOffLine), {line.toStdString()}));
  }
  list->scrollTo(list->currentIndex());
}

void ToolFeed::Name(Tool tool, int side, const QString& source, std::vector<QObject*> controls) {
  auto& sides = sources_[static_cast<std::size_t>(tool)];
  // One source a window, but the contest's two sides each have their own.
  if (tool != Tool::Contest) sides = {};
  sides[static_cast<std::size_t>(side)] = {source, std::move(controls)};
  PublishSource(tool);
}

void ToolFeed::PublishSource(Tool tool) {
  QStringList names;
  for (const Source& side : sources_[static_cast<std::size_t>(tool)])
    if (!side.name.isEmpty()) names << side.name;
  session_.RollLog().SetSource(tool, names.join(QStringLiteral("; ")));
}

void ToolFeed::BringUp(Tool tool) {
  // qobject_cast gives null for a missing window or one that is not a TToolForm, and then nothing
  // is brought up.
  if (auto* window = qobject_cast<TToolForm*>(session_.Tools().Window(tool))) window->BringUpWithoutRoll();
}

void ToolFeed::Watch(QAbstractSlider* control) {
  // Each control is connected only once, so repeated puts add no duplicate connections.
  if (std::find(watched_.begin(), watched_.end(), control) != watched_.end()) return;
  watched_.push_back(control);
  connect(control, &QAbstractSlider::valueChanged, this, [this, control] { ChangedByHand(control); });
}

void ToolFeed::Watch(SpinEdit* control) {
  if (std::find(watched_.begin(), watched_.end(), control) != watched_.end()) return;
  watched_.push_back(control);
  connect(control, &SpinEdit::Changed, this, [this, control] { ChangedByHand(control); });
}

void ToolFeed::Watch(QComboBox* control) {
  if (std::find(watched_.begin(), watched_.end(), control) != watched_.end()) return;
  watched_.push_back(control);
  connect(control, &QComboBox::currentIndexChanged, this, [this, control] { ChangedByHand(control); });
}

void ToolFeed::Watch(QListView* control) {
  if (std::find(watched_.begin(), watched_.end(), control) != watched_.end()) return;
  watched_.push_back(control);
  // Changes of the current row are signalled by the list's selection model, not by the view
  // itself.
  connect(control->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this, control] { ChangedByHand(control); });
}

// A value this feed did not set: the source named for that input is no longer so.
void ToolFeed::ChangedByHand(QObject* control) {
  // Ignores signals raised by this feed's own writes during a put.
  if (putting_) return;
  // Every tool and side is scanned, since one control can be listed under more than one source.
  for (const ToolInfo& info : kTools) {
    bool changed = false;
    for (Source& side : sources_[static_cast<std::size_t>(info.tool)]) {
      if (std::find(side.controls.begin(), side.controls.end(), control) == side.controls.end()) continue;
      // Resetting to the default drops both the name and the controls list.
      side = {};
      changed = true;
    }
    if (changed) PublishSource(info.tool);
  }
}

}  // namespace tavu
