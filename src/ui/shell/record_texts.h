// Texts of a roll log row that a window does not show as such: the inputs that decided
// a result, in the words and list captions of the windows, built from the values the
// window rolled with; and the location a near miss struck. Texts come from the given
// source.
#pragma once

#include <QString>

namespace tavu {

class TextSource;

// "3d": the roll window's number of dice.
QString InputsOfRoll(const TextSource& texts, int dice);
// "Skill 12".
QString InputsOfCheck(const TextSource& texts, int skill);
// "Quick contest: 12 against 10", or the regular contest.
QString InputsOfContest(const TextSource& texts, bool quick, int skill1, int skill2);
// Skill and effective skill, then location, speed/range and size captions, and the
// inanimate bonus when it applies.
QString InputsOfAttack(const TextSource& texts, int skill, int effectiveSkill, int location,
                       int speedRangeRow, int sizeRow, bool inanimate);
// The table's heading, and the location of a critical hit (none for a miss: -1).
QString InputsOfCriticalTable(const TextSource& texts, int headingText, int location);
// Armour, dodge/block/parry, shield, posture, and the retreat when taken.
QString InputsOfDefence(const TextSource& texts, int armourPD, int dbp, int shieldPD, int postureRow,
                        bool retreat);
// The dice line, location, damage type, flaming or icy when chosen, HT and DR.
QString InputsOfDamage(const TextSource& texts, const QString& line, int location, int type, bool flamingIcy,
                       int ht, int dr);
// "Modifiers: +2".
QString InputsOfReaction(const TextSource& texts, int adjustment);

// An attack's verdict; when a near miss struck another location than the one aimed at
// (which the window shows by selecting it), the location struck on a line of its own.
QString AttackVerdictWithLocation(const TextSource& texts, const QString& verdict, int aimed, int struck);

}  // namespace tavu
