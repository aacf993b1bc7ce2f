// Reference for the start-up benchmark: the smallest Qt Widgets program that shows one
// window with a line of text (so that, like any real window, it loads its fonts). It
// prints "frame <ns>" when its first frame is done, and quits; with --libraries it
// prints the shared libraries it has mapped then too.
#include <QApplication>
#include <QLabel>
#include <cstdio>
#include <cstring>

#include "frame_watch.h"
#include "mapped_libraries.h"

int main(int argc, char** argv) {
  tavu::bench::FrameTimedApplication<QApplication> app(argc, argv);
  QLabel window(QStringLiteral("Tavu"));
  window.resize(300, 80);
  const bool libraries = argc > 1 && std::strcmp(argv[1], "--libraries") == 0;
  app.WatchNextFrame(&window, [libraries](long long end) {
    std::printf("frame %lld\n", end);
    std::fflush(stdout);
    if (libraries) tavu::bench::PrintMappedLibraries();
    QCoreApplication::quit();
  });
  window.show();
  return app.exec();
}
