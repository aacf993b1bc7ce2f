// Whether the tool windows show the odds beside their target numbers: one switch for
// all of them, held by the menu's check mark and the settings store.
#pragma once

#include <QObject>

namespace tavu {

class OddsSwitch : public QObject {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(OddsSwitch)

 public:
  OddsSwitch() = default;
  bool On() const { return on_; }
  // Tells every window when the setting changes.
  void SetOn(bool on);

 signals:
  void Changed(bool on);

 private:
  bool on_ = true;
};

}  // namespace tavu
