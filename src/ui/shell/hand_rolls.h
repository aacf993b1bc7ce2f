// Dice rolled by hand: the menu's switch, and the run of a tool's roll whose dice the
// player types into a field of the window instead of the pool drawing them.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace tavu {

class Session;

class HandRolls : public QObject {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(HandRolls)

 public:
  explicit HandRolls(Session& session) : session_(session) {}

  bool On() const { return on_; }
  void SetOn(bool on);
  // Runs a roll of the window's. With the switch off, just as it is; with it on, every
  // die it draws (the rolls that follow too) is asked for in the window's faces field,
  // and a cancel ends the roll where it stands, with nothing more shown or logged. A
  // roll asked while another waits for its faces is not made.
  void Run(QWidget* window, const std::function<void()>& roll);
  // Whether a roll by hand is under way: the rows it adds are marked.
  bool Rolling() const { return rolling_; }

 signals:
  void Changed(bool on);

 private:
  std::optional<std::vector<std::int32_t>> Ask(QWidget* window, std::int32_t dice);

  Session& session_;
  bool on_ = false;
  bool rolling_ = false;
};

}  // namespace tavu
