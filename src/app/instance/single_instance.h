// One Tavu per settings folder: the first start takes the folder's lock and listens for
// later ones; a later start hands its files to the running Tavu and ends, so that two
// runs never overwrite each other's settings and roll log. A lock left by a run that
// crashed does not stand in the way.
#pragma once

#include <QObject>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "app/instance/instance_places.h"

class QLockFile;

namespace tavu {

class OpenRequestServer;

class SingleInstance : public QObject {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(SingleInstance)

 public:
  // How long a later start waits for the running Tavu's answer.
  static constexpr std::chrono::milliseconds kPatience{5000};

  enum class Claim {
    First,      // this run holds the folder
    HandedOn,   // the running Tavu took the files: this run ends
    NoAnswer,   // a Tavu holds the folder but did not answer
    Unguarded,  // no lock can be made here: this run goes on unguarded, with a warning
  };

  explicit SingleInstance(const QString& settingsFolder, QObject* parent = nullptr);
  ~SingleInstance() override;

  // Takes the folder's lock and listens, or hands `files` to the Tavu that holds it.
  Claim Take(const QStringList& files);

  // Where the requests of later starts go (the paths may be none); those that came in
  // before are handed over at once.
  void SetReceiver(std::function<void(const QStringList& paths)> receiver);

  const InstancePlaces& Places() const { return places_; }

 private:
  void Received(const QStringList& paths);

  InstancePlaces places_;
  std::unique_ptr<QLockFile> lock_;
  OpenRequestServer* server_ = nullptr;
  std::function<void(const QStringList& paths)> receiver_;
  std::vector<QStringList> waiting_;
};

}  // namespace tavu
