// Answers a modal window from inside its own event loop: waits for the modal widget
// of the given class, runs the test's steps on it, and fails rather than hang when it
// never appears.
#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace tavu::test {

template <typename Form>
void AnswerModal(std::function<void(Form*)> steps) {
  auto tries = std::make_shared<int>(0);
  auto poll = std::make_shared<std::function<void()>>();
  *poll = [steps, tries, poll] {
    if (auto* form = qobject_cast<Form*>(QApplication::activeModalWidget())) {
      steps(form);
      *poll = nullptr;
      return;
    }
    if (++*tries > 500) {
      *poll = nullptr;
      QFAIL("the modal window never appeared");
    }
    QTimer::singleShot(10, qApp, *poll);
  };
  QTimer::singleShot(0, qApp, *poll);
}

}  // namespace tavu::test
