// The quick result window: the last result of any tool in quick mode.
#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace tavu {

class Session;

class TQuickForm : public QWidget {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TQuickForm)

 public:
  explicit TQuickForm(const Session& session, QWidget* parent = nullptr);

  // Shows a tool's result: caption text, roll, result and log, each possibly empty.
  void ShowResult(const QString& caption, const QString& roll, const QString& result, const QString& log);
  int RememberedHeight() const { return rememberedHeight_; }

  static constexpr int kWidth = 310;
  static constexpr int kPanelHeight = 75;
  static constexpr int kResultWidth = 122;

 private:
  void FitPanel(bool withResult);

  const Session& session_;
  QWidget* ResultPanel = nullptr;
  QLabel* RollLabel = nullptr;
  QLabel* ResultLabel = nullptr;
  QPlainTextEdit* ResultMemo = nullptr;
  int rememberedHeight_ = 0;
  int panelHeight_ = kPanelHeight;
  bool stripOnly_ = false;
};

}  // namespace tavu
