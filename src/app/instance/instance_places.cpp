#include "app/instance/instance_places.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tavu {
namespace {

// 96 bits of the hash: no two folders of one user meet by chance.
constexpr int kKeyLength = 24;

QString FolderKey(const QString& settingsFolder) {
  // The folder is made now if it is missing (the first exit would make it), so that
  // its canonical path, links resolved, is the same at every start.
  QDir().mkpath(settingsFolder);
  const QString canonical = QFileInfo(settingsFolder).canonicalFilePath();
  const QString path =
      canonical.isEmpty() ? QDir::cleanPath(QFileInfo(settingsFolder).absoluteFilePath()) : canonical;
  return QString::fromLatin1(
      QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(kKeyLength));
}

}  // namespace

InstancePlaces InstancePlacesFor(const QString& settingsFolder) {
  const QString name = QStringLiteral("tavu-") + FolderKey(settingsFolder);
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = settingsFolder;
  InstancePlaces places;
  places.lockFile = folder + QStringLiteral("/") + name + QStringLiteral(".lock");
#ifdef Q_OS_WIN
  places.serverName = name;  // a named pipe
#else
  places.serverName = folder + QStringLiteral("/") + name + QStringLiteral(".socket");
#endif
  return places;
}

}  // namespace tavu
