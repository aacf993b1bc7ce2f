// A number field without typing: its arrows step within the range, the number picker
// may set any text, its value is the integer in the text (0 when none), and it comes
// back into range when it loses the focus.
#pragma once

#include <QAbstractSpinBox>

namespace tavu {

class SpinEdit : public QAbstractSpinBox {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(SpinEdit)

 public:
  explicit SpinEdit(QWidget* parent = nullptr);

  void SetRange(int minimum, int maximum);
  int Minimum() const { return minimum_; }
  int Maximum() const { return maximum_; }
  int Value() const;
  void SetValue(int value);
  QString Text() const;
  void SetText(const QString& text);

  void stepBy(int steps) override;
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;

 signals:
  void Changed();
  void MouseDown(Qt::MouseButton button);

 protected:
  StepEnabled stepEnabled() const override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int minimum_ = 0;
  int maximum_ = 99;
};

}  // namespace tavu
