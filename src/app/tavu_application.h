// The application object: an error escaping an event handler is shown in an error
// box and the event loop goes on.
#pragma once

#include <QApplication>

namespace tavu {

class TavuApplication : public QApplication {
  Q_OBJECT

 public:
  TavuApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace tavu
