// A hidden window's first show made ready ahead: the window stays hidden and without a
// platform window, keeps the move and resize it holds back, and its first frame is the
// one it would have shown unprepared.
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringListModel>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "ui/widgets/first_show.h"

using namespace tavu;

namespace {

// Built like a tool window: labels, a button, a drop-down list sized at its first show,
// a list, and a memo whose scroll bar is always shown (a scroll area laying out its bars
// is what once made the platform window).
std::unique_ptr<QWidget> ToolLikeWindow(QStringListModel* model) {
  auto window = std::make_unique<QWidget>(nullptr, Qt::Tool);
  auto* layout = new QVBoxLayout(window.get());
  auto* digits = new QLabel(QStringLiteral("17"), window.get());
  QFont large = digits->font();
  large.setPointSize(28);
  digits->setFont(large);
  layout->addWidget(digits);
  layout->addWidget(new QLabel(QStringLiteral("Roll 3d6 against 12"), window.get()));
  layout->addWidget(new QPushButton(QStringLiteral("Roll"), window.get()));
  auto* locations = new QComboBox(window.get());
  locations->addItems({QStringLiteral("Torso"), QStringLiteral("Eye through visor (-10)")});
  layout->addWidget(locations);
  auto* list = new QListView(window.get());
  list->setModel(model);
  layout->addWidget(list);
  auto* memo = new QPlainTextEdit(QStringLiteral("Notes"), window.get());
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  layout->addWidget(memo);
  window->resize(260, 360);
  window->move(120, 90);
  return window;
}

QImage FirstFrame(QWidget* window) {
  window->show();
  if (!QTest::qWaitForWindowExposed(window)) return {};
  QCoreApplication::processEvents();
  return window->screen()->grabWindow(window->winId()).toImage();
}

}  // namespace

class TestFirstShow : public QObject {
  Q_OBJECT

 private slots:
  void preparedWindowStaysHiddenAndUnmade() {
    QStringListModel model({QStringLiteral("1d6"), QStringLiteral("2d6+1"), QStringLiteral("3d6")});
    const std::unique_ptr<QWidget> window = ToolLikeWindow(&model);
    PrepareFirstShow(window.get());
    QVERIFY(!window->isVisible());
    QVERIFY(!window->testAttribute(Qt::WA_WState_Created));
    QVERIFY(window->windowHandle() == nullptr);
    QVERIFY(window->testAttribute(Qt::WA_PendingMoveEvent));
    QVERIFY(window->testAttribute(Qt::WA_PendingResizeEvent));
    QCOMPARE(window->pos(), QPoint(120, 90));
  }

  void preparedWindowShowsTheFrameItWouldHaveShown() {
    QStringListModel model({QStringLiteral("1d6"), QStringLiteral("2d6+1"), QStringLiteral("3d6")});
    const std::unique_ptr<QWidget> plain = ToolLikeWindow(&model);
    const QImage expected = FirstFrame(plain.get());
    plain->hide();
    const std::unique_ptr<QWidget> prepared = ToolLikeWindow(&model);
    PrepareFirstShow(prepared.get());
    const QImage shown = FirstFrame(prepared.get());
    QVERIFY(!expected.isNull());
    QCOMPARE(shown, expected);
  }

  void shownWindowIsLeftAlone() {
    QStringListModel model;
    const std::unique_ptr<QWidget> window = ToolLikeWindow(&model);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    PrepareFirstShow(window.get());
    PrepareFirstShow(nullptr);
    QVERIFY(window->isVisible());
  }
};

QTEST_MAIN(TestFirstShow)
#include "test_first_show.moc"
