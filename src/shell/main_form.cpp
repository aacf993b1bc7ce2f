#include "shell/main_form.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QToolBar>
#include <QToolButton>
#include <ctime>

#include "engine/dice_pool.h"
#include "shell/quick_mode.h"
#include "shell/text_library.h"
#include "shell/texts.h"
#include "shell/tool_table.h"

namespace tavu {

TMainForm::TMainForm(const QString& libraryPath, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QStringLiteral("Tavu"));
  libraryLoaded_ = OpenTextLibrary(libraryPath.toStdString());
  if (!libraryLoaded_) {
    QMessageBox::critical(nullptr, QStringLiteral("Tavu"), QStringLiteral("Unable to load ") + libraryPath);
  }
  SeedDicePool(static_cast<std::int64_t>(std::time(nullptr)));

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  MainToolBar = new QToolBar(this);
  MainToolBar->setObjectName(QStringLiteral("MainToolBar"));
  layout->addWidget(MainToolBar);
  for (const ToolInfo& info : kTools) {
    auto* button = new QToolButton(MainToolBar);
    button->setObjectName(QString::fromLatin1(info.buttonName));
    button->setText(Text(info.captionText));
    button->setCheckable(true);
    MainToolBar->addWidget(button);
    SlotOf(info.tool).button = button;
    const int index = static_cast<int>(info.tool);
    connect(button, &QToolButton::clicked, this, [this, index] { ToggleToolWindow(index); });
  }
  move(221, 233);
}

TMainForm::~TMainForm() { CloseTextLibrary(); }

void TMainForm::ToggleToolWindow(int index) {
  const ToolSlot& slot = SlotOf(static_cast<Tool>(index));
  if (slot.window == nullptr) return;
  slot.window->setVisible(!slot.window->isVisible());
  slot.button->setChecked(slot.window->isVisible());
  if (slot.window->isVisible()) CloseQuickWindow();
}

}  // namespace tavu
