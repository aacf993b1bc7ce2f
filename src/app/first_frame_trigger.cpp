#include "app/first_frame_trigger.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <utility>

namespace tavu {
namespace {

// A window that is never drawn (mapped on a hidden desktop, say) still gets the work
// done by then.
constexpr int kLatestStartMs = 500;

// Events that act on the program's windows: the work must be done before any of them.
bool NeedsWorkDone(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::ContextMenu:
    case QEvent::Close:
    case QEvent::Quit:
      return true;
    default:
      return false;
  }
}

}  // namespace

FirstFrameTrigger::FirstFrameTrigger(QWidget* window, std::function<void()> work)
    : window_(window), work_(std::move(work)) {
  qApp->installEventFilter(this);
  fallback_.setSingleShot(true);
  connect(&fallback_, &QTimer::timeout, this, &FirstFrameTrigger::RunNow);
  fallback_.start(kLatestStartMs);
}

FirstFrameTrigger::~FirstFrameTrigger() { qApp->removeEventFilter(this); }

bool FirstFrameTrigger::eventFilter(QObject* watched, QEvent* event) {
  if (!work_) return false;
  // The paint is part of the frame: the work follows as soon as the frame is done.
  if (watched == window_ && event->type() == QEvent::Paint)
    QTimer::singleShot(0, this, &FirstFrameTrigger::RunNow);
  else if (NeedsWorkDone(event->type()))
    RunNow();
  return false;
}

void FirstFrameTrigger::RunNow() {
  if (!work_) return;
  fallback_.stop();
  qApp->removeEventFilter(this);
  // Cleared before it runs: the work may spin an event loop (a message box).
  const std::function<void()> work = std::move(work_);
  work_ = nullptr;
  work();
}

}  // namespace tavu
