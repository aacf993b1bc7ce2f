// Reading the text library file through Qt, so a path in any script (a Windows user
// folder such as C:\Users\Jérôme, say) reaches the file unchanged.
#pragma once

#include <QString>
#include <memory>

#include "textlib/text_library.h"

namespace tavu {

// nullptr when no file can be read at the path (missing, a folder, a device); a file
// larger than kMaxLibraryBytes is not read and loads with no texts.
std::unique_ptr<TextLibrary> ReadTextLibraryFile(const QString& path);

}  // namespace tavu
