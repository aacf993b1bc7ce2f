// Gives a control that shows no words of its own a name for screen readers and, when
// one is given, the hint that shows while the mouse rests on it.
#pragma once

#include <QString>
#include <QWidget>

namespace tavu {

inline void Describe(QWidget* control, const QString& name, const QString& hint = QString()) {
  control->setAccessibleName(name);
  if (!hint.isEmpty()) control->setToolTip(hint);
}

}  // namespace tavu
