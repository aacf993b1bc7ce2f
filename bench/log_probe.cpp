// Times the roll log on 10,000 rows: opening its window (created, shown, first paint)
// and adding one row, with the store watching, while the window is closed and while it
// is open. Prints "logopen <ns>" per opening (wall clock), "logadd <ns>" and
// "logaddopen <ns>" per added row (this thread's processor time, mean of a batch).
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "textlib/text_library.h"
#include "ui/rolllog/log_form.h"
#include "ui/rolllog/roll_log_model.h"
#include "ui/rolllog/roll_log_store.h"
#include "ui/rolllog/roll_log_texts.h"
#include "ui/shell/library_file.h"
#include "ui/widgets/colour_qt.h"

namespace {

tavu::RollRecord SampleRow(int n) {
  static const tavu::ResultCategory kinds[] = {tavu::ResultCategory::Success, tavu::ResultCategory::Failure,
                                               tavu::ResultCategory::Normal,
                                               tavu::ResultCategory::CriticalFailure};
  return tavu::RollRecord{"2026-05-03 20:41:07",
                          "Attack",
                          "Skill 14, Torso (0), 2 yd (0), 2 yd, human (0)",
                          std::to_string(3 + n % 16),
                          "Hit (+" + std::to_string(n % 7) + ")",
                          "(9 - 2) x 1.5 = 10",
                          kinds[n % 4]};
}

// The work of this thread alone, so that other programs on a busy machine do not count.
long long ThreadCpuNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Waits for the widget's next paint; the nanoseconds since `timer` started.
class PaintWait : public QObject {
 public:
  long long Until(QWidget* widget, const QElapsedTimer& timer) {
    painted_ = false;
    widget->installEventFilter(this);
    while (!painted_ && timer.elapsed() < 5000) QApplication::processEvents();
    widget->removeEventFilter(this);
    return timer.nsecsElapsed();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted_ = true;
    return QObject::eventFilter(watched, event);
  }

 private:
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const auto texts = tavu::ReadTextLibraryFile(QStringLiteral(TAVU_BENCH_TEXT_LIBRARY));
  if (texts == nullptr) return 1;
  const tavu::ColourSettings colours;
  tavu::RollLogModel model(
      [&colours](tavu::ResultCategory category) { return tavu::ToQColor(tavu::ColourOf(colours, category)); },
      tavu::RollLogColumnTitles(*texts));
  std::vector<tavu::RollRecord> rows;
  for (int n = 0; n < static_cast<int>(tavu::RollLog::kCapacity); ++n) rows.push_back(SampleRow(n));
  model.ReplaceLog(std::move(rows));
  QTemporaryDir dir;
  tavu::RollLogStore store(&model, dir.filePath(QStringLiteral("rolls.csv")));
  PaintWait wait;

  for (int round = 0; round < 11; ++round) {
    QElapsedTimer timer;
    timer.start();
    tavu::TLogForm form(*texts, &model);
    form.show();
    std::printf("logopen %lld\n", wait.Until(&form, timer));
  }

  // Adding rows with the window closed (the usual case), then with it open.
  tavu::TLogForm form(*texts, &model);
  constexpr int kBatch = 500;
  auto addBatches = [&](const char* label) {
    for (int round = 0; round < 11; ++round) {
      const long long start = ThreadCpuNanoseconds();
      for (int n = 0; n < kBatch; ++n) model.AddRecord(SampleRow(n));
      std::printf("%s %lld\n", label, (ThreadCpuNanoseconds() - start) / kBatch);
      QApplication::processEvents();
    }
  };
  addBatches("logadd");
  form.show();
  QElapsedTimer shown;
  shown.start();
  wait.Until(&form, shown);
  addBatches("logaddopen");
  std::fflush(stdout);
  return 0;
}
