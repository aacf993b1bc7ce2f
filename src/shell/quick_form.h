// The quick result window: the last result of any tool in quick mode.
#pragma once

#include <QWidget>

namespace tavu {

class TQuickForm : public QWidget {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TQuickForm)

 public:
  explicit TQuickForm(QWidget* parent = nullptr);
  void ShowResult(const QString& caption, const QString& roll, const QString& result,
                  const QString& log);
};

}  // namespace tavu
