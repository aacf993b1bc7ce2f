// Tells screen readers the words of each result as it is shown: an invisible alert in
// the window, whose showing a screen reader speaks. It takes no room, input or focus,
// so the window looks and behaves as it did.
#pragma once

#include <QWidget>

namespace tavu {

class Announcer : public QWidget {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(Announcer)

 public:
  explicit Announcer(QWidget* window);

  // The words go out each time, a repeated result too.
  void Say(const QString& words);
  QString Words() const { return words_; }

  // The window's announcer, made on first use.
  static Announcer* Of(QWidget* window);

 protected:
  // Hidden with its window, so that the window's next showing is no alert of old words.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString words_;
};

}  // namespace tavu
