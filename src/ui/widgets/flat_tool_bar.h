// A tool bar with no frame, margin, spacing or panel of its own in any style: its
// buttons sit edge to edge on the window's background.
#pragma once

#include <QToolBar>

namespace tavu {

class FlatToolBar : public QToolBar {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(FlatToolBar)

 public:
  explicit FlatToolBar(QWidget* parent = nullptr);

 protected:
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void RemoveMargins();
};

}  // namespace tavu
