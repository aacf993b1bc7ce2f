// A toolbar button that stays pressed only when its owner says so, and reports every
// mouse press with its button.
#pragma once

#include <QToolButton>

namespace tavu {

class ToolbarButton : public QToolButton {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(ToolbarButton)

 public:
  explicit ToolbarButton(QWidget* parent = nullptr);

 signals:
  void MouseDown(Qt::MouseButton button);

 protected:
  // A click never changes the pressed state by itself.
  void nextCheckState() override {}
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace tavu
