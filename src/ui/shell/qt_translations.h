// Qt's own texts (the standard buttons, the file dialogs) in the language of the run's
// text library, from the Qt translations the system has installed.
#pragma once

#include <QString>
#include <memory>

class QTranslator;

namespace tavu {

// Installs on the application Qt's translation for the language tag ("de", "pt-BR") and
// returns it, to be kept for the run; nullptr for English, whose texts Qt has built in,
// and for a language the system has no Qt translation of.
std::unique_ptr<QTranslator> InstallQtTranslations(const QString& tag);

}  // namespace tavu
