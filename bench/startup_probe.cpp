// Tavu's own start-up, stopped at the toolbar's first paint. With --tools it then opens
// each tool window through its toolbar button and prints the time to its first paint.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <cstring>

#include "first_paint.h"
#include "ui/shell/main_form.h"
#include "ui/shell/tool_slots.h"
#include "app/startup_windows.h"
#include "app/tavu_application.h"

namespace {

// Opens and closes every tool `rounds` times, printing "tool <index> <ns>" per opening.
class ToolOpenTimer : public QObject {
 public:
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
        QWidget* window = tavu::SlotOf(info.tool).window;
        if (window == nullptr) continue;
        window->installEventFilter(this);
        waiting_ = window;
        timer_.start();
        tavu::ClickToolButton(info.tool);
        while (waiting_ != nullptr && timer_.elapsed() < 2000) QApplication::processEvents();
        std::printf("tool %d %lld\n", static_cast<int>(info.tool), elapsed_);
        tavu::ClickToolButton(info.tool);
        QApplication::processEvents();
      }
    }
  }

 private:
  QElapsedTimer timer_;
  QWidget* waiting_ = nullptr;
  long long elapsed_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const bool tools = argc > 1 && std::strcmp(argv[1], "--tools") == 0;
  tavu::TavuApplication app(argc, argv);
  tavu::StartupWindows windows(QStringLiteral(TAVU_BENCH_TEXT_LIBRARY));
  auto next = [tools] {
    if (tools) {
      ToolOpenTimer timer;
      timer.Run(11);
    }
    QCoreApplication::exit(0);
  };
  tavu::bench::FirstPaintWatch<decltype(next)> watch(next);
  windows.Main()->installEventFilter(&watch);
  windows.Main()->show();
  return app.exec();
}
