// Reference for the start-up benchmark: the smallest Qt Widgets program that shows one
// window with a line of text (so that, like any real window, it loads its fonts), quit at
// its first paint.
#include <QApplication>
#include <QLabel>

#include "first_paint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel window(QStringLiteral("Tavu"));
  window.resize(300, 80);
  auto quit = [] { QCoreApplication::quit(); };
  tavu::bench::FirstPaintWatch<decltype(quit)> watch(quit);
  window.installEventFilter(&watch);
  window.show();
  return app.exec();
}
