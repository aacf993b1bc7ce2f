// The application object: an error escaping an event handler is shown in an error
// box and the event loop goes on; a request to quit always ends the run.
#pragma once

#include <QApplication>

namespace tavu {

class TavuApplication : public QApplication {
  Q_OBJECT

 public:
  TavuApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

 protected:
  // Exit and the platform's quit requests (a session's end, say) end the event loop
  // at once: Qt would first ask every window to close, and the tool windows refuse.
  bool event(QEvent* event) override;
};

}  // namespace tavu
