// Reading FileVersion and the Translation language out of a VS_VERSIONINFO block.
#pragma once

#include <cstdint>
#include <span>

#include "textlib/text_library.h"

namespace tavu {

// FileVersion of the first string table of StringFileInfo, and the language of the first
// Translation entry of VarFileInfo; whatever is missing or damaged stays empty.
LibraryVersion ReadVersionInfo(std::span<const std::uint8_t> block);

}  // namespace tavu
