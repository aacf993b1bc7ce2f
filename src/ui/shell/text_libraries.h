// The text libraries by language: the translations installed beside the English library
// (tavu.dll, tavu-pt-BR.dll, tavu-de.dll), and the one a run reads.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "textlib/text_library.h"

namespace tavu {

// The tags of the translations beside the English library at `englishPath`, found by
// their file names alone (nothing is read).
QStringList InstalledLanguages(const QString& englishPath);

struct ChosenLibrary {
  std::unique_ptr<TextLibrary> library;  // nullptr when not even English can be read
  QString path;                          // of the library read, or of the English one
  QString tag;                           // "en" for English
};

// The library of the Language setting (a tag; empty for the desktop's choice), else of
// the desktop's first language that has one, else English. Each library passed over,
// missing or damaged, is told in the texts log category.
ChosenLibrary ReadChosenLibrary(const QString& englishPath, const QString& setting,
                                const QStringList& desktopLanguages);

struct LanguageOption {
  QString tag;   // what the Language setting stores
  QString name;  // the language named in itself ("Deutsch"), else as the About window names it
};
// English and every installed translation that loads, by name.
std::vector<LanguageOption> LanguageOptions(const QString& englishPath);

}  // namespace tavu
