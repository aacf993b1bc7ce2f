// What a tool window needs of the modifiers in force for its next roll: the value it
// judges against, the line it shows, the words its log row adds, and the line's label.
#pragma once

#include <QString>
#include <vector>

#include "core/modifiers/effective_value.h"
#include "core/modifiers/modifier.h"

class QLabel;
class QWidget;

namespace tavu {

class Session;

struct AppliedModifiers {
  ModifierKind kind = ModifierKind::Success;
  std::vector<Modifier> modifiers;
  EffectiveValue effective;
  bool Any() const { return !modifiers.empty(); }
  int Value() const { return effective.value; }
};

// The modifiers of this kind on `base`, held to the rule's `minimum` .. `maximum`.
AppliedModifiers ApplyModifiers(const Session& session, ModifierKind kind, int base, int minimum,
                                int maximum);
// "Skill 12, −2 Shock, +1 Aim: 11"; empty when none applies.
QString ModifierLine(const Session& session, const AppliedModifiers& applied);
// The row's Inputs with the modifiers named; unchanged when none applied.
QString InputsWithModifiers(const Session& session, const QString& inputs, const AppliedModifiers& applied);
// The line's label, in the odds line's small font; hidden until a modifier applies.
QLabel* MakeModifierLabel(QWidget* parent, const char* name);
// Shows the line, or hides the label when none applies; true when it is shown.
bool ShowModifierLine(const Session& session, QLabel* label, const AppliedModifiers& applied);

}  // namespace tavu
