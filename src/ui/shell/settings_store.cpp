/*
 * Reads and writes the program's settings in a per-user store: the registry on Windows and an INI
 * file on other systems. Each setting is found through its table entry, which gives its name,
 * kind, range, default and, when it has one, its own section; per-window values go in a section
 * named by the window's objectName. The number and boolean readers always return a value: a
 * missing one gives the fallback, and one that is unreadable or out of range is logged and also
 * gives the fallback. Each of the three load and save entry points opens its own store and drops
 * it when it returns.
 */
#include "ui/shell/settings_store.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "core/numbers/whole_number.h"
#include "core/rules/placement_rules.h"
#include "ui/shell/first_place.h"
#include "ui/shell/log_categories.h"
#include "ui/shell/quick_form.h"
#include "ui/shell/session.h"

namespace tavu {
namespace {

// QSettings reads the slash as a group separator, so section S and name N are stored as value N in
// group S.
QString Key(const QString& section, const QString& name) { return section + QLatin1Char('/') + name; }

// A stored value that is not what its name holds: the store was edited or damaged.
void WarnDamaged(const QString& key, const QString& found, int fallback) {
  // noquote keeps the logger from adding quotes of its own, so the found text shows only the
  // quotes the message puts around it.
  qCWarning(lcSettings).noquote() << QStringLiteral(
                                         "The setting %1 holds \"%2\", not a number it can take; %3 is used")
                                         .arg(key, found)
                                         .arg(fallback);
}

// The table's names are std::string_view and need not end in a null, so their size is passed along
// with them.
QString Latin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The section a setting lives in: its own, or the window's for a placement value.
QString SectionFor(const SettingEntry& entry, const QString& windowSection) {
  return entry.section.empty() ? windowSection : Latin1(entry.section);
}

// A window's placement section is its objectName.
QString SectionOf(const QWidget* window) { return window->objectName(); }

// availableGeometry leaves out areas the desktop reserves, such as a taskbar, so each rectangle is
// space a window can occupy.
std::vector<PlaceRect> WorkAreas() {
  std::vector<PlaceRect> areas;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect area = screen->availableGeometry();
    areas.push_back({area.left(), area.top(), area.width(), area.height()});
  }
  return areas;
}

// A window stored at a place where its caption strip shows on no screen could not be
// dragged back.
bool Reachable(const QWidget* window, int left, int top) {
  // The check uses the outer frame size and the style's title bar height, so the window's size
  // must already be final; RestorePlacement resizes first for this reason.
  const QSize outer = window->frameGeometry().size();
  const int strip = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
  return CaptionStripReachable({left, top, outer.width(), outer.height()}, strip, WorkAreas());
}

// A stored size within the work area of the screen the window goes to, and never
// below the window's minimum: a huge size would only ask for a huge window buffer.
QSize BoundedSize(const QWidget* window, const QSize& stored, const QPoint& place) {
  // The screen is picked by where the window will go, then the window's own screen, then the
  // primary screen; if there is none, the stored size is only raised to the minimum.
  const QScreen* screen = QGuiApplication::screenAt(place);
  if (screen == nullptr) screen = window->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  QSize bounded = stored;
  if (screen != nullptr) {
    // The frame's extra width and height are taken off so that the outer window fits: a stored
    // 5000x4000 on a 1920x1040 area with a 16x39 frame becomes 1904x1001.
    const QSize frame = window->frameGeometry().size() - window->size();
    bounded = bounded.boundedTo(screen->availableGeometry().size() - frame);
  }
  // The minimum is applied last, so a minimum larger than the screen wins over the screen bound.
  return bounded.expandedTo(window->minimumSize());
}

// The place stored for the window, when both of its values are there. A value that
// is not a number reads as the window's current one.
std::optional<QPoint> StoredPlace(QSettings& store, const QWidget* window) {
  const QString section = SectionOf(window);
  for (const Setting value : {Setting::Top, Setting::Left}) {
    // If either value is missing there is no place at all, so a stored coordinate is never paired
    // with a current one.
    if (!store.contains(Key(section, Latin1(EntryOf(value).name)))) return std::nullopt;
  }
  return QPoint(ReadSetting(store, Setting::Left, section, window->x()),
                ReadSetting(store, Setting::Top, section, window->y()));
}

// The roll log window has no toolbar button to click: it is reopened directly.
void RestoreRollLogWindow(const Session& session, QSettings& store) {
  QWidget* window = session.RollLog().Window();
  if (window == nullptr) return;
  // The size is restored too, and no button is passed, so the Visible value opens nothing inside
  // RestorePlacement.
  RestorePlacement(store, window, nullptr, true);
  // The widths are handed over even when none are stored: the window's hook then receives the
  // empty fallback.
  session.RollLog().SetColumnWidths(
      ReadTextSetting(store, Setting::ColumnWidths, SectionOf(window), QString()));
  if (ReadSetting(store, Setting::Visible, SectionOf(window), 0) == 0) return;
  // TakeFirstPlace is called before the window is shown, as SaveSettings calls it before saving.
  TakeFirstPlace(session, window);
  session.RollLog().ShowWindow();
}

}  // namespace

std::unique_ptr<QSettings> OpenSettingsStore() {
#ifdef Q_OS_WIN
  // On Windows the native format is the registry, under a key of the current user.
  return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\Software\\Tavu"),
                                     QSettings::NativeFormat);
#else
  // On other systems an INI file in the user's scope is used, named by organisation and
  // application.
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tavu"),
                                     QStringLiteral("Tavu"));
#endif
}

int ReadInteger(QSettings& store, const QString& section, const QString& name, int fallback) {
  // A missing key gives an invalid QVariant, which returns the fallback without a warning.
  const QVariant value = store.value(Key(section, name));
  if (!value.isValid()) return fallback;
  // A number from the registry goes through the whole-number rule: one that an int
  // cannot hold is damage, not a number to wrap around.
  std::optional<int> number;
  // A native store can hand back typed numbers; an INI file gives text.
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
      number = WholeNumber(static_cast<std::int64_t>(value.toLongLong()));
      break;
    case QMetaType::UInt:
    case QMetaType::ULongLong:
      number = WholeNumber(static_cast<std::uint64_t>(value.toULongLong()));
      break;
    case QMetaType::QString:
    case QMetaType::QByteArray: {
      bool ok = false;
      // The text is trimmed first, so " 42 " reads as 42; "42px", an empty text or a number beyond
      // int's range fails toInt and counts as damage.
      const int read = value.toString().trimmed().toInt(&ok);
      if (ok) number = read;
      break;
    }
    // Any other type, such as a double or a list, also counts as damage.
    default:
      break;
  }
  if (number) return *number;
  // Missing values have already returned, so only values that are present but unreadable reach
  // this warning.
  WarnDamaged(Key(section, name), value.toString(), fallback);
  return fallback;
}

void WriteInteger(QSettings& store, const QString& section, const QString& name, int value) {
  // The value is stored as an int QVariant; an INI file writes it as text, which ReadInteger
  // parses back.
  store.setValue(Key(section, name), value);
}

bool ReadBoolean(QSettings& store, const QString& section, const QString& name, bool fallback) {
  const QVariant value = store.value(Key(section, name));
  // A typed bool is taken as it is; text goes to BooleanWord first; anything else, including text
  // BooleanWord rejects, is read as an integer where nonzero means true.
  if (value.typeId() == QMetaType::Bool) return value.toBool();
  if (value.typeId() == QMetaType::QString) {
    if (const std::optional<bool> word = BooleanWord(value.toString().trimmed().toStdString())) return *word;
  }
  // A missing value also ends up here and gets the fallback through ReadInteger, with no warning.
  return ReadInteger(store, section, name, fallback ? 1 : 0) != 0;
}

void WriteBoolean(QSettings& store, const QString& section, const QString& name, bool value) {
  // The value is written as the text "1" or "0", which ReadBoolean reads back through its text or
  // integer path.
  store.setValue(Key(section, name), value ? QStringLiteral("1") : QStringLiteral("0"));
}

QString ReadText(QSettings& store, const QString& section, const QString& name, const QString& fallback) {
  const QVariant value = store.value(Key(section, name));
  if (!value.isValid()) return fallback;
  // An INI line with bare commas reads back as a list: it was one text.
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QLatin1Char(','));
  // Any other type goes through toString, so a number stored natively comes back as its digits.
  return value.toString();
}

void WriteText(QSettings& store, const QString& section, const QString& name, const QString& value) {
  store.setValue(Key(section, name), value);
}

int ReadSetting(QSettings& store, Setting setting, const QString& section, int fallback) {
  const SettingEntry& entry = EntryOf(setting);
  const QString where = SectionFor(entry, section);
  const QString name = Latin1(entry.name);
  // Boolean entries skip the range check and return only 1 or 0.
  if (entry.kind == SettingKind::Boolean) return ReadBoolean(store, where, name, fallback != 0) ? 1 : 0;
  const int value = ReadInteger(store, where, name, fallback);
  // The entry's range includes both ends: with minimum 0 and maximum 1, a stored 2 is logged and
  // the fallback is used.
  if (value >= entry.minimum && value <= entry.maximum) return value;
  WarnDamaged(Key(where, name), QString::number(value), fallback);
  return fallback;
}

int ReadSetting(QSettings& store, Setting setting) {
  // No section is given, so the entry's own section is used, and the fallback is the table's
  // default number.
  return ReadSetting(store, setting, QString(), static_cast<int>(EntryOf(setting).defaultNumber));
}

void WriteSetting(QSettings& store, Setting setting, const QString& section, int value) {
  const SettingEntry& entry = EntryOf(setting);
  // The entry's kind picks the writer: a Boolean entry is stored as "1" or "0" text, and any other
  // kind as an integer.
  if (entry.kind == SettingKind::Boolean)
    WriteBoolean(store, SectionFor(entry, section), Latin1(entry.name), value != 0);
  else
    WriteInteger(store, SectionFor(entry, section), Latin1(entry.name), value);
}

void WriteSetting(QSettings& store, Setting setting, int value) {
  WriteSetting(store, setting, QString(), value);
}

QString ReadTextSetting(QSettings& store, Setting setting, const QString& fallback) {
  return ReadTextSetting(store, setting, QString(), fallback);
}

QString DefaultText(Setting setting) {
  // Default texts are read as UTF-8, while entry names are read as Latin-1.
  const std::string_view text = EntryOf(setting).defaultText;
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool SettingStored(QSettings& store, Setting setting) {
  const SettingEntry& entry = EntryOf(setting);
  // Only presence is checked, so a stored value that cannot be read still counts.
  return store.contains(Key(SectionFor(entry, QString()), Latin1(entry.name)));
}

bool StoredTextIs(QSettings& store, Setting setting, const QString& value) {
  const SettingEntry& entry = EntryOf(setting);
  const QString section = SectionFor(entry, QString());
  const QString name = Latin1(entry.name);
  // contains is checked first because ReadText returns the empty fallback for a missing key, and a
  // missing key would otherwise match an empty value.
  return store.contains(Key(section, name)) && ReadText(store, section, name, QString()) == value;
}

void WriteTextSetting(QSettings& store, Setting setting, const QString& value) {
  WriteTextSetting(store, setting, QString(), value);
}

QString ReadTextSetting(QSettings& store, Setting setting, const QString& section, const QString& fallback) {
  const SettingEntry& entry = EntryOf(setting);
  return ReadText(store, SectionFor(entry, section), Latin1(entry.name), fallback);
}

void WriteTextSetting(QSettings& store, Setting setting, const QString& section, const QString& value) {
  const SettingEntry& entry = EntryOf(setting);
  WriteText(store, SectionFor(entry, section), Latin1(entry.name), value);
}

void RestorePlacement(QSettings& store, QWidget* window, QAbstractButton* button, bool sizeRestored) {
  // A window that has not been built is skipped, so callers can pass any slot.
  if (window == nullptr) return;
  const QString section = SectionOf(window);
  const std::optional<QPoint> place = StoredPlace(store, window);
  if (sizeRestored) {
    // The current size is the fallback, so a missing or damaged value leaves that side as it is.
    const int height = ReadSetting(store, Setting::Height, section, window->height());
    const int width = ReadSetting(store, Setting::Width, section, window->width());
    // Resizing comes before the move so that the bound uses the screen the stored place falls on,
    // and so that Reachable measures the new frame.
    window->resize(BoundedSize(window, QSize(width, height), place.value_or(window->pos())));
  }
  // With no place stored, or an unreachable one, the window keeps its design place; a
  // window without one takes its first place when it is first shown.
  if (place && Reachable(window, place->x(), place->y())) window->move(*place);
  // A visible window is opened by clicking its toolbar button, the same path a user's click takes;
  // with no button, nothing is shown here.
  if (ReadSetting(store, Setting::Visible, section, 0) != 0 && button != nullptr) button->click();
}

void SavePlacement(QSettings& store, const QWidget* window) {
  if (window == nullptr) return;
  const QString section = SectionOf(window);
  // RestorePlacement reads Visible back to decide whether to click the window's button.
  WriteSetting(store, Setting::Visible, section, window->isVisible() ? 1 : 0);
  WriteSetting(store, Setting::Top, section, window->y());
  WriteSetting(store, Setting::Left, section, window->x());
  // Sizes are the inside sizes that resize() takes back, so nothing grows by its
  // frame from run to run.
  WriteSetting(store, Setting::Height, section, window->height());
  WriteSetting(store, Setting::Width, section, window->width());
}

ToolbarModes LoadToolbarSettings(Session& session, QWidget* main) {
  const std::unique_ptr<QSettings> store = OpenSettingsStore();
  // For the main window only the place is restored, because sizeRestored is false.
  RestorePlacement(*store, main, nullptr, false);
  ColourValue& caption = session.Colours().CaptionColor;
  // The colour's current value is the fallback, so a missing setting keeps the colour the session
  // started with.
  caption = static_cast<ColourValue>(
      ReadSetting(*store, Setting::CaptionColor, QString(), static_cast<int>(caption)));
  ToolbarModes modes;
  // These three fall back to each entry's default in the table.
  modes.verticalMode = ReadSetting(*store, Setting::VerticalMode) != 0;
  modes.showIcons = ReadSetting(*store, Setting::ShowIcons) != 0;
  modes.showCaptions = ReadSetting(*store, Setting::ShowCaptions) != 0;
  return modes;
}

StoredSwitches LoadWindowSettings(Session& session) {
  const std::unique_ptr<QSettings> store = OpenSettingsStore();
  // The table's default text is used when no dice list is stored.
  const QString dice = ReadTextSetting(*store, Setting::Dice, DefaultText(Setting::Dice));
  // Stored from the first start on; a start that finds it as it is writes nothing.
  if (!StoredTextIs(*store, Setting::Dice, dice)) WriteTextSetting(*store, Setting::Dice, dice);
  session.DiceLines().Fill(dice);

  for (const ToolInfo& info : kTools) {
    const ToolSlot& slot = session.Tools().Of(info.tool);
    // Each tool's table info says whether its size is restored; a tool whose window is not built
    // is skipped inside RestorePlacement.
    RestorePlacement(*store, slot.window, slot.button, info.sizeRestored);
  }
  // The quick window has no button, so its Visible value opens nothing here.
  RestorePlacement(*store, session.Quick().Window(), nullptr, true);
  RestoreRollLogWindow(session, *store);
  session.Commands().LoadFeatureSettings(*store);

  ColourSettings& colours = session.Colours();
  for (const ColourSetting& colour : kColourSettings) {
    if (colour.setting == Setting::CaptionColor) continue;  // read with the toolbar's
    // Member pointers let one loop read every colour into its own field, each falling back to the
    // field's current value.
    colours.*colour.member = static_cast<ColourValue>(
        ReadSetting(*store, colour.setting, QString(), static_cast<int>(colours.*colour.member)));
  }

  StoredSwitches switches;
  switches.quickMode = ReadSetting(*store, Setting::QuickMode) != 0;
  // Odds fall back to the session's current switch, not to the table default.
  switches.showOdds = ReadSetting(*store, Setting::ShowOdds, QString(), session.Odds().On() ? 1 : 0) != 0;
  // The by-hand switch is set on the session here, while the other two switches are returned to
  // the caller.
  session.ByHand().SetOn(ReadSetting(*store, Setting::DiceByHand) != 0);
  return switches;
}

void SaveSettings(const Session& session, const QWidget* main, const DisplayModes& modes) {
  const std::unique_ptr<QSettings> store = OpenSettingsStore();
  // The main window's size is saved as well, even though only its place is restored.
  SavePlacement(*store, main);
  // A window never shown is stored at the place it would have first taken.
  for (const ToolInfo& info : kTools) {
    TakeFirstPlace(session, session.Tools().Window(info.tool));
    SavePlacement(*store, session.Tools().Window(info.tool));
  }
  // The quick window has a first-place rule of its own.
  TakeQuickFirstPlace(session, session.Quick().Window());
  SavePlacement(*store, session.Quick().Window());
  TakeFirstPlace(session, session.RollLog().Window());
  SavePlacement(*store, session.RollLog().Window());
  // Widths are written only when the window's hook returns some, so an empty answer leaves the
  // stored widths untouched.
  if (const QString widths = session.RollLog().ColumnWidths(); !widths.isEmpty())
    WriteTextSetting(*store, Setting::ColumnWidths, SectionOf(session.RollLog().Window()), widths);
  session.Commands().SaveFeatureSettings(*store);

  const ColourSettings& colours = session.Colours();
  // Every colour is written here, the caption colour included, even though it is read with the
  // toolbar's settings.
  for (const ColourSetting& colour : kColourSettings)
    WriteSetting(*store, colour.setting, static_cast<int>(colours.*colour.member));
  // These switches come from the caller's modes, except the by-hand switch, which is read from the
  // session.
  WriteSetting(*store, Setting::QuickMode, modes.quickMode ? 1 : 0);
  WriteSetting(*store, Setting::ShowIcons, modes.showIcons ? 1 : 0);
  WriteSetting(*store, Setting::ShowCaptions, modes.showCaptions ? 1 : 0);
  WriteSetting(*store, Setting::VerticalMode, modes.verticalMode ? 1 : 0);
  WriteSetting(*store, Setting::ShowOdds, modes.showOdds ? 1 : 0);
  WriteSetting(*store, Setting::DiceByHand, session.ByHand().On() ? 1 : 0);
  // sync() flushes the writes before the store is dropped at the end of the function.
  store->sync();
}

}  // namespace tavu
