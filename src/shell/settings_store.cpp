/*
 * Reads and writes the program's settings: a registry key under the current user on Windows, and
 * an INI file in the user scope elsewhere, opened fresh for each load or save. LoadSettings
 * restores, in order, the dice list, the window placements, the colours and then the main form's
 * display modes; SaveSettings writes the same keys back. Integers are accepted as numbers or as
 * numeric text, and booleans are integers read as non-zero. A stored place is used only if the
 * window's caption strip can still be reached, and a stored size is bounded to the target screen.
 */
#include "shell/settings_store.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QWidget>
#include <array>
#include <vector>

#include "engine/dice_expression.h"
#include "shell/colour_settings.h"
#include "shell/dice_list.h"
#include "shell/main_form.h"
#include "shell/odds_display.h"
#include "shell/placement_rules.h"
#include "shell/quick_form.h"
#include "shell/quick_mode.h"
#include "shell/roll_log_window.h"
#include "shell/tool_table.h"

namespace tavu {
namespace {

// The section for every setting that is not a window placement.
const QString kPreferences = QStringLiteral("Preferences");

// Builds "Section/name", the group path form QSettings uses.
QString Key(const QString& section, const QString& name) { return section + QLatin1Char('/') + name; }

// The six colours in the order they are read and written.
struct ColourValueName {
  const char* name;
  // A pointer to member, so that one loop can both read and write each colour.
  ColourValue ColourSettings::*member;
};
// This order is also the order in which colours are applied on load.
constexpr std::array<ColourValueName, 6> kColourValues = {{
    {"CaptionColor", &ColourSettings::CaptionColor},
    {"NormalColor", &ColourSettings::NormalColor},
    {"SuccessColor", &ColourSettings::SuccessColor},
    {"CriticalSuccessColor", &ColourSettings::CriticalSuccessColor},
    {"FailureColor", &ColourSettings::FailureColor},
    {"CriticalFailureColor", &ColourSettings::CriticalFailureColor},
}};

// A window's placement section is its objectName.
QString SectionOf(const QWidget* window) { return window->objectName(); }

std::vector<PlaceRect> WorkAreas() {
  std::vector<PlaceRect> areas;
  for (const QScreen* screen : QGuiApplication::screens()) {
    // The available geometry leaves out the space that desktop panels reserve.
    const QRect area = screen->availableGeometry();
    areas.push_back({area.left(), area.top(), area.width(), area.height()});
  }
  return areas;
}

// A window stored at a place where its caption strip shows on no screen could not be
// dragged back.
bool Reachable(const QWidget* window, int left, int top) {
  const QSize outer = window->frameGeometry().size();
  // The strip's height is taken from the style's title bar height metric.
  const int strip = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
  // The rectangle is the window's outer frame size placed at the stored corner.
  return CaptionStripReachable({left, top, outer.width(), outer.height()}, strip, WorkAreas());
}

// A stored size within the work area of the screen the window goes to, and never
// below the window's minimum: a huge size would only ask for a huge window buffer.
QSize BoundedSize(const QWidget* window, const QSize& stored, const QPoint& place) {
  // The target screen is the one at the stored place, else the window's current screen, else the
  // primary screen.
  const QScreen* screen = QGuiApplication::screenAt(place);
  if (screen == nullptr) screen = window->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  QSize bounded = stored;
  if (screen != nullptr) {
    const QSize frame = window->frameGeometry().size() - window->size();
    // Example: an available area of 1920×1040 with a 16×39 frame bounds the inside to 1904×1001,
    // so a stored 3000×800 becomes 1904×800.
    bounded = bounded.boundedTo(screen->availableGeometry().size() - frame);
  }
  return bounded.expandedTo(window->minimumSize());
}

// The roll log window has no toolbar button to click: it is reopened directly.
void RestoreRollLogWindow(QSettings& store) {
  QWidget* window = RollLogWindow();
  if (window == nullptr) return;
  // The size is restored here; a null button means the Visible key is not acted on inside
  // RestorePlacement.
  RestorePlacement(store, window, nullptr, true);
  // Visible is read separately because RestorePlacement opens a window only by clicking its
  // button.
  if (ReadBoolean(store, SectionOf(window), QStringLiteral("Visible"), false)) ShowRollLogWindow();
}

QString DefaultDiceText() { return QString::fromStdString(std::string(kDefaultDiceList)); }

}  // namespace

std::unique_ptr<QSettings> OpenSettingsStore() {
#ifdef Q_OS_WIN
  return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\Software\\Tavu"), QSettings::NativeFormat);
#else
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tavu"),
                                     QStringLiteral("Tavu"));
#endif
}

int ReadInteger(QSettings& store, const QString& section, const QString& name, int fallback) {
  const QVariant value = store.value(Key(section, name));
  // A missing key gives the fallback.
  if (!value.isValid()) return fallback;
  if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::UInt ||
      value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::ULongLong) {
    return static_cast<int>(value.toLongLong());
  }
  // Only numeric types and text are read; any other type gives the fallback.
  if (value.typeId() != QMetaType::QString && value.typeId() != QMetaType::QByteArray) return fallback;
  bool ok = false;
  // Surrounding spaces are trimmed, so " 12 " reads as 12, while text such as "12px" fails and
  // gives the fallback.
  const int number = value.toString().trimmed().toInt(&ok);
  return ok ? number : fallback;
}

void WriteInteger(QSettings& store, const QString& section, const QString& name, int value) {
  store.setValue(Key(section, name), value);
}

bool ReadBoolean(QSettings& store, const QString& section, const QString& name, bool fallback) {
  // Any non-zero integer reads as true. Text such as "true" does not parse as an integer, so it
  // gives the fallback.
  return ReadInteger(store, section, name, fallback ? 1 : 0) != 0;
}

void WriteBoolean(QSettings& store, const QString& section, const QString& name, bool value) {
  // Stored as the text "1" or "0", which ReadInteger parses back through its text path on either
  // backend.
  store.setValue(Key(section, name), value ? QStringLiteral("1") : QStringLiteral("0"));
}

QString ReadText(QSettings& store, const QString& section, const QString& name, const QString& fallback) {
  const QVariant value = store.value(Key(section, name));
  if (!value.isValid()) return fallback;
  // An INI line with bare commas reads back as a list: it was one text.
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QLatin1Char(','));
  return value.toString();
}

void WriteText(QSettings& store, const QString& section, const QString& name, const QString& value) {
  store.setValue(Key(section, name), value);
}

void RestorePlacement(QSettings& store, QWidget* window, QAbstractButton* button, bool sizeRestored) {
  if (window == nullptr) return;
  const QString section = SectionOf(window);
  // The fallbacks are the current place and size, so missing keys leave the window as it is.
  const int top = ReadInteger(store, section, QStringLiteral("Top"), window->y());
  const int left = ReadInteger(store, section, QStringLiteral("Left"), window->x());
  if (sizeRestored) {
    const int height = ReadInteger(store, section, QStringLiteral("Height"), window->height());
    const int width = ReadInteger(store, section, QStringLiteral("Width"), window->width());
    // The resize comes before the move so that Reachable checks the frame size the window will
    // really have.
    window->resize(BoundedSize(window, QSize(width, height), QPoint(left, top)));
  }
  // An unreachable place is not taken: the window stays at its design place.
  if (Reachable(window, left, top)) window->move(left, top);
  // An open window is reopened by clicking its button, so the button's check mark and the toggle
  // logic stay in step.
  if (ReadBoolean(store, section, QStringLiteral("Visible"), false) && button != nullptr) button->click();
}

void SavePlacement(QSettings& store, const QWidget* window) {
  if (window == nullptr) return;
  const QString section = SectionOf(window);
  WriteBoolean(store, section, QStringLiteral("Visible"), window->isVisible());
  WriteInteger(store, section, QStringLiteral("Top"), window->y());
  WriteInteger(store, section, QStringLiteral("Left"), window->x());
  // Sizes are the inside sizes that resize() takes back, so nothing grows by its
  // frame from run to run.
  WriteInteger(store, section, QStringLiteral("Height"), window->height());
  WriteInteger(store, section, QStringLiteral("Width"), window->width());
}

void LoadSettings(TMainForm& main) {
  const std::unique_ptr<QSettings> store = OpenSettingsStore();
  // The list is written straight back, so a first run stores the default list.
  const QString dice = ReadText(*store, kPreferences, QStringLiteral("Dice"), DefaultDiceText());
  WriteText(*store, kPreferences, QStringLiteral("Dice"), dice);
  FillDiceLists(dice);

  // For the main form only the place is restored, since its size comes from its layout.
  RestorePlacement(*store, &main, nullptr, false);
  for (const ToolInfo& info : kTools) {
    RestorePlacement(*store, SlotOf(info.tool).window, SlotOf(info.tool).button, info.sizeRestored);
  }
  RestorePlacement(*store, QuickForm(), nullptr, true);
  RestoreRollLogWindow(*store);

  ColourSettings& colours = Colours();
  for (const ColourValueName& value : kColourValues) {
    colours.*value.member = static_cast<ColourValue>(
        ReadInteger(*store, kPreferences, QString::fromLatin1(value.name), static_cast<int>(colours.*value.member)));
    // The caption colour is applied as soon as it is read, so the caption strip shows the stored
    // colour.
    if (value.member == &ColourSettings::CaptionColor) main.ApplyCaptionColour();
  }

  // SetQuickModeCheck sets both the check mark and the quick mode flag.
  main.SetQuickModeCheck(ReadBoolean(*store, kPreferences, QStringLiteral("QuickMode"), QuickMode()));
  // Each Set…Check only sets a mark, and the matching Apply… call lays out the bar. The caption
  // mode comes last, so autoSize_ and buttonSize_ end up following the stored caption setting.
  main.SetVerticalModeCheck(ReadBoolean(*store, kPreferences, QStringLiteral("VerticalMode"), main.VerticalMode()));
  main.ApplyVerticalMode(main.VerticalMode());
  main.SetShowIconsCheck(ReadBoolean(*store, kPreferences, QStringLiteral("ShowIcons"), main.ShowIcons()));
  main.ApplyIcons(main.ShowIcons());
  main.SetShowCaptionsCheck(ReadBoolean(*store, kPreferences, QStringLiteral("ShowCaptions"), main.ShowCaptions()));
  main.ApplyCaptionMode(main.ShowCaptions());
  SetShowOdds(ReadBoolean(*store, kPreferences, QStringLiteral("ShowOdds"), ShowOdds()));
  // Hints are decided last, once both the icons and captions marks are final.
  main.UpdateToolbarHints();
}

void SaveSettings(const TMainForm& main) {
  const std::unique_ptr<QSettings> store = OpenSettingsStore();
  SavePlacement(*store, &main);
  // Each tool window is saved under its own objectName section, the same section RestorePlacement
  // reads.
  for (const ToolInfo& info : kTools) SavePlacement(*store, SlotOf(info.tool).window);
  SavePlacement(*store, QuickForm());
  SavePlacement(*store, RollLogWindow());

  const ColourSettings& colours = Colours();
  for (const ColourValueName& value : kColourValues) {
    WriteInteger(*store, kPreferences, QString::fromLatin1(value.name), static_cast<int>(colours.*value.member));
  }
  WriteBoolean(*store, kPreferences, QStringLiteral("QuickMode"), QuickMode());
  WriteBoolean(*store, kPreferences, QStringLiteral("ShowIcons"), main.ShowIcons());
  WriteBoolean(*store, kPreferences, QStringLiteral("ShowCaptions"), main.ShowCaptions());
  WriteBoolean(*store, kPreferences, QStringLiteral("VerticalMode"), main.VerticalMode());
  WriteBoolean(*store, kPreferences, QStringLiteral("ShowOdds"), ShowOdds());
  // Writes to storage at once, before closeEvent quits the application.
  store->sync();
}

}  // namespace tavu
