// The characters window of the running start-up windows, found as a user's tools find
// it: the top-level window of that objectName. Start-up keeps it to itself.
#pragma once

#include <QApplication>
#include <QString>

#include "ui/characters/characters_form.h"

namespace tavu::test {

inline TCharactersForm* CharactersWindow() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == QStringLiteral("CharactersForm"))
      return qobject_cast<TCharactersForm*>(window);
  qFatal("no characters window");
  return nullptr;
}

// The example character of the README.
inline QString ExampleCharacterFile() {
  return QStringLiteral(TAVU_TEST_SOURCE_DIR "/../docs/examples/roland.gcs");
}

}  // namespace tavu::test
