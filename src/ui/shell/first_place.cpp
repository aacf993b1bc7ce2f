#include "ui/shell/first_place.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <array>
#include <vector>

#include "core/rules/first_place_rules.h"
#include "ui/shell/session.h"

namespace tavu {
namespace {

// The window the toolbar buttons stand on; none while a window is built alone. It has no
// frame, so its geometry is all of it: the frame a reparenting window manager wraps
// around it can be misreported for a while after it is shown.
const QWidget* Toolbar(const Session& session) {
  for (const ToolInfo& info : kTools) {
    if (const QAbstractButton* button = session.Tools().Of(info.tool).button) return button->window();
  }
  return nullptr;
}

QRect WorkArea(const QWidget* toolbar) {
  const QScreen* screen = nullptr;
  if (toolbar != nullptr) screen = QGuiApplication::screenAt(toolbar->geometry().center());
  if (screen == nullptr && toolbar != nullptr) screen = toolbar->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

// The tool windows in toolbar order, then the roll log: the cascade's slots.
std::vector<QWidget*> CascadeWindows(const Session& session) {
  std::vector<QWidget*> windows;
  windows.reserve(kTools.size() + 1);
  for (const ToolInfo& info : kTools) windows.push_back(session.Tools().Window(info.tool));
  windows.push_back(session.RollLog().Window());
  return windows;
}

// What the window system adds around a window: known once the window has been on
// screen, and until then the style's caption and frame.
QSize FrameAround(const QWidget* window) {
  const QSize known = window->frameGeometry().size() - window->size();
  if (known.width() > 0 || known.height() > 0) return known;
  const int frame = window->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, window);
  const int caption = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
  return {2 * frame, caption + 2 * frame};
}

// The windows of the cascade share one kind of frame: the largest any of them has
// shown, or the style's guess while none has been on screen.
QSize CascadeFrame(const std::vector<QWidget*>& windows, const QWidget* window) {
  QSize frame = FrameAround(window);
  for (const QWidget* other : windows) {
    if (other != nullptr && other->isVisible()) frame = frame.expandedTo(FrameAround(other));
  }
  return frame;
}

// The window's inside size, a resizable window's kept within the work area.
QSize FittedSize(const QWidget* window, const QRect& area, const QSize& frame) {
  if (window->minimumSize() == window->maximumSize()) return window->size();
  return window->size().boundedTo(area.size() - frame).expandedTo(window->minimumSize());
}

PlaceRect ToPlace(const QRect& rect) { return {rect.left(), rect.top(), rect.width(), rect.height()}; }

PlaceSize OuterSize(const QSize& inside, const QSize& frame) {
  const QSize outer = inside + frame;
  return {outer.width(), outer.height()};
}

}  // namespace

void TakeFirstPlace(const Session& session, QWidget* window) {
  if (window == nullptr || window->testAttribute(Qt::WA_Moved)) return;
  const QWidget* toolbar = Toolbar(session);
  const QRect area = WorkArea(toolbar);
  const std::vector<QWidget*> windows = CascadeWindows(session);
  const QSize frame = CascadeFrame(windows, window);
  std::vector<PlaceSize> sizes;
  sizes.reserve(windows.size());
  std::size_t slot = windows.size();
  for (std::size_t i = 0; i < windows.size(); ++i) {
    if (windows[i] == window) slot = i;
    sizes.push_back(windows[i] != nullptr ? OuterSize(FittedSize(windows[i], area, frame), frame)
                                          : PlaceSize{});
  }
  if (slot == windows.size()) return;  // not a window of the cascade
  const PlaceRect bar =
      toolbar != nullptr ? ToPlace(toolbar->geometry()) : PlaceRect{area.left(), area.top()};
  const int step = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
  const PlaceRect place = CascadePlace(bar, sizes, slot, step, ToPlace(area));
  window->resize(FittedSize(window, area, frame));
  window->move(static_cast<int>(place.left), static_cast<int>(place.top));
}

void TakeQuickFirstPlace(const Session& session, QWidget* quick) {
  if (quick == nullptr || quick->testAttribute(Qt::WA_Moved)) return;
  const QWidget* toolbar = Toolbar(session);
  const QRect area = WorkArea(toolbar);
  const QSize frame = FrameAround(quick);
  const std::array<PlaceSize, 1> size = {OuterSize(quick->size(), frame)};
  const PlaceRect bar =
      toolbar != nullptr ? ToPlace(toolbar->geometry()) : PlaceRect{area.left(), area.top()};
  const PlaceRect place = CascadePlace(bar, size, 0, 0, ToPlace(area));
  quick->move(static_cast<int>(place.left), static_cast<int>(place.top));
}

void CentreOnToolbarScreen(const Session& session, QWidget* dialog) {
  const QRect area = WorkArea(Toolbar(session));
  const PlaceRect place = CentredPlace(OuterSize(dialog->size(), FrameAround(dialog)), ToPlace(area));
  dialog->move(static_cast<int>(place.left), static_cast<int>(place.top));
}

}  // namespace tavu
