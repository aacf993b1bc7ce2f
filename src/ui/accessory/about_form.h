// The About window: program and text library versions, the system and its memory,
// beside a spinning die.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace tavu {

class FrameAnimation;
class Session;

class TAboutForm : public QDialog {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TAboutForm)

 public:
  explicit TAboutForm(const Session& session, QWidget* parent = nullptr);

  // Closing by the button, Enter, Esc or the close box stops the animation.
  void done(int result) override;

 public slots:
  void FormShow();
  void OkButtonClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormClose();
  QLabel* AddLine(const char* name, int lines, Qt::Alignment alignment);
  void WidenForOneLineLabels();

  const Session& session_;
  QLabel* AppNameLabel = nullptr;
  QFrame* DiePanel = nullptr;
  FrameAnimation* DieAnimate = nullptr;
  QLabel* VersionLabel = nullptr;
  QLabel* DescriptionLabel = nullptr;
  QLabel* CommentsLabel = nullptr;
  QLabel* CopyrightLabel = nullptr;
  QLabel* TrademarksLabel = nullptr;
  QFrame* AboutBevel = nullptr;
  QLabel* OSLabel = nullptr;
  QLabel* PhysicalMemoryLabel = nullptr;
  QPushButton* OkButton = nullptr;
};

// Shows the About window modally and frees it when it closes.
void ShowAbout(const Session& session);

}  // namespace tavu
