// Reference for the start-up benchmark: the smallest Qt Widgets program that shows one
// window with a line of text (so that, like any real window, it loads its fonts). It
// prints "frame <ns>" when its first frame is done, and quits.
#include <QApplication>
#include <QLabel>
#include <cstdio>

#include "frame_watch.h"

int main(int argc, char** argv) {
  tavu::bench::FrameTimedApplication<QApplication> app(argc, argv);
  QLabel window(QStringLiteral("Tavu"));
  window.resize(300, 80);
  app.WatchNextFrame(&window, [](long long end) {
    std::printf("frame %lld\n", end);
    std::fflush(stdout);
    QCoreApplication::quit();
  });
  window.show();
  return app.exec();
}
