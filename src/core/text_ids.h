// Every text number the program uses, by name: the one place where a number of the
// text library (resources/texts/tavu.rc) is written. Numbered families are given by
// their first number; their members follow one after another.
#pragma once

namespace tavu::text {

// Ranges kept for the features beyond the tools, each with its own header beside its
// code: the roll log 18000 .. 18999 (here), the characters window 20000 .. 20999, the
// language choice 21000 .. 21099, the shared table 22000 .. 22999.

// Verdicts of a success roll: kVerdictBase + SuccessVerdict.
inline constexpr int kVerdictBase = 10000;

// Contests: quick contest by who succeeded (both, left, right, neither), then the
// difference and the tie; regular contest by who succeeded.
inline constexpr int kQuickContestBase = 10100;
inline constexpr int kQuickContestDifference = 10104;
inline constexpr int kQuickContestTie = 10105;
inline constexpr int kRegularContestBase = 10200;

// Dice list lines that cannot be rolled.
inline constexpr int kMalformedDiceLine = 10300;
inline constexpr int kTooManyDice = 10399;

// Attack window: the join between a location note and its critical hit, and the
// headings of the two critical tables.
inline constexpr int kCriticalHitJoin = 10301;
inline constexpr int kCriticalMissHeading = 10302;
inline constexpr int kCriticalHitHeading = 10303;

// Damage window: notes heading, the labels before a number, and the wound effects
// (kWoundEffectBase + effect, effects 6 .. 14).
inline constexpr int kWoundNotesHeading = 10304;
inline constexpr int kExcessDamage = 10305;
inline constexpr int kKnockback = 10315;
inline constexpr int kWoundEffectBase = 10300;

// Hit location captions (kLocationCaptionBase + location 0 .. 22) and postures.
inline constexpr int kLocationCaptionBase = 10400;
inline constexpr int kPostureBase = 10500;

// Attack verdicts.
inline constexpr int kAttackMarginCriticalMiss = 10600;
inline constexpr int kAttackRollCriticalMiss = 10601;
inline constexpr int kAttackMiss = 10602;
inline constexpr int kAttackStrikesElsewhere = 10603;
inline constexpr int kAttackHit = 10604;
inline constexpr int kAttackCriticalHit = 10605;

// Table families: critical misses, location notes, critical head blows, critical hits.
inline constexpr int kCriticalMissBase = 10700;
inline constexpr int kLocationNoteBase = 10800;
inline constexpr int kCriticalHeadBlowBase = 10900;
inline constexpr int kCriticalHitBase = 11000;

// Defence verdicts and notes.
inline constexpr int kDefenceCriticalFailure = 11100;
inline constexpr int kDefenceFailure = 11101;
inline constexpr int kDefenceSuccess = 11102;
inline constexpr int kDefenceArmourNote = 11103;
inline constexpr int kDefenceDbpNote = 11104;
inline constexpr int kDefenceShieldNote = 11105;
inline constexpr int kDefenceCriticalSuccess = 11106;
inline constexpr int kDefenceRetreatNote = 11107;

// Reaction descriptions and verdicts.
inline constexpr int kReactionDescriptionBase = 11200;
inline constexpr int kReactionVerdictBase = 11300;

// Labels and captions of the windows.
inline constexpr int kQuickContestCheck = 11400;
inline constexpr int kLocationLabel = 11401;
inline constexpr int kPostureLabel = 11402;
inline constexpr int kShieldLabel = 11403;
inline constexpr int kDbpLabel = 11404;
inline constexpr int kArmourLabel = 11405;
inline constexpr int kReactionAdjustmentLabel = 11406;
inline constexpr int kRollCaption = 11407;
inline constexpr int kCheckCaption = 11408;
inline constexpr int kContestCaption = 11409;
inline constexpr int kOtherCaption = 11410;
inline constexpr int kAttackCaption = 11411;
inline constexpr int kDefenceCaption = 11412;
inline constexpr int kReactionCaption = 11413;
inline constexpr int kAboutCaption = 11414;
inline constexpr int kSpeedRangeLabel = 11415;
inline constexpr int kSizeLabel = 11416;
inline constexpr int kRetreatCheck = 11417;
inline constexpr int kInanimateCheck = 11418;
inline constexpr int kDamageCaption = 11419;
inline constexpr int kDamageTypeLabel = 11420;
inline constexpr int kDiceListCaption = 11421;
inline constexpr int kFlamingIcyCheck = 11423;
inline constexpr int kHTLabel = 11424;
inline constexpr int kDRLabel = 11425;
inline constexpr int kMenuCaption = 11426;
inline constexpr int kPreferencesCaption = 11427;
inline constexpr int kDefaultColoursButton = 11430;

// Captions of each tool's results in the quick window.
inline constexpr int kRollQuickCaption = 11431;
inline constexpr int kCheckQuickCaption = 11432;
inline constexpr int kContestQuickCaption = 11433;
inline constexpr int kOtherQuickCaption = 11434;
inline constexpr int kAttackQuickCaption = 11435;
inline constexpr int kDefenceQuickCaption = 11436;
inline constexpr int kDamageQuickCaption = 11437;
inline constexpr int kReactionQuickCaption = 11438;

// Preferences labels.
inline constexpr int kCaptionColourLabel = 11439;
inline constexpr int kNormalColourLabel = 11440;
inline constexpr int kSuccessColourLabel = 11441;
inline constexpr int kCriticalSuccessColourLabel = 11442;
inline constexpr int kFailureColourLabel = 11443;
inline constexpr int kCriticalFailureColourLabel = 11444;

// List rows: target size and speed/range (row 0 .. 37), damage types (0 .. 4).
inline constexpr int kSizeRowBase = 13000;
inline constexpr int kSpeedRangeRowBase = 14000;
inline constexpr int kDamageTypeBase = 15000;

// The main menu.
inline constexpr int kAboutMenu = 16000;
inline constexpr int kExitMenu = 16001;
inline constexpr int kHideAllMenu = 16002;
inline constexpr int kCascadeMenu = 16003;
inline constexpr int kQuickModeMenu = 16004;
inline constexpr int kShowIconsMenu = 16005;
inline constexpr int kPreferencesMenu = 16006;
inline constexpr int kShowCaptionsMenu = 16007;
inline constexpr int kVerticalModeMenu = 16008;
inline constexpr int kEditDiceMenu = 16009;

// The odds lines: the menu entry, then each window's line.
inline constexpr int kShowOddsMenu = 17000;
inline constexpr int kCheckOdds = 17001;
inline constexpr int kQuickContestOdds = 17002;
inline constexpr int kRegularContestOdds = 17003;
inline constexpr int kAttackOdds = 17004;
inline constexpr int kDefenceOdds = 17005;
inline constexpr int kReactionOdds = 17006;
inline constexpr int kDamageOdds = 17007;
inline constexpr int kExpressionOdds = 17008;

// The roll log window: caption, column titles (kRollLogFirstColumn + RecordField), the
// category column of saved files, its controls and messages, and the words of the result
// categories in saved files (kRollLogFirstCategory + ResultCategory).
inline constexpr int kRollLog = 18000;
inline constexpr int kRollLogFirstColumn = 18001;
inline constexpr int kRollLogCategoryColumn = 18007;
inline constexpr int kRollLogFilterHint = 18008;
inline constexpr int kRollLogCopy = 18009;
inline constexpr int kRollLogSaveAs = 18010;
inline constexpr int kRollLogClear = 18011;
inline constexpr int kRollLogClearQuestion = 18012;
inline constexpr int kRollLogSaveTitle = 18013;
inline constexpr int kRollLogCsvFilter = 18014;
inline constexpr int kRollLogPlainFilter = 18015;
inline constexpr int kRollLogSaveError = 18016;
inline constexpr int kRollLogCopyHint = 18017;
inline constexpr int kRollLogFileName = 18018;
inline constexpr int kRollLogFirstCategory = 18020;
// The inputs column of a roll log row.
inline constexpr int kRollLogDiceCount = 18030;
inline constexpr int kRollLogSkill = 18031;
inline constexpr int kRollLogEffectiveSkill = 18032;
inline constexpr int kRollLogQuickContest = 18033;
inline constexpr int kRollLogRegularContest = 18034;

// Words for controls that show none of their own: a picture button's name for screen
// readers and its hint, and the names of sliders and text boxes.
inline constexpr int kRoll1Name = 19000;
inline constexpr int kRoll1Hint = 19001;
inline constexpr int kRoll2Name = 19002;
inline constexpr int kRoll2Hint = 19003;
inline constexpr int kRoll3Name = 19004;
inline constexpr int kRoll3Hint = 19005;
inline constexpr int kCheckRollName = 19006;
inline constexpr int kCheckRollHint = 19007;
inline constexpr int kContestRollName = 19008;
inline constexpr int kContestRollHint = 19009;
inline constexpr int kAttackRollName = 19010;
inline constexpr int kAttackRollHint = 19011;
inline constexpr int kCriticalHitTableName = 19012;
inline constexpr int kCriticalHitTableHint = 19013;
inline constexpr int kCriticalMissTableName = 19014;
inline constexpr int kCriticalMissTableHint = 19015;
inline constexpr int kRandomLocationName = 19016;
inline constexpr int kRandomLocationHint = 19017;
inline constexpr int kDefenceRollName = 19018;
inline constexpr int kDefenceRollHint = 19019;
inline constexpr int kDamageRollName = 19020;
inline constexpr int kDamageRollHint = 19021;
inline constexpr int kEditDiceListName = 19022;
inline constexpr int kEditDiceListHint = 19023;
inline constexpr int kReactionRollName = 19024;
inline constexpr int kReactionRollHint = 19025;
inline constexpr int kDiceLineRollName = 19026;
inline constexpr int kDiceLineRollHint = 19027;
inline constexpr int kOkName = 19028;
inline constexpr int kCancelName = 19029;
inline constexpr int kEditorOkHint = 19030;
inline constexpr int kEditorCancelHint = 19031;
inline constexpr int kPreferencesOkHint = 19032;
inline constexpr int kPreferencesCancelHint = 19033;
inline constexpr int kAboutOkHint = 19034;
inline constexpr int kSkillName = 19050;
inline constexpr int kLeftSkillName = 19051;
inline constexpr int kRightSkillName = 19052;
inline constexpr int kDefenceScaleName = 19053;
inline constexpr int kCriticalTableResultName = 19054;
inline constexpr int kReactionDescriptionName = 19055;
inline constexpr int kResultDetailsName = 19056;
inline constexpr int kRollLogFilterName = 19057;
inline constexpr int kRollLogClearFilterName = 19058;

// One Tavu per settings folder: 18100 .. 18119.
inline constexpr int kInstanceDoesNotAnswer = 18100;

// 18070-18099: the roll log's file. What went wrong reading it (%s the file, then the
// system's words, the size bound in MB, the first damaged row and the rows kept), where
// the file went, and a save that failed (%s the file, %s the system's words).
inline constexpr int kLogFileUnreadable = 18070;
inline constexpr int kLogFileNotRegular = 18071;
inline constexpr int kLogFileTooLarge = 18072;
inline constexpr int kLogFileNotARollLog = 18073;
inline constexpr int kLogFileDamaged = 18074;
inline constexpr int kLogFileSetAside = 18075;
inline constexpr int kLogFileKeptInPlace = 18076;
inline constexpr int kLogFileSaveFailed = 18077;
inline constexpr int kLogFileNamesTaken = 18078;

// 23200-23299: rows the roll log's file could not take. Another Tavu writes the file (%s
// the file), and the question before Exit (%s the file, %s why), its reasons and buttons.
inline constexpr int kLogFileInUseElsewhere = 23200;
inline constexpr int kUnsavedRowsQuestion = 23201;
inline constexpr int kUnsavedRowsInUse = 23202;
inline constexpr int kUnsavedRowsKeptInPlace = 23203;
inline constexpr int kUnsavedRowsExitAnyway = 23204;
inline constexpr int kUnsavedRowsCancel = 23205;

// A shared table over a message broker (22000-22999): the roll log's Who column, the row
// standing in for a secret roll, the Table window, its menu entries and messages.
inline constexpr int kTableWhoColumn = 22000;
inline constexpr int kTableSecretRow = 22001;
inline constexpr int kTableMenu = 22002;
inline constexpr int kTableSecretMenu = 22003;
inline constexpr int kTableServerLabel = 22004;
inline constexpr int kTablePortLabel = 22005;
inline constexpr int kTableTlsCheck = 22006;
inline constexpr int kTableUserLabel = 22007;
inline constexpr int kTablePasswordLabel = 22008;
inline constexpr int kTableNameLabel = 22009;
inline constexpr int kTableYourNameLabel = 22010;
inline constexpr int kTableGameMasterCheck = 22011;
inline constexpr int kTableJoinAtStartCheck = 22012;
inline constexpr int kTableRememberCheck = 22013;
inline constexpr int kTableJoin = 22014;
inline constexpr int kTableLeave = 22015;
inline constexpr int kTableHost = 22016;
inline constexpr int kTableStopHosting = 22017;
inline constexpr int kTableCopyInvitation = 22018;
inline constexpr int kTableStatusOff = 22019;
inline constexpr int kTableStatusConnecting = 22020;
inline constexpr int kTableStatusOnline = 22021;
inline constexpr int kTableStatusRetrying = 22022;
inline constexpr int kTableStatusRefused = 22023;
inline constexpr int kTableDropped = 22024;
inline constexpr int kTableDroppedDetail = 22025;
inline constexpr int kTableInvitation = 22026;
inline constexpr int kTableNoBroker = 22027;
inline constexpr int kTableBrokerFailed = 22028;
inline constexpr int kTablePasswordQuestion = 22029;
inline constexpr int kTableMissingFields = 22030;
inline constexpr int kTableJoinSection = 22031;
inline constexpr int kTableHostSection = 22032;
inline constexpr int kTableHostPortLabel = 22033;
inline constexpr int kTableHosting = 22034;
inline constexpr int kTableMarkOnline = 22035;
inline constexpr int kTableMarkOffline = 22036;
inline constexpr int kTableKeychainFailed = 22037;
inline constexpr int kTableSecretHint = 22038;
inline constexpr int kTableConnectionName = 22039;
inline constexpr int kTableBadName = 22040;
inline constexpr int kTableCaption = 22041;
// Why a table is out of reach, what its name may not hold, and the hosted broker's port.
inline constexpr int kTableStatusUnreachable = 23100;
inline constexpr int kTableReasonPortRefused = 23101;
inline constexpr int kTableReasonNoAnswer = 23102;
inline constexpr int kTableReasonTls = 23103;
inline constexpr int kTableReasonClosedEarly = 23104;
inline constexpr int kTableReasonOther = 23105;
inline constexpr int kTableSubscriptionRefused = 23106;
inline constexpr int kTablePublicationRefused = 23107;
inline constexpr int kTableBadTableName = 23108;
inline constexpr int kTableDroppedRetained = 23109;
inline constexpr int kTablePortTaken = 23110;

// The shared table's module, loaded on first use.
inline constexpr int kTableModuleFailed = 23400;

// Results and pictures told to screen readers.
inline constexpr int kResultWords = 24000;
inline constexpr int kResultWordsShort = 24001;
inline constexpr int kContestRollWords = 24002;
inline constexpr int kWinnerPicture = 24003;

}  // namespace tavu::text

// The characters window's reader (20000 .. 20199): why a file gave no character
// (kCharacterProblemBase + Problem - 1), notes on a file that was read, and what a
// weapon's damage left out (kDamageLeftOutBase + LeftOutReason - 1).
namespace tavu::text {

inline constexpr int kCharacterProblemBase = 20000;
inline constexpr int kCharacterNewerVersion = 20020;
inline constexpr int kCharacterLeftOutOne = 20021;
inline constexpr int kCharacterLeftOutMany = 20022;
inline constexpr int kDamageLeftOutBase = 20040;

}  // namespace tavu::text

namespace tavu::text {

// The roll log in use, 18040 .. 18069: who won a quick contest, at the head of its row.
inline constexpr int kRollLogLeftWins = 18040;
inline constexpr int kRollLogRightWins = 18041;
inline constexpr int kRollLogTie = 18042;

}  // namespace tavu::text

// The characters window (20200 .. 20399): menu entry and caption, controls, column
// titles (kCharacterAttributeBase + ST, DX, IQ, HT, Will, Per, Dodge; the skills' and
// weapons' columns from their first), entry names, menu entries, messages and the
// receiving windows' names (kCharacterWindowCheck .. kCharacterWindowDamage).
namespace tavu::text {

inline constexpr int kCharactersMenu = 20200;
inline constexpr int kCharactersOpen = 20201;
inline constexpr int kCharactersOpenHint = 20202;
inline constexpr int kCharactersOpenTitle = 20203;
inline constexpr int kCharactersOpenFilter = 20204;
inline constexpr int kCharacterPlayer = 20205;
inline constexpr int kCharacterSkillFilter = 20206;
inline constexpr int kCharacterAttributes = 20207;
inline constexpr int kCharacterSkills = 20208;
inline constexpr int kCharacterWeapons = 20209;
inline constexpr int kCharacterAttributeBase = 20210;
inline constexpr int kCharacterDodge = 20216;
inline constexpr int kCharacterSkillColumnBase = 20220;
inline constexpr int kCharacterWeaponColumnBase = 20225;
inline constexpr int kCharacterSource = 20240;
inline constexpr int kCharacterSpecialized = 20241;
inline constexpr int kCharacterParryOf = 20242;
inline constexpr int kCharacterBlockOf = 20243;
inline constexpr int kCharacterToCheck = 20250;
inline constexpr int kCharacterToContestLeft = 20251;
inline constexpr int kCharacterToContestRight = 20252;
inline constexpr int kCharacterToAttack = 20253;
inline constexpr int kCharacterToParry = 20254;
inline constexpr int kCharacterToBlock = 20255;
inline constexpr int kCharacterToDodge = 20256;
inline constexpr int kCharacterToDamageHT = 20257;
inline constexpr int kCharacterClose = 20258;
inline constexpr int kCharacterClamped = 20260;
inline constexpr int kCharacterOneOffLine = 20261;
inline constexpr int kCharacterNoDamage = 20262;
inline constexpr int kCharacterFileGone = 20263;
inline constexpr int kCharacterMissingTab = 20264;
inline constexpr int kCharacterOpenAlready = 20265;
inline constexpr int kCharactersEmpty = 20266;
inline constexpr int kCharacterUnnamed = 20267;
inline constexpr int kCharactersTooMany = 20268;
inline constexpr int kCharacterReloaded = 20269;
inline constexpr int kCharacterPagesName = 20270;
inline constexpr int kCharactersMessagesName = 20271;
inline constexpr int kCharacterEntriesHint = 20272;
inline constexpr int kCharacterWindowCheck = 20273;
inline constexpr int kCharacterWindowContest = 20274;
inline constexpr int kCharacterWindowAttack = 20275;
inline constexpr int kCharacterWindowDefence = 20276;
inline constexpr int kCharacterWindowDamage = 20277;
inline constexpr int kCharacterNoValue = 20278;

// Outside text and numbers shown safely: 23000 ..
inline constexpr int kCharacterOutOfRangeOne = 23000;
inline constexpr int kCharacterOutOfRangeMany = 23001;

}  // namespace tavu::text

// Mends for a long evening's play (23300 .. 23399): a character's tab that names its file
// beside another of the same name, and a damage type taken as the nearest the damage
// window has.
namespace tavu::text {

inline constexpr int kCharacterTabWithFile = 23300;    // %s the character, %s its file
inline constexpr int kDamageTypeApproximated = 23301;  // %s the type written, %s the one set

// Modifiers on rolls (24200-24399): the Modifiers window and its menu entry, the
// windows' modifier line, the ready list's names.
inline constexpr int kModifiersMenu = 24200;
inline constexpr int kModifiersCaption = 24201;
inline constexpr int kModifierLineSkill = 24202;
inline constexpr int kModifierLineDefence = 24203;
inline constexpr int kModifierLineReaction = 24204;
inline constexpr int kModifierItem = 24205;
inline constexpr int kModifierJoin = 24206;
inline constexpr int kModifierLineEnd = 24207;
inline constexpr int kModifierLineHeld = 24208;
inline constexpr int kModifierInputs = 24209;
inline constexpr int kModifierKindBase = 24210;
inline constexpr int kModifierOnce = 24217;
inline constexpr int kModifierLasting = 24218;
inline constexpr int kModifiersInForce = 24220;
inline constexpr int kModifiersReady = 24221;
inline constexpr int kModifierName = 24222;
inline constexpr int kModifierValue = 24223;
inline constexpr int kModifierAppliesTo = 24224;
inline constexpr int kModifierLasts = 24225;
inline constexpr int kModifierAdd = 24226;
inline constexpr int kModifierRemove = 24227;
inline constexpr int kModifierAddReady = 24228;
inline constexpr int kModifierRemoveReady = 24229;
inline constexpr int kModifierRow = 24230;
inline constexpr int kModifierUsed = 24231;
inline constexpr int kModifierBadEntry = 24232;
inline constexpr int kModifierListFull = 24233;
inline constexpr int kModifiersRefused = 24234;
inline constexpr int kModifiersNone = 24235;
inline constexpr int kModifiersListName = 24236;
inline constexpr int kModifiersReadyName = 24237;
inline constexpr int kReadyShock = 24240;
inline constexpr int kReadyAim = 24241;
inline constexpr int kReadyDetermined = 24242;
inline constexpr int kReadyAllOutDefence = 24243;
inline constexpr int kReadyGoodEquipment = 24244;
inline constexpr int kReadyNoEquipment = 24245;
inline constexpr int kReadyDarkness = 24246;
inline constexpr int kReadyBadFooting = 24247;
inline constexpr int kReadyGoodImpression = 24248;

// Dice rolled by hand (24250-24299): the menu switch, the faces field's prompts and
// refusals, and the log's mark.
inline constexpr int kByHandMenu = 24250;
inline constexpr int kByHandOneFace = 24251;
inline constexpr int kByHandFaces = 24252;  // %d dice
inline constexpr int kByHandTotal = 24253;  // %d dice, %d lowest, %d highest
inline constexpr int kByHandHint = 24254;
inline constexpr int kByHandNotDigits = 24255;
inline constexpr int kByHandBadFace = 24256;
inline constexpr int kByHandTooFew = 24257;    // %d typed, %d dice
inline constexpr int kByHandTooMany = 24258;   // %d typed, %d dice
inline constexpr int kByHandBadTotal = 24259;  // %d dice, %d lowest, %d highest
inline constexpr int kByHandEmpty = 24260;
inline constexpr int kByHandMark = 24261;
// The table played together (24400-24599): seats, names the server vouches for.
inline constexpr int kTableUncheckedName = 24400;       // %s the name a version-1 row gives
inline constexpr int kTableDroppedWrongSender = 24401;  // %d
inline constexpr int kTableNamesVouched = 24402;
inline constexpr int kTableNamesUnchecked = 24403;
inline constexpr int kTableSeatsSection = 24404;
inline constexpr int kTableSeatNameLabel = 24405;
inline constexpr int kTableAddSeat = 24406;
inline constexpr int kTableRemoveSeat = 24407;
inline constexpr int kTableBadSeatName = 24408;
inline constexpr int kTableSeatInvitation = 24409;   // %s the seat's name, %s its invitation
inline constexpr int kTableSeatsNotKept = 24410;     // %s the file, %s the system's words
inline constexpr int kTableSeatsUnreadable = 24411;  // %s the file

}  // namespace tavu::text
