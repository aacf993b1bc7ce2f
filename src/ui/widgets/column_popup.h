// A popup menu of short entries laid out in columns divided by bars.
#pragma once

#include <QFrame>
#include <QList>

class QAbstractButton;
class QGridLayout;
class QToolButton;

namespace tavu {

class ColumnPopup : public QFrame {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(ColumnPopup)

 public:
  explicit ColumnPopup(QWidget* parent = nullptr);

  // Adds a column of entries (objectName and caption each); columns after the first
  // start with a dividing bar.
  void AddColumn(const QList<QPair<QString, QString>>& entries);
  void SetColumnVisible(int column, bool visible);
  bool ColumnVisible(int column) const;
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  QList<QToolButton*> Entries(int column) const;
  // Opens with the top-left corner at a screen point, kept on that point's screen.
  void Popup(const QPoint& topLeft);

 signals:
  void EntryClicked(QAbstractButton* entry);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct Column {
    QWidget* bar = nullptr;
    QList<QToolButton*> entries;
    bool visible = true;
  };
  QGridLayout* grid_ = nullptr;
  QList<Column> columns_;
};

}  // namespace tavu
