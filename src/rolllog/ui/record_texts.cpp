/*
 * Builds the words of a roll log row's inputs column from the numbers each tool's window held, and
 * the attack verdict with the struck location. Each builder either fills a loaded text template or
 * joins labelled parts. List rows become their captions through the text library, so a row outside
 * its list's range shows an empty caption. Parts are joined with semicolons.
 */
#include "rolllog/ui/record_texts.h"

#include <QStringList>
#include <initializer_list>

#include "combat/attack_rules.h"
#include "combat/damage_rules.h"
#include "combat/defence_rules.h"
#include "shell/text_format.h"
#include "shell/text_library.h"
#include "shell/texts.h"

namespace tavu {
namespace {

// These match kRollLogDiceCount .. kRollLogRegularContest in core/text_ids.h.
constexpr int kDiceCountText = 18030;
constexpr int kSkillText = 18031;
constexpr int kEffectiveSkillText = 18032;
constexpr int kQuickContestText = 18033;
constexpr int kRegularContestText = 18034;

// The windows' own labels and check box captions.
constexpr int kLocationLabel = 11401;
constexpr int kPostureLabel = 11402;
constexpr int kShieldLabel = 11403;
constexpr int kDbpLabel = 11404;
constexpr int kArmourLabel = 11405;
constexpr int kModifiersLabel = 11406;
constexpr int kSpeedRangeLabel = 11415;
constexpr int kSizeLabel = 11416;
constexpr int kRetreatCaption = 11417;
constexpr int kInanimateCaption = 11418;
constexpr int kTypeLabel = 11420;
constexpr int kFlamingIcyCaption = 11423;
constexpr int kHTLabel = 11424;
constexpr int kDRLabel = 11425;

// Loads the template by its text number and fills it with the arguments in order.
QString Filled(int templateText, std::initializer_list<FormatArg> args) {
  return QString::fromStdString(FormatText(LoadText(templateText), args));
}

// "Location: Torso (0)".
QString Labelled(int labelText, const QString& value) { return Text(labelText) + QLatin1Char(' ') + value; }
QString Labelled(int labelText, int value) { return Labelled(labelText, QString::number(value)); }

// A list caption by row; nothing for no row, as a list with nothing selected shows.
QString RowCaption(int firstText, int row, int rows) {
  // For example, firstText 13000, row 2 and 38 rows give text 13002, while row -1 or row 38 gives
  // an empty string.
  return row >= 0 && row < rows ? Text(firstText + row) : QString();
}
QString LocationCaption(int location) {
  return RowCaption(kLocationCaptionTextBase, location, kHitLocationCount);
}

// Parts are set apart by semicolons: list captions hold commas ("2 yd, human (0)").
QString Joined(const QStringList& parts) { return parts.join(QStringLiteral("; ")); }

}  // namespace

QString InputsOfRoll(int dice) { return Filled(kDiceCountText, {std::int64_t{dice}}); }

QString InputsOfCheck(int skill) { return Filled(kSkillText, {std::int64_t{skill}}); }

QString InputsOfContest(bool quick, int skill1, int skill2) {
  return Filled(quick ? kQuickContestText : kRegularContestText,
                {std::int64_t{skill1}, std::int64_t{skill2}});
}

// Skill and effective skill share one template; the inanimate caption is added only when that box
// was set.
QString InputsOfAttack(int skill, int effectiveSkill, int location, int speedRangeRow, int sizeRow,
                       bool inanimate) {
  QStringList parts{
      Filled(kEffectiveSkillText, {std::int64_t{skill}, std::int64_t{effectiveSkill}}),
      Labelled(kLocationLabel, LocationCaption(location)),
      Labelled(kSpeedRangeLabel, RowCaption(kSpeedRangeCaptionTextBase, speedRangeRow, kSpeedRangeRowCount)),
      Labelled(kSizeLabel, RowCaption(kSizeCaptionTextBase, sizeRow, kSizeRowCount))};
  if (inanimate) parts << Text(kInanimateCaption);
  return Joined(parts);
}

QString InputsOfCriticalTable(int headingText, int location) {
  QStringList parts{Text(headingText)};
  // The location part is left out when location is not a hit location, so a table roll without one
  // shows only its heading.
  if (IsHitLocation(location)) parts << Labelled(kLocationLabel, LocationCaption(location));
  return Joined(parts);
}

QString InputsOfDefence(int armourPD, int dbp, int shieldPD, int postureRow, bool retreat) {
  QStringList parts{Labelled(kArmourLabel, armourPD), Labelled(kDbpLabel, dbp),
                    Labelled(kShieldLabel, shieldPD),
                    Labelled(kPostureLabel, RowCaption(kPostureTextBase, postureRow, kPostureCount))};
  if (retreat) parts << Text(kRetreatCaption);
  return Joined(parts);
}

// The damage line goes first, as entered; the flaming or icy caption, when set, comes before HT
// and DR.
QString InputsOfDamage(const QString& line, int location, int type, bool flamingIcy, int ht, int dr) {
  QStringList parts{line, Labelled(kLocationLabel, LocationCaption(location)),
                    Labelled(kTypeLabel, RowCaption(kDamageTypeTextBase, type, kDamageTypeCount))};
  if (flamingIcy) parts << Text(kFlamingIcyCaption);
  parts << Labelled(kHTLabel, ht) << Labelled(kDRLabel, dr);
  return Joined(parts);
}

QString InputsOfReaction(int adjustment) {
  // The adjustment is formatted with an explicit sign by the %+d template.
  return Labelled(kModifiersLabel, QString::fromStdString(FormatText("%+d", {std::int64_t{adjustment}})));
}

QString AttackVerdictWithLocation(const QString& verdict, int aimed, int struck) {
  // When the blow landed where it was aimed, the verdict stands alone; otherwise the struck
  // location's caption follows on a second line.
  if (struck == aimed) return verdict;
  return verdict + QLatin1Char('\n') + Labelled(kLocationLabel, LocationCaption(struck));
}

}  // namespace tavu
