// Fuzzes the reading of stored modifier lists: every modifier read can be held, the list
// keeps its bound, and what is read is read back the same from the form it is written as.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/modifiers/modifier_forms.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const tavu::ReadModifiers read = tavu::ReadModifierForm(text);
  if (read.modifiers.size() > tavu::kModifierListMaximum) std::abort();
  for (const tavu::Modifier& modifier : read.modifiers)
    if (!tavu::IsValidModifier(modifier)) std::abort();
  const tavu::ReadModifiers again = tavu::ReadModifierForm(tavu::WriteModifierForm(read.modifiers));
  if (again.modifiers != read.modifiers || again.refused != 0) std::abort();
  return 0;
}
