// The one line in which a window shows the modifiers it judges by ("Skill 12, −2 Shock,
// +1 Aim: 11") and the words the roll log's Inputs add for them. Texts from the library,
// filled by the safe formatter.
#pragma once

#include <string>
#include <vector>

#include "core/modifiers/effective_value.h"
#include "core/modifiers/modifier.h"

namespace tavu {

class TextSource;

// "+1", "−2" (with the minus sign), "0".
std::string SignedText(int value);
// "−2 Shock, +1 Aim".
std::string ModifierListText(const TextSource& texts, const std::vector<Modifier>& modifiers);
// The window's line: the base value in the kind's words, each modifier, and the value
// judged; when the rule's range held it, the line says so.
std::string ModifierLineText(const TextSource& texts, ModifierKind kind,
                             const std::vector<Modifier>& modifiers, const EffectiveValue& effective);
// A log row's Inputs with the modifiers used added; the inputs alone when none applied.
std::string InputsWithModifiers(const TextSource& texts, const std::string& inputs,
                                const std::vector<Modifier>& modifiers, const EffectiveValue& effective);
// "Success rolls", "Attacks" ...; "Once", "Until removed".
int KindText(ModifierKind kind);
int SpanText(ModifierSpan span);

}  // namespace tavu
