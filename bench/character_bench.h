// Opening character-sheet files: a 1 MB file, its bulk a portrait or entries, read from
// disk into a character as the characters window does.
#pragma once

#include <string>

namespace tavu::bench {

class Verdicts;

void CharacterReading(const std::string& scratch, int rounds, Verdicts& verdicts);

}  // namespace tavu::bench
