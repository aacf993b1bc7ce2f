/*
 * Builds the inputs text of a roll log row from the values a window rolled with, using the same
 * texts and list captions the windows show. Each builder makes a list of labelled parts, leaves
 * out the optional ones when they do not apply, and joins them with "; ". List captions are picked
 * by row number from a run of consecutive text numbers, so a caption is the run's first text
 * number plus its row. A near miss's verdict gets the struck location added here as well.
 */
#include "ui/shell/record_texts.h"

#include <QStringList>
#include <initializer_list>

#include "core/rules/attack_rules.h"
#include "core/rules/damage_rules.h"
#include "core/rules/defence_rules.h"
#include "core/text_ids.h"
#include "textlib/text_format.h"
#include "textlib/text_source.h"
#include "ui/shell/text_adapter.h"

namespace tavu {
namespace {

// "Location: Torso (0)".
QString Labelled(const TextSource& texts, int labelText, const QString& value) {
  // One space separates label and value, so a value that is empty still leaves the label and its
  // space.
  return Text(texts, labelText) + QLatin1Char(' ') + value;
}
QString Labelled(const TextSource& texts, int labelText, int value) {
  return Labelled(texts, labelText, QString::number(value));
}

// A list caption by row; nothing for no row, as a list with nothing selected shows.
QString RowCaption(const TextSource& texts, int firstText, int row, int rows) {
  // A row outside 0 to rows-1 (-1 included) gives an empty caption: location row 2 gives text
  // kLocationCaptionBase + 2, while row -1 leaves "Location " with nothing after it.
  return row >= 0 && row < rows ? Text(texts, firstText + row) : QString();
}
QString LocationCaption(const TextSource& texts, int location) {
  return RowCaption(texts, text::kLocationCaptionBase, location, kHitLocationCount);
}

// Parts are set apart by semicolons: list captions hold commas ("2 yd, human (0)").
QString Joined(const QStringList& parts) { return parts.join(QStringLiteral("; ")); }

}  // namespace

QString InputsOfRoll(const TextSource& texts, int dice) {
  // Format takes its arguments as 64-bit integers, so every int is widened first.
  return Format(texts, text::kRollLogDiceCount, {std::int64_t{dice}});
}

QString InputsOfCheck(const TextSource& texts, int skill) {
  return Format(texts, text::kRollLogSkill, {std::int64_t{skill}});
}

QString InputsOfContest(const TextSource& texts, bool quick, int skill1, int skill2) {
  // The two contest kinds share their arguments and differ only in the template text.
  return Format(texts, quick ? text::kRollLogQuickContest : text::kRollLogRegularContest,
                {std::int64_t{skill1}, std::int64_t{skill2}});
}

QString InputsOfAttack(const TextSource& texts, int skill, int effectiveSkill, int location,
                       int speedRangeRow, int sizeRow, bool inanimate) {
  // These four parts are always present, even when a row is out of range and its caption is empty.
  QStringList parts{
      Format(texts, text::kRollLogEffectiveSkill, {std::int64_t{skill}, std::int64_t{effectiveSkill}}),
      Labelled(texts, text::kLocationLabel, LocationCaption(texts, location)),
      Labelled(texts, text::kSpeedRangeLabel,
               RowCaption(texts, text::kSpeedRangeRowBase, speedRangeRow, kSpeedRangeRowCount)),
      Labelled(texts, text::kSizeLabel, RowCaption(texts, text::kSizeRowBase, sizeRow, kSizeRowCount))};
  // The inanimate part goes last, so the parts before it stay in the same order whether it is
  // there or not.
  if (inanimate) parts << Text(texts, text::kInanimateCheck);
  return Joined(parts);
}

QString InputsOfCriticalTable(const TextSource& texts, int headingText, int location) {
  QStringList parts{Text(texts, headingText)};
  // A miss comes in as a location that IsHitLocation rejects, and then the heading stands alone.
  if (IsHitLocation(location))
    parts << Labelled(texts, text::kLocationLabel, LocationCaption(texts, location));
  return Joined(parts);
}

QString InputsOfDefence(const TextSource& texts, int armourPD, int dbp, int shieldPD, int postureRow,
                        bool retreat) {
  // The three numbers are printed as they are, with no sign; only the posture is a caption.
  QStringList parts{
      Labelled(texts, text::kArmourLabel, armourPD), Labelled(texts, text::kDbpLabel, dbp),
      Labelled(texts, text::kShieldLabel, shieldPD),
      Labelled(texts, text::kPostureLabel, RowCaption(texts, text::kPostureBase, postureRow, kPostureCount))};
  if (retreat) parts << Text(texts, text::kRetreatCheck);
  return Joined(parts);
}

QString InputsOfDamage(const TextSource& texts, const QString& line, int location, int type, bool flamingIcy,
                       int ht, int dr) {
  QStringList parts{line, Labelled(texts, text::kLocationLabel, LocationCaption(texts, location)),
                    Labelled(texts, text::kDamageTypeLabel,
                             RowCaption(texts, text::kDamageTypeBase, type, kDamageTypeCount))};
  // The flaming or icy part sits between the damage type and HT, only when it is chosen.
  if (flamingIcy) parts << Text(texts, text::kFlamingIcyCheck);
  parts << Labelled(texts, text::kHTLabel, ht) << Labelled(texts, text::kDRLabel, dr);
  return Joined(parts);
}

QString InputsOfReaction(const TextSource& texts, int adjustment) {
  // With %+d a sign is always printed: 2 gives "+2", 0 gives "+0" and -3 gives "-3".
  return Labelled(texts, text::kReactionAdjustmentLabel,
                  FormatTemplate(QStringLiteral("%+d"), {std::int64_t{adjustment}}));
}

QString AttackVerdictWithLocation(const TextSource& texts, const QString& verdict, int aimed, int struck) {
  // When the struck location is the aimed one the window already shows it selected, so the verdict
  // is left unchanged.
  if (struck == aimed) return verdict;
  // A near miss adds a line break and then "Location <caption>" for the location actually struck.
  return verdict + QLatin1Char('\n') + Labelled(texts, text::kLocationLabel, LocationCaption(texts, struck));
}

}  // namespace tavu
