// Dice rolled by hand: the small field in a tool window where the player types the faces
// of their own dice. Enter hands the entry on, Escape (or the window going) cancels.
#pragma once

#include <QFrame>
#include <optional>

class QLabel;
class QLineEdit;

namespace tavu {

class FacesField : public QFrame {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(FacesField)

 public:
  // Made hidden, over the lower part of `window`.
  explicit FacesField(QWidget* window);

  // Shows the field empty with its prompt and hint, over the window's lower part, and
  // takes the focus.
  void Ask(const QString& prompt, const QString& hint);
  // Keeps the entry, selected, and says why it was refused.
  void Refuse(const QString& word);
  QLineEdit* Edit() const { return edit_; }

 signals:
  void Entered(const QString& typed);
  void Cancelled();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void Place();

  QLabel* prompt_ = nullptr;
  QLineEdit* edit_ = nullptr;
  QLabel* message_ = nullptr;
  QString hint_;
  // The window's heights before the field made it taller, while it is.
  struct Heights {
    int minimum;
    int maximum;
    int height;
  };
  std::optional<Heights> grown_;
};

}  // namespace tavu
