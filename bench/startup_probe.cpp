// Tavu's own start-up, stopped at the toolbar's first paint. With --tools it then opens
// each tool window through its toolbar button and prints the time to its first paint.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <cstring>
#include <ctime>

#include "app/startup_windows.h"
#include "app/tavu_application.h"
#include "first_paint.h"
#include "ui/shell/library_file.h"
#include "ui/shell/main_form.h"
#include "ui/shell/session.h"

namespace {

// Opens and closes every tool `rounds` times, printing "tool <index> <ns>" per opening.
class ToolOpenTimer : public QObject {
 public:
  explicit ToolOpenTimer(const tavu::Session& session) : session_(session) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched == waiting_) {
      waiting_ = nullptr;
      elapsed_ = timer_.nsecsElapsed();
    }
    return QObject::eventFilter(watched, event);
  }

  void Run(int rounds) {
    for (int round = 0; round < rounds; ++round) {
      for (const tavu::ToolInfo& info : tavu::kTools) {
        QWidget* window = session_.Tools().Window(info.tool);
        if (window == nullptr) continue;
        window->installEventFilter(this);
        waiting_ = window;
        timer_.start();
        session_.Tools().Click(info.tool);
        while (waiting_ != nullptr && timer_.elapsed() < 2000) QApplication::processEvents();
        std::printf("tool %d %lld\n", static_cast<int>(info.tool), elapsed_);
        session_.Tools().Click(info.tool);
        QApplication::processEvents();
      }
    }
  }

 private:
  const tavu::Session& session_;
  QElapsedTimer timer_;
  QWidget* waiting_ = nullptr;
  long long elapsed_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const bool tools = argc > 1 && std::strcmp(argv[1], "--tools") == 0;
  tavu::TavuApplication app(argc, argv);
  tavu::Session session(tavu::ReadTextLibraryFile(QStringLiteral(TAVU_BENCH_TEXT_LIBRARY)),
                        std::time(nullptr));
  tavu::StartupWindows windows(session);
  auto next = [tools, &session] {
    if (tools) {
      ToolOpenTimer timer(session);
      timer.Run(11);
    }
    QCoreApplication::exit(0);
  };
  tavu::bench::FirstPaintWatch<decltype(next)> watch(next);
  windows.Main()->installEventFilter(&watch);
  windows.Main()->show();
  return app.exec();
}
