// What the shell knows of a shared table: the mark on the toolbar's caption strip, the
// game master's secret switch on the menu, and the command that opens the table window.
// The table feature fills it in; the shell never sees the feature itself.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace tavu {

class TableLink : public QObject {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TableLink)

 public:
  enum class Mark { Away, Connecting, Online, Offline };

  TableLink() = default;
  Mark CurrentMark() const { return mark_; }
  // The mark and the words of its hint.
  void SetMark(Mark mark, const QString& hint);
  QString MarkHint() const { return hint_; }
  // Seated as the game master: the secret switch is offered.
  bool GameMaster() const { return gameMaster_; }
  void SetGameMaster(bool on);
  bool Secret() const { return secret_; }
  void SetSecret(bool on);

  // Opens the table window; set by the feature.
  std::function<void()> showWindow;
  void ShowWindow() const;

 signals:
  void MarkChanged();
  void GameMasterChanged(bool on);
  void SecretChanged(bool on);

 private:
  Mark mark_ = Mark::Away;
  QString hint_;
  bool gameMaster_ = false;
  bool secret_ = false;
};

}  // namespace tavu
