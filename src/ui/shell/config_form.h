// The preferences window: the caption colour and the colour of each kind of result, and
// the language of the texts when there is more than English to choose.
#pragma once

#include <QDialog>
#include <QString>
#include <span>

class QComboBox;
class QLabel;
class QLayout;
class QPushButton;

namespace tavu {

class ColourComboBox;
class Session;

class TConfigForm : public QDialog {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TConfigForm)

 public:
  explicit TConfigForm(Session& session, QWidget* parent = nullptr);

 public slots:
  void FormShow();
  void FillColourSelectors();
  void SetDefColorButtonClick();
  void OkButtonClick();
  void FillLanguageList();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  struct ColourRow;
  // The six lines of the window in the order they are filled and copied back.
  static std::span<const ColourRow> Rows();
  // The Language label, list and note below the colours, in a panel; nullptr when the
  // window goes without them.
  QWidget* AddLanguageRow(QLayout* layout);
  QSize DesignSize(const QLayout* layout, QWidget* languagePanel);
  void StoreLanguage();

  Session& session_;
  QString storedLanguage_;  // the Language setting as the window found it
  QLabel* CaptionLabel = nullptr;
  ColourComboBox* CaptionColorComboBox = nullptr;
  QLabel* NormalLabel = nullptr;
  ColourComboBox* NormalColorComboBox = nullptr;
  QLabel* SuccessLabel = nullptr;
  ColourComboBox* SuccessColorComboBox = nullptr;
  QLabel* CriticalSuccessLabel = nullptr;
  ColourComboBox* CriticalSuccessColorComboBox = nullptr;
  QLabel* FailureLabel = nullptr;
  ColourComboBox* FailureColorComboBox = nullptr;
  QLabel* CriticalFailureLabel = nullptr;
  ColourComboBox* CriticalFailureColorComboBox = nullptr;
  QPushButton* SetDefColorButton = nullptr;
  QLabel* LanguageLabel = nullptr;
  QComboBox* LanguageComboBox = nullptr;
  QLabel* LanguageNoteLabel = nullptr;
  QPushButton* OkButton = nullptr;
  QPushButton* CancelButton = nullptr;
};

// Hides every tool window, then shows the preferences window modally and frees it.
void ShowPreferences(Session& session);

}  // namespace tavu
