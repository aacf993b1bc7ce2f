// Tavu's own start-up as the program makes it: the main window first, the other windows
// right after its first frame. Prints "frame <ns>" when the toolbar's first frame is
// done and "ready <ns>" when every start-up window exists, has read its settings and,
// for the tools, is prepared for its first opening (monotonic clock), then quits.
//   --tool N  then opens tool N (toolbar order, from 0) through its button and prints
//             "tool <ns>": from the click to the end of that window's first frame
//   --exit    then ends through the main window's Exit, which stores every setting
//   --libraries
//             then prints the shared libraries mapped, one "library <path>" a line
//   --long-time-user DIR
//             then makes the settings of a long-kept start: 10,000 log rows, the log,
//             every tool and four characters of 100 to 200 KB (written to DIR) open, and
//             ends through Exit, which stores them for the next start to reopen
// Exits with status 2 when the text library cannot be read, 3 when a step never ends.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/instance/single_instance.h"
#include "app/startup_windows.h"
#include "app/tavu_application.h"
#include "character_sheet.h"
#include "core/engine/system_seed.h"
#include "frame_watch.h"
#include "mapped_libraries.h"
#include "ui/rolllog/roll_log_model.h"
#include "ui/rolllog/roll_log_store.h"
#include "ui/shell/library_file.h"
#include "ui/shell/main_form.h"
#include "ui/shell/session.h"
#include "ui/shell/settings_store.h"

namespace {

using ProbeApplication = tavu::bench::FrameTimedApplication<tavu::TavuApplication>;
constexpr int kLongestRunMs = 20000;

struct Options {
  int tool = -1;
  bool exitThroughMenu = false;
  bool libraries = false;
  QString longTimeUser;  // the folder for the characters' files
};

Options ReadOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--tool") == 0 && i + 1 < argc) options.tool = std::atoi(argv[++i]);
    if (std::strcmp(argv[i], "--exit") == 0) options.exitThroughMenu = true;
    if (std::strcmp(argv[i], "--libraries") == 0) options.libraries = true;
    if (std::strcmp(argv[i], "--long-time-user") == 0 && i + 1 < argc)
      options.longTimeUser = QString::fromLocal8Bit(argv[++i]);
  }
  return options;
}

void Report(const char* what, long long ns) {
  std::printf("%s %lld\n", what, ns);
  std::fflush(stdout);
}

// Opens one tool the way a click on its button does, timing it to the end of its frame.
void OpenTool(ProbeApplication& app, const tavu::Session& session, int index) {
  if (index < 0 || index >= tavu::kToolCount) {
    QCoreApplication::exit(3);
    return;
  }
  const tavu::Tool tool = tavu::kTools[static_cast<std::size_t>(index)].tool;
  const long long start = tavu::bench::MonotonicNanoseconds();
  app.WatchNextFrame(session.Tools().Window(tool), [start](long long end) {
    Report("tool", end - start);
    QCoreApplication::exit(0);
  });
  session.Tools().Click(tool);
}

tavu::RollRecord SampleRow(int n) {
  return tavu::RollRecord{"2026-05-03 20:41:07",
                          "Attack",
                          "Roland: Broadsword (Swung); Skill 14, Torso (0)",
                          std::to_string(3 + n % 16),
                          "Hit (+" + std::to_string(n % 7) + ")",
                          "",
                          tavu::ResultCategory::Success};
}

// Everything a long-kept start reopens, then Exit to store it.
void MakeLongTimeUser(const tavu::Session& session, tavu::StartupWindows& windows, const QString& folder) {
  QStringList files;
  QDir().mkpath(folder);
  for (int i = 0; i < 4; ++i) {
    const QString path = QDir(folder).filePath(QStringLiteral("hero%1.gcs").arg(i));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) QCoreApplication::exit(3);
    const std::string sheet = tavu::bench::CharacterSheet("Hero " + std::to_string(i), 100000 + 33000 * i);
    file.write(sheet.data(), static_cast<qint64>(sheet.size()));
    files << path;
  }
  for (int n = 0; n < 10000; ++n) windows.LogModel()->AddRecord(SampleRow(n));
  for (const tavu::ToolInfo& info : tavu::kTools)
    if (!session.Tools().Window(info.tool)->isVisible()) session.Tools().Click(info.tool);
  session.RollLog().ShowWindow();
  session.Commands().OpenFiles(files);
  windows.LogStore()->Save();
  windows.Main()->ExitMenuItemClick();
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ReadOptions(argc, argv);
  ProbeApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  tavu::Session session(tavu::ReadTextLibraryFile(QStringLiteral(TAVU_BENCH_TEXT_LIBRARY)),
                        tavu::SystemSeed());
  if (!session.TextLibraryLoaded()) return 2;
  // The settings folder's lock and the socket for later starts, as the program takes them.
  tavu::SingleInstance instance(QFileInfo(tavu::OpenSettingsStore()->fileName()).absolutePath());
  if (instance.Take({}) != tavu::SingleInstance::Claim::First) return 3;
  tavu::StartupWindows windows(session, tavu::StartupWindows::Build::MainFirst);

  QTimer untilReady;
  untilReady.setInterval(0);
  QObject::connect(&untilReady, &QTimer::timeout, &app, [&] {
    if (!windows.HiddenWindowsBuilt() || !windows.FirstShowsPrepared()) return;
    untilReady.stop();
    Report("ready", tavu::bench::MonotonicNanoseconds());
    if (options.libraries) tavu::bench::PrintMappedLibraries();
    if (options.tool >= 0)
      OpenTool(app, session, options.tool);
    else if (!options.longTimeUser.isEmpty())
      MakeLongTimeUser(session, windows, options.longTimeUser);
    else if (options.exitThroughMenu)
      windows.Main()->ExitMenuItemClick();
    else
      QCoreApplication::exit(0);
  });
  app.WatchNextFrame(windows.Main(), [&untilReady](long long end) {
    Report("frame", end);
    untilReady.start();
  });
  QTimer::singleShot(kLongestRunMs, &app, [] { QCoreApplication::exit(3); });
  windows.Start();
  return QApplication::exec();
}
