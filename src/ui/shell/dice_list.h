// The one dice list, one shared model shown by the other-dice and damage windows; the
// damage window's view of it may end in a line put there for one roll.
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QStringListModel>

namespace tavu {

// The dice list followed by at most one line that is not part of it (a weapon's
// damage): shown in italics, rolled like the others, never stored.
class DiceLinesWithOneOff : public QAbstractListModel {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(DiceLinesWithOneOff)

 public:
  explicit DiceLinesWithOneOff(QStringListModel* list);

  // Empty for none.
  void SetOneOffLine(const QString& line);
  const QString& OneOffLine() const { return oneOff_; }
  // The one-off line's row, or an invalid index when there is none.
  QModelIndex OneOffIndex() const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  QStringListModel* list_;
  QString oneOff_;
};

class DiceList {
 public:
  DiceList();
  QStringListModel* Model() { return &model_; }
  // The damage window's list: the dice list and the one-off line.
  DiceLinesWithOneOff* DamageModel() { return &damageModel_; }
  // Replaces the list with the lines of a stored text (CR LF, lone CR or lone LF).
  // Views select their first line when the model is reset.
  void Fill(const QString& text);

 private:
  QStringListModel model_;
  DiceLinesWithOneOff damageModel_;
};

}  // namespace tavu
