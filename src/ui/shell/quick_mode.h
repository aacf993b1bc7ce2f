// Quick mode: tools hand their results to the one quick result window.
#pragma once

class QString;

namespace tavu {

class TQuickForm;

class QuickMode {
 public:
  bool On() const { return on_; }
  void SetOn(bool on) { on_ = on; }

  // Start-up links the quick window here.
  void SetWindow(TQuickForm* form) { window_ = form; }
  TQuickForm* Window() const { return window_; }

  // Called by a tool after it has shown a result, only in quick mode.
  void ShowResult(const QString& caption, const QString& roll, const QString& result,
                  const QString& log) const;
  // Hides the quick window if it is open.
  void CloseWindow() const;

 private:
  bool on_ = false;
  TQuickForm* window_ = nullptr;
};

}  // namespace tavu
