// Reference for the start-up benchmark: one plain Qt window, quit at its first paint.
#include <QApplication>
#include <QWidget>

#include "first_paint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(300, 80);
  auto quit = [] { QCoreApplication::quit(); };
  tavu::bench::FirstPaintWatch<decltype(quit)> watch(quit);
  window.installEventFilter(&watch);
  window.show();
  return app.exec();
}
