/*
 * Gathers the session's modifiers of one kind and turns them into a tool window's effective value,
 * its display line and its log inputs. ApplyModifiers is called first; the other functions take
 * its result and use Any() to decide whether to act at all.
 */
#include "ui/shell/applied_modifiers.h"

#include <QLabel>

#include "core/modifiers/modifier_line.h"
#include "ui/shell/session.h"
#include "ui/widgets/odds_label.h"

namespace tavu {

AppliedModifiers ApplyModifiers(const Session& session, ModifierKind kind, int base, int minimum,
                                int maximum) {
  AppliedModifiers applied;
  applied.kind = kind;
  // Only the modifiers of the given kind that the session's modifier set reports as applying.
  applied.modifiers = session.Modifiers().Applying(kind);
  // With none in force the window's own value stands as it is, in range or not.
  applied.effective = applied.Any() ? EffectiveOf(base, applied.modifiers, minimum, maximum)
                                    : EffectiveValue{base, base, base, false};
  return applied;
}

QString ModifierLine(const Session& session, const AppliedModifiers& applied) {
  // With no modifiers the line is empty, not a line showing the bare base value.
  if (!applied.Any()) return {};
  return QString::fromStdString(
      ModifierLineText(session.Texts(), applied.kind, applied.modifiers, applied.effective));
}

QString InputsWithModifiers(const Session& session, const QString& inputs, const AppliedModifiers& applied) {
  // Unchanged inputs keep log rows without modifiers exactly as the tool wrote them.
  if (!applied.Any()) return inputs;
  return QString::fromStdString(
      InputsWithModifiers(session.Texts(), inputs.toStdString(), applied.modifiers, applied.effective));
}

QLabel* MakeModifierLabel(QWidget* parent, const char* name) {
  // Starts hidden so a window shows no blank line before its first modified roll.
  QLabel* label = MakeOddsLabel(parent, name);
  label->setWordWrap(true);
  label->hide();
  return label;
}

bool ShowModifierLine(const Session& session, QLabel* label, const AppliedModifiers& applied) {
  // Visibility is set on every call, so a label shown for an earlier roll hides again when no
  // modifier applies.
  label->setVisible(applied.Any());
  if (applied.Any()) SetOddsText(label, ModifierLine(session, applied));
  return applied.Any();
}

}  // namespace tavu
