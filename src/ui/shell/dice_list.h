// The one dice list, one shared model shown by the other-dice and damage windows.
#pragma once

#include <QStringListModel>

class QString;

namespace tavu {

class DiceList {
 public:
  QStringListModel* Model() { return &model_; }
  // Replaces the list with the lines of a stored text (CR LF, lone CR or lone LF).
  // Views select their first line when the model is reset.
  void Fill(const QString& text);

 private:
  QStringListModel model_;
};

}  // namespace tavu
