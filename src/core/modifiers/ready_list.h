// The ready list's defaults: a short list of common situational modifiers, named in the
// text library's language.
#pragma once

#include <vector>

#include "core/modifiers/modifier.h"

namespace tavu {

class TextSource;

std::vector<Modifier> DefaultReadyList(const TextSource& texts);

}  // namespace tavu
