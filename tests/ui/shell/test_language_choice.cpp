// The language a run reads and the Language list of the preferences window, on a program
// folder of small libraries: English, German, Brazilian Portuguese and a damaged French.
// The choice is stored, read back at the next start, and survives a missing library.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <memory>

#include "support/test_environment.h"
#include "ui/shell/config_form.h"
#include "ui/shell/qt_translations.h"
#include "ui/shell/session.h"
#include "ui/shell/settings_store.h"
#include "ui/shell/text_libraries.h"

using namespace tavu;

namespace {

// Tests choosing the text library a run reads, and the Language list of the preferences form,
// against a temporary folder that init fills from the fixture folder given by
// TAVU_LANGUAGE_FIXTURES. ReadChosenLibrary takes the English library's path, a stored setting and
// the desktop's languages. It returns a tag, a path and a library, and warns through Qt's message
// handler when a setting or library cannot be used. The form tests store the choice in a temporary
// settings store that StoredLanguage reads back. Each OpenPreferences call builds a new session on
// the folder's English library.
const QString kFixtures = QStringLiteral(TAVU_LANGUAGE_FIXTURES);
constexpr int kCheckName = 11408;  // "Check", "Probe", "Teste"

QString StoredLanguage() {
  // The default "-" tells nothing stored apart from a stored empty string, which is what choosing
  // the desktop's language writes.
  return ReadTextSetting(*OpenSettingsStore(), Setting::Language, QStringLiteral("-"));
}

QComboBox* LanguageList(const TConfigForm& form) {
  return form.findChild<QComboBox*>(QStringLiteral("LanguageComboBox"));
}

// Item texts in list order.
QStringList Entries(const QComboBox* list) {
  QStringList entries;
  for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
  return entries;
}

}  // namespace

class TestLanguageChoice : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void installedLanguages_byFileName();
  void chosenLibrary_data();
  void chosenLibrary();
  void withoutEnglish_aTranslationStillServes();
  void preferences_listEveryLibraryByItsLanguage();
  void preferences_storeReadBackAndSurviveAMissingLibrary();
  void preferences_cancelStoresNothing();
  void preferences_withOnlyEnglish_asDesigned();
  void qtTranslations_byLanguage_data();
  void qtTranslations_byLanguage();

 private:
  // The English library's path in the temporary folder; libraries for other languages are found
  // beside it.
  QString English() const { return folder_->filePath(QStringLiteral("tavu.dll")); }
  void Remove(const QString& file) { QVERIFY(QFile::remove(folder_->filePath(file))); }
  // The preferences window of a session on the built English library.
  std::unique_ptr<TConfigForm> OpenPreferences();

  std::unique_ptr<test::TemporaryConfig> config_;
  std::unique_ptr<QTemporaryDir> folder_;
  // Replaced by each OpenPreferences call; the returned form is built on it.
  std::unique_ptr<Session> session_;
};

void TestLanguageChoice::init() {
  config_ = std::make_unique<test::TemporaryConfig>();
  folder_ = std::make_unique<QTemporaryDir>();
  for (const QString& name :
       {QStringLiteral("tavu.dll"), QStringLiteral("tavu-de.dll"), QStringLiteral("tavu-pt-BR.dll")})
    QVERIFY(QFile::copy(kFixtures + QLatin1Char('/') + name, folder_->filePath(name)));
  QFile damaged(folder_->filePath(QStringLiteral("tavu-fr.dll")));
  QVERIFY(damaged.open(QIODevice::WriteOnly));
  // The French library exists by name but holds 4096 filler bytes, so it is found yet cannot be
  // read.
  damaged.write(QByteArray(4096, 'M'));
  damaged.close();
  // Files that are no library of the program's, or not named in the normal form.
  for (const QString& name :
       {QStringLiteral("tavu-pt-br.dll"), QStringLiteral("other-it.dll"), QStringLiteral("tavu-en.dll")})
    QVERIFY(QFile::copy(kFixtures + QStringLiteral("/tavu-de.dll"), folder_->filePath(name)));
}

void TestLanguageChoice::cleanup() {
  // Released in reverse order of creation, the session first.
  session_.reset();
  folder_.reset();
  config_.reset();
}

std::unique_ptr<TConfigForm> TestLanguageChoice::OpenPreferences() {
  session_ = test::MakeSession();
  session_->SetEnglishLibraryPath(English());
  auto form = std::make_unique<TConfigForm>(*session_);
  form->show();
  return form;
}

void TestLanguageChoice::installedLanguages_byFileName() {
  // Only tavu-<tag>.dll names count, and English is left out. The decoys add nothing, while the
  // damaged French still counts by its name.
  QCOMPARE(InstalledLanguages(English()), QStringList({"de", "fr", "pt-BR"}));
}

void TestLanguageChoice::chosenLibrary_data() {
  QTest::addColumn<QString>("setting");
  QTest::addColumn<QStringList>("desktop");
  QTest::addColumn<QString>("tag");
  QTest::addColumn<QString>("check");
  QTest::addColumn<QString>("warning");  // a pattern of the one warning expected, or empty
  // In these rows the first desktop language decides: pt-BR wins though de follows, de-AT falls
  // back to its base de, and en-US gives English ahead of de.
  QTest::newRow("desktop in full") << "" << QStringList{"pt-BR", "de"} << "pt-BR"
                                   << "Teste"
                                   << "";
  QTest::newRow("desktop by base language") << "" << QStringList{"de-AT"} << "de"
                                            << "Probe"
                                            << "";
  QTest::newRow("desktop without a library") << "" << QStringList{"fi-FI", "sv"} << "en"
                                             << "Check"
                                             << "";
  QTest::newRow("desktop prefers English") << "" << QStringList{"en-US", "de"} << "en"
                                           << "Check"
                                           << "";
  QTest::newRow("setting before desktop") << "de" << QStringList{"pt-BR"} << "de"
                                          << "Probe"
                                          << "";
  QTest::newRow("English chosen") << "en" << QStringList{"de"} << "en"
                                  << "Check"
                                  << "";
  // A stored language without a library is warned about, and the desktop's language is used
  // instead.
  QTest::newRow("setting's library missing") << "it" << QStringList{"pt-BR"} << "pt-BR"
                                             << "Teste"
                                             << "tavu-it.dll for the language it is missing";
  QTest::newRow("setting's library damaged") << "fr" << QStringList{"de"} << "de"
                                             << "Probe"
                                             << "tavu-fr.dll for the language fr is damaged";
  // A damaged library for the first desktop language gives English, not the de that follows it.
  QTest::newRow("desktop's library damaged") << "" << QStringList{"fr-FR", "de"} << "en"
                                             << "Check"
                                             << "tavu-fr.dll for the language fr is damaged";
  // A setting containing a path is refused as a tag, and the desktop decides.
  QTest::newRow("setting that is no tag") << "../de" << QStringList{"pt-BR"} << "pt-BR"
                                          << "Teste"
                                          << "setting \"../de\" is no language tag";
}

void TestLanguageChoice::chosenLibrary() {
  QFETCH(QString, setting);
  QFETCH(QStringList, desktop);
  QFETCH(QString, tag);
  QFETCH(QString, check);
  QFETCH(QString, warning);
  // A damaged library is also told by its reader.
  if (warning.contains(QStringLiteral("damaged")))
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("tavu-fr.dll holds no texts")));
  // Expected messages must be registered before the call that warns; escaping makes the text match
  // literally, quotes and dots included.
  if (!warning.isEmpty())
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
  const ChosenLibrary chosen = ReadChosenLibrary(English(), setting, desktop);
  QVERIFY(chosen.library != nullptr);
  QCOMPARE(chosen.tag, tag);
  // The chosen file must lie in the temporary folder, beside the English library.
  QCOMPARE(QFileInfo(chosen.path).dir(), QDir(folder_->path()));
  // Reading text 11408 shows which language's library was actually loaded.
  QCOMPARE(QString::fromStdString(chosen.library->Text(kCheckName)), check);
}

// A German desktop with no English library still reads German; with nothing at all the
// English path is the one told missing.
void TestLanguageChoice::withoutEnglish_aTranslationStillServes() {
  Remove(QStringLiteral("tavu.dll"));
  // German is still read without the English library.
  const ChosenLibrary german = ReadChosenLibrary(English(), QString(), {QStringLiteral("de-DE")});
  QVERIFY(german.library != nullptr);
  QCOMPARE(german.tag, QStringLiteral("de"));
  const ChosenLibrary none = ReadChosenLibrary(English(), QString(), {QStringLiteral("fi")});
  // With no library for the desktop's language either, no library is returned and the path
  // reported is the English one.
  QVERIFY(none.library == nullptr);
  QCOMPARE(none.path, English());
}

void TestLanguageChoice::preferences_listEveryLibraryByItsLanguage() {
  const std::unique_ptr<TConfigForm> form = OpenPreferences();
  QComboBox* list = LanguageList(*form);
  QVERIFY(list != nullptr);
  // The damaged French library is not offered; each language is named in itself.
  QCOMPARE(Entries(list),
           QStringList({session_->Text(21001), QStringLiteral("Deutsch"), QStringLiteral("English"),
                        QStringLiteral("Portugu\u00eas (Brasil)")}));
  // With nothing stored, the first entry, text 21001, is selected; choosing it stores an empty
  // choice.
  QCOMPARE(list->currentIndex(), 0);
  QCOMPARE(form->findChild<QLabel*>(QStringLiteral("LanguageLabel"))->text(), session_->Text(21000));
  QCOMPARE(form->findChild<QLabel*>(QStringLiteral("LanguageNoteLabel"))->text(), session_->Text(21002));
  QVERIFY(!session_->Text(21002).isEmpty());
  // The list makes the form larger than the 166 by 298 it has without one.
  QVERIFY(form->width() >= 166);
  QVERIFY(form->height() > 298);
}

void TestLanguageChoice::preferences_storeReadBackAndSurviveAMissingLibrary() {
  // Nothing is stored until a language is chosen.
  {
    const std::unique_ptr<TConfigForm> form = OpenPreferences();
    // OK with the first entry still selected stores nothing, so the default "-" is read back.
    form->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    QCOMPARE(StoredLanguage(), QStringLiteral("-"));
  }
  {
    const std::unique_ptr<TConfigForm> form = OpenPreferences();
    QComboBox* list = LanguageList(*form);
    list->setCurrentIndex(list->findText(QStringLiteral("Deutsch")));
    form->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
  }
  QCOMPARE(StoredLanguage(), QStringLiteral("de"));
  // The next start reads it, over a Portuguese desktop.
  QCOMPARE(ReadChosenLibrary(English(), StoredLanguage(), {QStringLiteral("pt-BR")}).tag,
           QStringLiteral("de"));
  {
    const std::unique_ptr<TConfigForm> form = OpenPreferences();
    // The form opens with the stored language selected.
    QCOMPARE(LanguageList(*form)->currentText(), QStringLiteral("Deutsch"));
  }

  // German goes away: a start reads the desktop's language, and the choice stays stored
  // through the preferences window, which shows no selection for it.
  Remove(QStringLiteral("tavu-de.dll"));
  // Registered before the call, so the missing-library warning counts as expected.
  QTest::ignoreMessage(QtWarningMsg,
                       QRegularExpression(QStringLiteral("tavu-de.dll for the language de is missing")));
  QCOMPARE(ReadChosenLibrary(English(), StoredLanguage(), {QStringLiteral("pt-BR")}).tag,
           QStringLiteral("pt-BR"));
  {
    const std::unique_ptr<TConfigForm> form = OpenPreferences();
    // The stored de has no library now, so no entry is selected.
    QCOMPARE(LanguageList(*form)->currentIndex(), -1);
    form->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
  }
  // OK with no selection leaves the stored choice unchanged.
  QCOMPARE(StoredLanguage(), QStringLiteral("de"));

  // Choosing the desktop's language again stores it as an empty choice.
  {
    const std::unique_ptr<TConfigForm> form = OpenPreferences();
    // Entry 0 is the desktop's language.
    LanguageList(*form)->setCurrentIndex(0);
    form->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
  }
  // An empty string, not the "-" default: a choice is stored, and it lets the desktop decide.
  QCOMPARE(StoredLanguage(), QString());
  QCOMPARE(ReadChosenLibrary(English(), StoredLanguage(), {QStringLiteral("pt-BR")}).tag,
           QStringLiteral("pt-BR"));
}

void TestLanguageChoice::preferences_cancelStoresNothing() {
  const std::unique_ptr<TConfigForm> form = OpenPreferences();
  QComboBox* list = LanguageList(*form);
  list->setCurrentIndex(list->findText(QStringLiteral("Portugu\u00eas (Brasil)")));
  form->findChild<QPushButton*>(QStringLiteral("CancelButton"))->click();
  // Cancel writes nothing, so the default "-" is read back.
  QCOMPARE(StoredLanguage(), QStringLiteral("-"));
}

// Only English beside the program and nothing stored: no list, the window as designed;
// a language stored earlier brings the list back, so it can be changed.
void TestLanguageChoice::preferences_withOnlyEnglish_asDesigned() {
  // Deletes every file name containing a dash, the decoys and the damaged French included, leaving
  // only tavu.dll.
  for (const QString& name : QDir(folder_->path()).entryList({QStringLiteral("*-*.dll")}, QDir::Files))
    Remove(name);
  {
    const std::unique_ptr<TConfigForm> form = OpenPreferences();
    QVERIFY(LanguageList(*form) == nullptr);
    // Without the list, the form keeps its designed 166 by 298.
    QCOMPARE(form->size(), QSize(166, 298));
  }
  // A stored German choice brings the list back even though no German library exists.
  WriteTextSetting(*OpenSettingsStore(), Setting::Language, QStringLiteral("de"));
  const std::unique_ptr<TConfigForm> form = OpenPreferences();
  QVERIFY(LanguageList(*form) != nullptr);
  // The list then offers only the desktop entry and English, and neither is selected because
  // German is not listed.
  QCOMPARE(Entries(LanguageList(*form)), QStringList({session_->Text(21001), "English"}));
  QCOMPARE(LanguageList(*form)->currentIndex(), -1);
}

// Qt's own buttons speak the run's language where the system has Qt's translation of it;
// English loads nothing.
void TestLanguageChoice::qtTranslations_byLanguage_data() {
  QTest::addColumn<QString>("tag");
  QTest::addColumn<QString>("file");  // Qt's translation used, empty for none
  QTest::addColumn<QString>("yes");
  QTest::newRow("German") << "de"
                          << "qtbase_de.qm"
                          << "&Ja";
  QTest::newRow("Brazilian Portuguese") << "pt-BR"
                                        << "qtbase_pt_BR.qm"
                                        << "&Sim";
  QTest::newRow("English") << "en"
                           << ""
                           << "&Yes";
  QTest::newRow("English of a region") << "en-US"
                                       << ""
                                       << "&Yes";
}

void TestLanguageChoice::qtTranslations_byLanguage() {
  QFETCH(QString, tag);
  QFETCH(QString, file);
  QFETCH(QString, yes);
  // A row that needs one of Qt's translation files is skipped, not failed, when that file is not
  // installed.
  if (!file.isEmpty() &&
      !QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QLatin1Char('/') + file))
    QSKIP("Qt's translations are not installed (Debian: qt6-translations-l10n)");
  // Held until the test ends, so the translation stays installed while the box below is built.
  const std::unique_ptr<QTranslator> translator = InstallQtTranslations(tag);
  // A translator is returned only when a file is expected; both en and en-US give none.
  QCOMPARE(translator != nullptr, !file.isEmpty());
  // Built after the translator is installed, so its Yes button takes the translated text, for
  // example &Ja for de.
  const QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
  QCOMPARE(box.button(QMessageBox::Yes)->text(), yes);
}

QTEST_MAIN(TestLanguageChoice)
#include "test_language_choice.moc"
