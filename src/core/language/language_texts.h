// Text numbers of the language choice, 21000 .. 21099: the Language list of the
// preferences window.
#pragma once

namespace tavu::text {

inline constexpr int kLanguageLabel = 21000;
inline constexpr int kDesktopLanguage = 21001;  // the list's first entry: the desktop's own choice
inline constexpr int kLanguageNote = 21002;     // a new choice takes effect at the next start
inline constexpr int kLanguageHint = 21003;

}  // namespace tavu::text
