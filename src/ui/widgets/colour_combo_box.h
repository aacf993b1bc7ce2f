// A drop-down choice of the sixteen standard colours, each with a swatch and its
// English name. It keeps any colour it is given, showing no selection for one
// outside the sixteen.
#pragma once

#include <QComboBox>

#include "core/colour_settings.h"

namespace tavu {

class ColourComboBox : public QComboBox {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(ColourComboBox)

 public:
  explicit ColourComboBox(QWidget* parent = nullptr);

  ColourValue Colour() const { return colour_; }
  void SetColour(ColourValue colour);

 private:
  void TakeChosenColour(int index);

  ColourValue colour_ = 0;
};

}  // namespace tavu
