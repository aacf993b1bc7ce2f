// The dice list editor: one dice expression per line, stored and shown in both dice
// lists when confirmed.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace tavu {

class Session;

class TEditForm : public QDialog {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TEditForm)

 public:
  explicit TEditForm(Session& session, QWidget* parent = nullptr);

  // Closing by OK, Cancel, Esc or the close box stores the place and size.
  void done(int result) override;

 public slots:
  void FormShow();
  void OkButtonClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormClose();

  Session& session_;
  QWidget* EditPanel = nullptr;
  QPushButton* OkButton = nullptr;
  QPushButton* CancelButton = nullptr;
  QPlainTextEdit* DiceMemo = nullptr;
};

// Shows the editor modally and frees it when it closes.
void EditDiceList(Session& session);

}  // namespace tavu
