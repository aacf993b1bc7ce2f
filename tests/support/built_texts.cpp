/*
 * Reads the text library at the path the build compiled in, either afresh per call or once into a
 * static kept for the whole test program.
 */
#include "support/built_texts.h"

#include <QFile>
#include <QtGlobal>
#include <vector>

namespace tavu::test {

QString BuiltTextLibraryPath() { return QStringLiteral(TAVU_TEST_TEXT_LIBRARY); }

std::unique_ptr<TextLibrary> LoadBuiltTextLibrary() {
  QFile file(BuiltTextLibraryPath());
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  const QByteArray bytes = file.readAll();
  return TextLibrary::FromBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

const TextLibrary& BuiltTexts() {
  // Initialised on the first call only; a failed read stays null, so each later call also stops
  // the run.
  static const std::unique_ptr<const TextLibrary> texts = LoadBuiltTextLibrary();
  if (texts == nullptr) qFatal("the built text library cannot be read");
  return *texts;
}

QString BuiltText(int number) { return QString::fromStdString(BuiltTexts().Text(number)); }

}  // namespace tavu::test
