// Tavu as it starts on a chosen desktop, for screenshots and hands-on checks:
//   tavu_desktop [--palette light|dark] [--library PATH]
// The palette stands in for the desktop theme; the library for the English one beside the
// program (a translation beside it is chosen as usual, by the setting or LANGUAGE).
#include <QApplication>
#include <QStringList>

#include "app/run_tavu.h"
#include "app/tavu_application.h"
#include "desktop/desktop_palettes.h"
#include "textlib/text_library.h"

namespace {

QString OptionValue(const QStringList& arguments, const QString& option, const QString& fallback) {
  const qsizetype at = arguments.indexOf(option);
  return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : fallback;
}

}  // namespace

int main(int argc, char** argv) {
  tavu::TavuApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  QApplication::setPalette(test::DesktopPalette(OptionValue(arguments, QStringLiteral("--palette"), {})));
  const QString besideProgram = QString::fromStdString(tavu::TextLibraryPath(
      (QCoreApplication::applicationDirPath() + QStringLiteral("/tavu")).toStdString()));
  return tavu::RunTavu(OptionValue(arguments, QStringLiteral("--library"), besideProgram));
}
