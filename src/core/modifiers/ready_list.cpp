/*
 * Builds the default ready list from a fixed table. Each entry gives a text number for its name, a
 * value, a kind and a span. Names are fetched from the TextSource at each call, so the list
 * follows that source's language. Entries whose modifier fails IsValidModifier are left out
 * without a count, so the result can be shorter than the table but keeps its order.
 */
#include "core/modifiers/ready_list.h"

#include <array>

#include "core/text_ids.h"
#include "textlib/text_source.h"

namespace tavu {
namespace {

// nameText is a text number, not the name itself. Two entries share kReadyShock, differing only in
// kind.
struct ReadyEntry {
  int nameText;
  int value;
  ModifierKind kind;
  ModifierSpan span;
};

// In the order the list shows them: the usual once-offs first, then lasting conditions.
constexpr std::array<ReadyEntry, 10> kReadyEntries = {{
    {text::kReadyShock, -2, ModifierKind::Success, ModifierSpan::Once},
    {text::kReadyShock, -2, ModifierKind::Attack, ModifierSpan::Once},
    {text::kReadyAim, 1, ModifierKind::Attack, ModifierSpan::Once},
    {text::kReadyDetermined, 4, ModifierKind::Attack, ModifierSpan::Once},
    {text::kReadyAllOutDefence, 2, ModifierKind::Defence, ModifierSpan::Once},
    {text::kReadyGoodEquipment, 1, ModifierKind::Success, ModifierSpan::Lasting},
    {text::kReadyNoEquipment, -5, ModifierKind::Success, ModifierSpan::Lasting},
    {text::kReadyDarkness, -3, ModifierKind::Attack, ModifierSpan::Lasting},
    {text::kReadyBadFooting, -2, ModifierKind::Attack, ModifierSpan::Lasting},
    {text::kReadyGoodImpression, 1, ModifierKind::Reaction, ModifierSpan::Once},
}};

}  // namespace

std::vector<Modifier> DefaultReadyList(const TextSource& texts) {
  std::vector<Modifier> list;
  for (const ReadyEntry& entry : kReadyEntries) {
    // A built modifier that fails IsValidModifier is dropped here rather than reported.
    Modifier modifier{texts.Text(entry.nameText), entry.value, entry.kind, entry.span};
    if (IsValidModifier(modifier)) list.push_back(std::move(modifier));
  }
  return list;
}

}  // namespace tavu
