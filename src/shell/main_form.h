// The main toolbar window: opens and closes the tool windows, holds the command menu,
// the shortcuts and the number picker.
#pragma once

#include <QWidget>

class QToolBar;

namespace tavu {

class TMainForm : public QWidget {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TMainForm)

 public:
  // Loads the text library at libraryPath (reporting a missing one), seeds the dice.
  explicit TMainForm(const QString& libraryPath, QWidget* parent = nullptr);
  ~TMainForm() override;

  bool TextLibraryLoaded() const { return libraryLoaded_; }

 private:
  void ToggleToolWindow(int tool);

  QToolBar* MainToolBar = nullptr;
  bool libraryLoaded_ = false;
};

}  // namespace tavu
