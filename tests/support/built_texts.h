// The text library the build made, for tests at every layer.
#pragma once

#include <QString>
#include <memory>

#include "textlib/text_library.h"

namespace tavu::test {

QString BuiltTextLibraryPath();
// The built text library, read afresh.
std::unique_ptr<TextLibrary> LoadBuiltTextLibrary();
// The built text library, read once for the whole test program and never changed.
const TextLibrary& BuiltTexts();
// One text of the built library as a QString.
QString BuiltText(int number);

}  // namespace tavu::test
