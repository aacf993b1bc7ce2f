// The roll log window: every result of every tool, newest at the bottom, with a
// filter, copying, saving and clearing. A resizable tool window of its own, not one of
// the toolbar's tools.
#pragma once

#include <QWidget>
#include <cstddef>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QModelIndex;
class QPushButton;
class QTableView;

namespace tavu {

class RollLogModel;
class RollLogFilterModel;
class SpareWidthColumn;
class TextSource;

class TLogForm : public QWidget {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TLogForm)

 public:
  // The window reads its texts from `texts`, which must outlive it.
  TLogForm(const TextSource& texts, RollLogModel* model, QWidget* parent = nullptr);

  // Writes the whole log to the file, as plain text when its name ends in ".txt" and
  // as CSV otherwise. A failure is shown in a message box naming the file and the
  // reason; the log and the window stay as they were.
  bool SaveLogAs(const QString& path);
  // Asks for a file and writes the log to it; whether it was written.
  bool SaveLogToChosenFile();
  // Shows a line under the table about the log's file (what went wrong loading or
  // saving it, where it went); the empty text hides the line.
  void SetFileMessage(const QString& message);

  // The column widths as stored with the window, and putting stored ones in place (a
  // text that is not widths changes nothing). The Result column's stored width is the
  // least it keeps: it takes the width the others leave.
  QString ColumnWidthsText() const;
  void SetColumnWidthsText(const QString& text);

 public slots:
  void FilterEditChange(const QString& text);
  // Copies the selected rows, or every shown row when none is selected.
  void CopyButtonClick();
  void SaveAsButtonClick();
  void ClearButtonClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void CreateTopRow();
  void CreateView();
  void SetColumnWidths();
  void FormShow();
  void RowsAdded();
  void UpdateWhoColumn();
  void WhoRowsAdded(const QModelIndex& parent, int first, int last);
  void WhoRowsRemoved();
  void UpdateButtons();
  void LogViewContextMenu(const QPoint& position);
  std::vector<std::size_t> RowsToCopy() const;

  const TextSource& texts_;
  RollLogModel* model_;
  RollLogFilterModel* shown_;
  QLineEdit* FilterEdit = nullptr;
  QPushButton* CopyButton = nullptr;
  QPushButton* SaveAsButton = nullptr;
  QPushButton* ClearButton = nullptr;
  QTableView* LogView = nullptr;
  QMenu* LogPopupMenu = nullptr;
  QAction* CopyMenuItem = nullptr;
  QLabel* FileMessageLabel = nullptr;
  SpareWidthColumn* resultWidth_ = nullptr;
  bool scrollPending_ = false;
};

}  // namespace tavu
