/*
 * Skips the program name at index 0 and turns each remaining non-option argument into an absolute
 * path. For example, "-x a.sav -- -b.sav" warns about "-x" and yields absolute paths for "a.sav"
 * and "-b.sav". Empty arguments are dropped.
 */
#include "app/instance/file_arguments.h"

#include <QDir>
#include <QFileInfo>

#include "app/instance/instance_logging.h"

namespace tavu {

QStringList FileArguments(const QStringList& arguments) {
  QStringList files;
  bool options = true;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (options && argument == QStringLiteral("--")) {
      options = false;
    } else if (options && argument.startsWith(QLatin1Char('-'))) {
      qCWarning(lcInstance).noquote() << QStringLiteral("unknown option %1 ignored").arg(argument);
    } else if (!argument.isEmpty()) {
      files << QDir::cleanPath(QFileInfo(argument).absoluteFilePath());
    }
  }
  return files;
}

}  // namespace tavu
