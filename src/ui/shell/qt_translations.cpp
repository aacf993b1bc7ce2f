/*
 * Loads Qt's own translation for a language tag from Qt's translations path and installs it on the
 * application. English, an empty tag, or a failed load all return nullptr, and nothing is
 * installed in those cases.
 */
#include "ui/shell/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "core/language/language_tags.h"

namespace tavu {

std::unique_ptr<QTranslator> InstallQtTranslations(const QString& tag) {
  if (tag.isEmpty() || BaseLanguage(tag.toStdString()) == kEnglishTag) return nullptr;
  auto translator = std::make_unique<QTranslator>();
  // qtbase_pt_BR.qm, else qtbase_pt.qm: the locale's names, best first.
  if (!translator->load(QLocale(tag), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return nullptr;
  // The translator is installed only after a successful load; the caller owns it and must keep it
  // alive while it stays installed.
  QCoreApplication::installTranslator(translator.get());
  return translator;
}

}  // namespace tavu
