/*
 * Finds translation libraries by their file names beside the English library, picks the one a run
 * reads, and lists those that load for a language choice. Tags come from file names through
 * LibraryTag. Both ReadChosenLibrary and LanguageOptions build a library's path from a tag with
 * LibraryPathFor and load it with ReadTextLibraryFile. Both pass over a library that is missing or
 * holds no texts, but ReadChosenLibrary returns English whenever it reaches that tag.
 */
#include "ui/shell/text_libraries.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <string>

#include "core/language/language_choice.h"
#include "core/language/language_tags.h"
#include "core/language/native_names.h"
#include "core/system/system_info.h"
#include "ui/shell/library_file.h"
#include "ui/shell/log_categories.h"

namespace tavu {
namespace {

// The size is given explicitly, so a string_view needs no terminating zero.
QString FromStd(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::vector<std::string> ToStd(const QStringList& list) {
  std::vector<std::string> texts;
  texts.reserve(static_cast<std::size_t>(list.size()));
  for (const QString& text : list) texts.push_back(text.toStdString());
  return texts;
}

// The English library's file name without ".dll": the program's own name.
QString ProgramBase(const QString& englishPath) { return QFileInfo(englishPath).completeBaseName(); }

// The translation sits in the English library's folder, named by LibraryFileName from the
// program's base name and the tag.
QString LibraryPathFor(const QString& englishPath, std::string_view tag) {
  return QFileInfo(englishPath)
      .dir()
      .filePath(FromStd(LibraryFileName(ProgramBase(englishPath).toStdString(), tag)));
}

// The language named in itself; else as the library's version resource names it; else
// its tag, when its ID is not one Tavu names.
QString NameOf(const TextLibrary& library, std::string_view tag) {
  // A native name wins. After that, the version resource's language ID is used only when it
  // carries a translation and maps to a tag Tavu knows.
  if (const std::string_view native = NativeLanguageName(tag); !native.empty()) return FromStd(native);
  const std::uint16_t id = library.Version().languageId;
  if (!library.Version().hasTranslation || TagOfLanguageId(id).empty()) return FromStd(tag);
  return FromStd(LanguageName(id));
}

}  // namespace

// Only readable files matching "<base>-*.dll" are listed, in name order. Files that LibraryTag
// rejects are skipped, so the tags follow file-name order.
QStringList InstalledLanguages(const QString& englishPath) {
  const QString base = ProgramBase(englishPath);
  const QStringList files =
      QFileInfo(englishPath)
          .dir()
          .entryList({base + QStringLiteral("-*.dll")}, QDir::Files | QDir::Readable, QDir::Name);
  QStringList tags;
  for (const QString& file : files)
    if (const std::optional<std::string> tag = LibraryTag(base.toStdString(), file.toStdString()))
      tags << FromStd(*tag);
  return tags;
}

ChosenLibrary ReadChosenLibrary(const QString& englishPath, const QString& setting,
                                const QStringList& desktopLanguages) {
  // An invalid setting is only warned about here. It still reaches LanguagesToTry unchanged.
  if (!setting.isEmpty() && NormalTag(setting.toStdString()).empty())
    qCWarning(lcTexts).noquote() << QStringLiteral(
                                        "The Language setting \"%1\" is no language tag; the desktop's "
                                        "language is used")
                                        .arg(setting);
  // LanguagesToTry decides the order of candidates from the setting, the desktop languages and the
  // installed tags, and the loop takes the first usable one.
  const std::vector<std::string> tags =
      LanguagesToTry(setting.toStdString(), ToStd(desktopLanguages), ToStd(InstalledLanguages(englishPath)));
  for (const std::string& tag : tags) {
    ChosenLibrary chosen{nullptr, LibraryPathFor(englishPath, tag), FromStd(tag)};
    chosen.library = ReadTextLibraryFile(chosen.path);
    // English is the last resort: a damaged one still runs, without texts, as ever.
    if (tag == kEnglishTag || (chosen.library != nullptr && !chosen.library->HasNoTexts())) return chosen;
    // Each non-English candidate passed over is logged with its path, its tag, and whether it was
    // missing or damaged.
    qCWarning(lcTexts).noquote() << QStringLiteral(
                                        "The text library %1 for the language %2 is %3: the next "
                                        "language in line is read")
                                        .arg(chosen.path, chosen.tag,
                                             chosen.library == nullptr ? QStringLiteral("missing")
                                                                       : QStringLiteral("damaged"));
  }
  // Reached only when no candidate was the English tag. The result then has no library, but
  // carries the English path and tag.
  return {nullptr, englishPath, FromStd(kEnglishTag)};
}

std::vector<LanguageOption> LanguageOptions(const QString& englishPath) {
  std::vector<LanguageOption> options;
  // English is put in by hand because InstalledLanguages only finds "<base>-*" files. Every
  // candidate is loaded in full to check that it has texts.
  QStringList tags{FromStd(kEnglishTag)};
  tags << InstalledLanguages(englishPath);
  for (const QString& tag : tags) {
    const std::unique_ptr<TextLibrary> library =
        ReadTextLibraryFile(LibraryPathFor(englishPath, tag.toStdString()));
    if (library == nullptr || library->HasNoTexts()) continue;
    options.push_back({tag, NameOf(*library, tag.toStdString())});
  }
  // QString's operator< compares UTF-16 code units, so the order is by code point and not by
  // locale.
  std::sort(options.begin(), options.end(),
            [](const LanguageOption& a, const LanguageOption& b) { return a.name < b.name; });
  return options;
}

}  // namespace tavu
