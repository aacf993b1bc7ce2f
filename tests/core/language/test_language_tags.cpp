// Language tags and the choice of a text library from plain lists of tags: the setting
// first, then the desktop's languages in full and by their base language, then English.
#include <QTest>
#include <string>
#include <vector>

#include "core/language/language_choice.h"
#include "core/language/language_tags.h"

using namespace tavu;

namespace {

// "pt-BR de" -> {"pt-BR", "de"}; an empty text gives an empty list.
std::vector<std::string> Tags(const QString& spaced) {
  // Empty parts are skipped, so doubled spaces add no empty tag.
  std::vector<std::string> tags;
  for (const QString& tag : spaced.split(QLatin1Char(' '), Qt::SkipEmptyParts))
    tags.push_back(tag.toStdString());
  return tags;
}

// Joins with single spaces; an empty list gives an empty text, which the rows write as "".
QString Spaced(const std::vector<std::string>& tags) {
  QStringList list;
  for (const std::string& tag : tags) list << QString::fromStdString(tag);
  return list.join(QLatin1Char(' '));
}

}  // namespace

// Slots are declared here and defined below, each _data slot filling the rows for the slot of the
// same name.
class TestLanguageTags : public QObject {
  Q_OBJECT

 private slots:
  void normalTag_data();
  void normalTag();
  void libraryFileNames_data();
  void libraryFileNames();
  void languageIds();
  void desktopLanguage_data();
  void desktopLanguage();
  void languagesToTry_data();
  void languagesToTry();
};

void TestLanguageTags::normalTag_data() {
  // An empty tag column means NormalTag refused the text.
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("tag");
  QTest::newRow("language") << "de"
                            << "de";
  QTest::newRow("region") << "pt-BR"
                          << "pt-BR";
  // Underscores become hyphens and case is set by subtag: language lower, four-letter script in
  // title case, region upper, so "zh_hant_tw" gives "zh-Hant-TW".
  QTest::newRow("underscore") << "pt_BR"
                              << "pt-BR";
  QTest::newRow("cases mended") << "PT-br"
                                << "pt-BR";
  QTest::newRow("script and region") << "zh_hant_tw"
                                     << "zh-Hant-TW";
  QTest::newRow("numeric region") << "es-419"
                                  << "es-419";
  // A POSIX locale's encoding after "." and modifier after "@" are dropped.
  QTest::newRow("encoding and modifier") << "de_DE.UTF-8@euro"
                                         << "de-DE";
  QTest::newRow("empty") << ""
                         << "";
  // The C locale names no language and gives an empty tag.
  QTest::newRow("C locale") << "C"
                            << "";
  // Texts with path characters or spaces are refused, as are empty and trailing subtags.
  QTest::newRow("a path") << "../de"
                          << "";
  QTest::newRow("a folder") << "de/x"
                            << "";
  QTest::newRow("a space") << "de DE"
                           << "";
  QTest::newRow("empty subtag") << "de--DE"
                                << "";
  QTest::newRow("trailing hyphen") << "de-"
                                   << "";
  // A language subtag of digits is refused, as is a nine-letter subtag; the last row keeps every
  // subtag at eight letters, but 38 characters in all is too long.
  QTest::newRow("digit language") << "12"
                                  << "";
  QTest::newRow("subtag too long") << "de-abcdefghi"
                                   << "";
  QTest::newRow("too long") << "de-aaaaaaaa-bbbbbbbb-cccccccc-dddddddd"
                            << "";
}

void TestLanguageTags::normalTag() {
  QFETCH(QString, text);
  QFETCH(QString, tag);
  QCOMPARE(QString::fromStdString(NormalTag(text.toStdString())), tag);
}

void TestLanguageTags::libraryFileNames_data() {
  // Translation files are named as the base name, a hyphen, a normal-form tag, then ".dll".
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("tag");  // "-" when the file is no translation of the program
  QTest::newRow("German") << "tavu-de.dll"
                          << "de";
  QTest::newRow("Brazilian Portuguese") << "tavu-pt-BR.dll"
                                        << "pt-BR";
  QTest::newRow("English library") << "tavu.dll"
                                   << "-";
  // English has no tagged file: "tavu-en.dll" gives no tag, and LibraryFileName of "en" or of ""
  // is the bare base name plus ".dll".
  QTest::newRow("English by tag") << "tavu-en.dll"
                                  << "-";
  // Only tags already in normal form are recognised, so a lower-case region is refused.
  QTest::newRow("not in normal form") << "tavu-pt-br.dll"
                                      << "-";
  QTest::newRow("another program") << "other-de.dll"
                                   << "-";
  // The base name must match exactly, followed by the hyphen.
  QTest::newRow("prefix of the name") << "tavus-de.dll"
                                      << "-";
  QTest::newRow("other extension") << "tavu-de.txt"
                                   << "-";
  QTest::newRow("no tag") << "tavu-.dll"
                          << "-";
  QTest::newRow("dots in the tag") << "tavu-de.old.dll"
                                   << "-";
}

// The tag a file name gives, and back: LibraryFileName of that tag is the file.
void TestLanguageTags::libraryFileNames() {
  QFETCH(QString, file);
  QFETCH(QString, tag);
  // A file that is no translation gives nullopt, shown as "-" to fit the string column.
  const std::optional<std::string> found = LibraryTag("tavu", file.toStdString());
  QCOMPARE(found ? QString::fromStdString(*found) : QStringLiteral("-"), tag);
  // Round trip: the tag found must name the same file again.
  if (found) QCOMPARE(QString::fromStdString(LibraryFileName("tavu", *found)), file);
  QCOMPARE(QString::fromStdString(LibraryFileName("tavu", "en")), QStringLiteral("tavu.dll"));
  // The base name keeps the case it was given.
  QCOMPARE(QString::fromStdString(LibraryFileName("Tavu", "")), QStringLiteral("Tavu.dll"));
}

void TestLanguageTags::languageIds() {
  // TagOfLanguageId maps numeric language ids to tags; ids it does not map, such as 0x0000 and
  // 0x0422, give an empty view.
  QCOMPARE(TagOfLanguageId(0x0416), std::string_view("pt-BR"));
  QCOMPARE(TagOfLanguageId(0x0407), std::string_view("de"));
  QCOMPARE(TagOfLanguageId(0x0809), std::string_view("en-GB"));
  QCOMPARE(TagOfLanguageId(0x0816), std::string_view("pt-PT"));
  QVERIFY(TagOfLanguageId(0x0000).empty());
  QVERIFY(TagOfLanguageId(0x0422).empty());
}

void TestLanguageTags::desktopLanguage_data() {
  // desktop lists the desktop's languages in order of preference, installed lists the tags with a
  // library, and chosen is what DesktopLanguage returns.
  QTest::addColumn<QString>("desktop");
  QTest::addColumn<QString>("installed");
  QTest::addColumn<QString>("chosen");  // "-" for none
  QTest::newRow("full tag") << "pt-BR"
                            << "de pt-BR"
                            << "pt-BR";
  // When the full tag has no library its base language is tried: "de-DE" falls back to "de".
  QTest::newRow("base language") << "de-DE"
                                 << "de pt-BR"
                                 << "de";
  QTest::newRow("desktop's own spelling") << "de_AT.UTF-8"
                                          << "de"
                                          << "de";
  // A full-tag match wins over the base language of the same desktop entry.
  QTest::newRow("full tag before base") << "de-CH"
                                        << "de de-CH"
                                        << "de-CH";
  // Desktop languages are tried in order, each in full and then by base, and the first with a
  // library wins: "fi" and "sv" have none, and "de-DE" gives "de" before "pt-BR" is reached.
  QTest::newRow("first language with a library") << "fi sv de-DE pt-BR"
                                                 << "de pt-BR"
                                                 << "de";
  // English counts as present without a library, so "en-US" ahead of "de-DE" chooses "en".
  QTest::newRow("English comes first") << "en-US de-DE"
                                       << "de"
                                       << "en";
  // Only narrowing to the base is tried: "pt-PT" does not match "pt-BR", and a bare "pt" never
  // grows into "pt-BR".
  QTest::newRow("Portugal has no Brazilian library") << "pt-PT"
                                                     << "pt-BR"
                                                     << "-";
  QTest::newRow("base does not widen") << "pt"
                                       << "pt-BR"
                                       << "-";
  // With no library installed, or no usable desktop language, the result is nullopt.
  QTest::newRow("nothing installed") << "de-DE"
                                     << ""
                                     << "-";
  QTest::newRow("no desktop language") << ""
                                       << "de"
                                       << "-";
  // "C" normalises to an empty tag, so it can match nothing.
  QTest::newRow("C locale") << "C"
                            << "de"
                            << "-";
}

void TestLanguageTags::desktopLanguage() {
  QFETCH(QString, desktop);
  QFETCH(QString, installed);
  QFETCH(QString, chosen);
  const std::optional<std::string> found = DesktopLanguage(Tags(desktop), Tags(installed));
  QCOMPARE(found ? QString::fromStdString(*found) : QStringLiteral("-"), chosen);
}

void TestLanguageTags::languagesToTry_data() {
  // tried is the ordered list LanguagesToTry returns: the normalised setting if any, then the
  // desktop's choice, then "en", with no tag repeated.
  QTest::addColumn<QString>("setting");
  QTest::addColumn<QString>("desktop");
  QTest::addColumn<QString>("installed");
  QTest::addColumn<QString>("tried");
  QTest::newRow("desktop's choice") << ""
                                    << "de-DE"
                                    << "de pt-BR"
                                    << "de en";
  QTest::newRow("setting first") << "pt-BR"
                                 << "de-DE"
                                 << "de pt-BR"
                                 << "pt-BR de en";
  // The setting is normalised before use: "pt_br" becomes "pt-BR".
  QTest::newRow("setting as stored by hand") << "pt_br"
                                             << ""
                                             << "pt-BR"
                                             << "pt-BR en";
  // The setting stays first even without an installed library, with the desktop's choice after it.
  QTest::newRow("setting names a missing library") << "fr"
                                                   << "de-DE"
                                                   << "de"
                                                   << "fr de en";
  // A language already in the list is not added again.
  QTest::newRow("setting and desktop agree") << "de"
                                             << "de-DE"
                                             << "de"
                                             << "de en";
  // With English as the setting the list is just "en", and the desktop's choice is not added.
  QTest::newRow("English chosen") << "en"
                                  << "de-DE"
                                  << "de"
                                  << "en";
  // A setting that is no valid tag is skipped rather than kept.
  QTest::newRow("setting that is no tag") << "../../x"
                                          << "de-DE"
                                          << "de"
                                          << "de en";
  // When nothing on the desktop has a library, only "en" is tried.
  QTest::newRow("nothing matches") << ""
                                   << "fi"
                                   << "de"
                                   << "en";
}

void TestLanguageTags::languagesToTry() {
  QFETCH(QString, setting);
  QFETCH(QString, desktop);
  QFETCH(QString, installed);
  QFETCH(QString, tried);
  // The returned list is joined with spaces to compare against the expected text.
  QCOMPARE(Spaced(LanguagesToTry(setting.toStdString(), Tags(desktop), Tags(installed))), tried);
}

QTEST_APPLESS_MAIN(TestLanguageTags)
#include "test_language_tags.moc"
