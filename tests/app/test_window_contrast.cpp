// Every text of every window reads on what lies behind it, at 4.5:1 or better, on a light
// and on a dark desktop: labels, buttons, fields, lists, tables, menus and the caption
// strip, with each of the sixteen standard colours as the result colours and the
// caption strip's fill.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "core/colour_contrast.h"
#include "core/text_ids.h"
#include "desktop/desktop_palettes.h"
#include "support/characters_window.h"
#include "support/test_environment.h"
#include "support/tool_window_checks.h"
#include "ui/accessory/about_form.h"
#include "ui/accessory/edit_form.h"
#include "ui/rolllog/log_form.h"
#include "ui/shell/caption_strip.h"
#include "ui/shell/config_form.h"
#include "ui/shell/main_form.h"
#include "ui/shell/quick_form.h"
#include "ui/widgets/colour_qt.h"
#include "ui/widgets/column_popup.h"
#include "ui/widgets/readable_item_delegate.h"
#include "ui/widgets/spin_edit.h"

using namespace tavu;

namespace {

// The sixteen colours of the preferences' selectors, as red + 256 green + 65536 blue.
constexpr ColourValue kStandardColours[] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                            0x808000, 0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF,
                                            0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

// The colour that shows behind a widget: its own fill, or that of the nearest filled
// parent, the window at the latest.
QColor Behind(const QWidget* widget) {
  for (const QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
    if (at->isWindow() || at->autoFillBackground()) return at->palette().color(at->backgroundRole());
  }
  return {};
}

// Collects every text below 4.5:1 with where it is.
class ContrastSweep {
 public:
  explicit ContrastSweep(QString context) : context_(std::move(context)) {}

  void Check(const QString& where, const QColor& text, const QColor& background) {
    ++checked_;
    const double ratio = ContrastRatio(FromQColor(text), FromQColor(background));
    if (ratio >= kReadableContrast) return;
    failures_ << QStringLiteral("%1: %2 %3 on %4 = %5:1")
                     .arg(context_, where, text.name(), background.name())
                     .arg(ratio, 0, 'f', 2);
  }

  // Every text-showing control of the window that the user can see.
  void Window(const QWidget* window) {
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
      if (widget->isVisibleTo(window) && widget->isEnabled()) Control(widget);
    }
  }

  void Menu(const QMenu* menu) {
    // A style may draw a menu's entries with any of the text roles on its window or base.
    const QPalette& palette = menu->palette();
    for (const QAction* action : menu->actions()) {
      if (action->text().isEmpty() || !action->isVisible()) continue;
      for (const auto text : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        for (const auto surface : {QPalette::Window, QPalette::Base})
          Check(Name(menu) + QLatin1Char('/') + action->text(), palette.color(text), palette.color(surface));
      }
    }
  }

  int Checked() const { return checked_; }
  const QStringList& Failures() const { return failures_; }

 private:
  static QString Name(const QWidget* widget) {
    const QString own = widget->objectName().isEmpty()
                            ? QString::fromLatin1(widget->metaObject()->className())
                            : widget->objectName();
    return widget->window()->objectName() + QLatin1Char('/') + own;
  }

  void Control(const QWidget* widget) {
    const QPalette& palette = widget->palette();
    const QColor foreground = palette.color(widget->foregroundRole());
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      if (!label->text().isEmpty()) Check(Name(label), foreground, Behind(label));
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      if (!button->text().isEmpty()) Button(button);
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
      if (!edit->text().isEmpty())
        Check(Name(edit), palette.color(QPalette::Text), palette.color(QPalette::Base));
      if (edit->text().isEmpty() && !edit->placeholderText().isEmpty())
        Check(Name(edit), palette.color(QPalette::PlaceholderText), palette.color(QPalette::Base));
    } else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget)) {
      const QWidget* viewport = memo->viewport();
      if (!memo->toPlainText().isEmpty())
        Check(Name(memo), palette.color(QPalette::Text),
              viewport->palette().color(viewport->backgroundRole()));
    } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
      if (!combo->currentText().isEmpty())
        Check(Name(combo), palette.color(QPalette::Text), palette.color(QPalette::Button));
    } else if (const auto* header = qobject_cast<const QHeaderView*>(widget)) {
      Header(header);
    } else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
      Items(view);
    } else if (const auto* strip = qobject_cast<const CaptionStrip*>(widget)) {
      Check(Name(strip), strip->TextColour(), strip->Fill());
    }
  }

  void Button(const QAbstractButton* button) {
    const QPalette& palette = button->palette();
    const QColor foreground = palette.color(button->foregroundRole());
    const auto* push = qobject_cast<const QPushButton*>(button);
    const auto* tool = qobject_cast<const QToolButton*>(button);
    // Raised buttons stand on their button face; flat ones, check boxes and the tool
    // bar's buttons on what lies behind them, and a pressed tool button on its face.
    const bool face = (push != nullptr && !push->isFlat()) ||
                      (tool != nullptr && (!tool->autoRaise() || tool->isChecked()));
    Check(Name(button), foreground, face ? palette.color(QPalette::Button) : Behind(button->parentWidget()));
  }

  void Header(const QHeaderView* header) {
    const QPalette& palette = header->palette();
    for (int section = 0; section < header->count(); ++section) {
      if (header->isSectionHidden(section) ||
          header->model()->headerData(section, header->orientation()).toString().isEmpty())
        continue;
      Check(Name(header), palette.color(QPalette::ButtonText), palette.color(QPalette::Button));
    }
  }

  // Each shown cell's text on its row's background, as the view's delegate draws it.
  void Items(const QAbstractItemView* view) {
    const QAbstractItemModel* model = view->model();
    if (model == nullptr) return;
    for (int row = 0; row < model->rowCount(); ++row) {
      for (int column = 0; column < model->columnCount(); ++column) {
        const QModelIndex index = model->index(row, column);
        if (index.data().toString().isEmpty()) continue;
        const bool selected = view->selectionModel() != nullptr && view->selectionModel()->isSelected(index);
        Check(QStringLiteral("%1 row %2 column %3").arg(Name(view)).arg(row).arg(column),
              selected ? view->palette().color(QPalette::HighlightedText) : ItemText(view, index, row),
              selected ? view->palette().color(QPalette::Highlight) : ItemBackground(view, index, row));
      }
    }
  }

  static QStyleOptionViewItem ItemOption(const QAbstractItemView* view, const QModelIndex& index, int row) {
    QStyleOptionViewItem option;
    option.initFrom(view);
    if (view->alternatingRowColors() && row % 2 == 1) option.features |= QStyleOptionViewItem::Alternate;
    if (const auto* readable = qobject_cast<const ReadableItemDelegate*>(view->itemDelegateForIndex(index))) {
      readable->initStyleOption(&option, index);
    } else {
      if (const QVariant text = index.data(Qt::ForegroundRole); text.isValid())
        option.palette.setBrush(QPalette::Text, text.value<QBrush>());
      if (const QVariant fill = index.data(Qt::BackgroundRole); fill.isValid())
        option.backgroundBrush = fill.value<QBrush>();
    }
    return option;
  }

  static QColor ItemText(const QAbstractItemView* view, const QModelIndex& index, int row) {
    return ItemOption(view, index, row).palette.color(QPalette::Text);
  }

  static QColor ItemBackground(const QAbstractItemView* view, const QModelIndex& index, int row) {
    const QStyleOptionViewItem option = ItemOption(view, index, row);
    if (option.backgroundBrush.style() != Qt::NoBrush) return option.backgroundBrush.color();
    const bool alternate = option.features.testFlag(QStyleOptionViewItem::Alternate);
    return option.palette.color(alternate ? QPalette::AlternateBase : QPalette::Base);
  }

  QString context_;
  int checked_ = 0;
  QStringList failures_;
};

void SetResultColours(Session& session, ColourValue colour) {
  ColourSettings& colours = session.Colours();
  colours.NormalColor = colours.SuccessColor = colours.CriticalSuccessColor = colour;
  colours.FailureColor = colours.CriticalFailureColor = colour;
}

// Clicks every push button of the window that rolls (those with a picture and no text),
// so every result label shows a result in the current colours.
void RollEverything(QWidget* window) {
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    if (button->text().isEmpty() && button->isVisibleTo(window) && button->isEnabled() &&
        button->objectName() != QStringLiteral("EditButton"))
      button->click();
  }
}

void Verify(const ContrastSweep& sweep) {
  QVERIFY(sweep.Checked() > 0);
  QVERIFY2(sweep.Failures().isEmpty(), qPrintable(sweep.Failures().join(QLatin1Char('\n'))));
}

}  // namespace

class TestWindowContrast : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QFETCH_GLOBAL(QString, desktop);
    QFETCH_GLOBAL(QString, turnedTo);
    QApplication::setPalette(::test::DesktopPalette(desktop));
    app_ = std::make_unique<tavu::test::StartedApp>();
    app_->windows->Main()->show();
    if (!turnedTo.isEmpty()) QApplication::setPalette(::test::DesktopPalette(turnedTo));
    desktop_ = turnedTo.isEmpty() ? desktop : desktop + QStringLiteral(" turned ") + turnedTo;
  }
  void cleanup() {
    app_.reset();
    QApplication::setPalette(::test::LightDesktopPalette());
  }

  void initTestCase_data() {
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("turnedTo");  // the desktop's palette changed while Tavu runs
    QTest::newRow("light desktop") << QStringLiteral("light") << QString();
    QTest::newRow("dark desktop") << QStringLiteral("dark") << QString();
    QTest::newRow("light desktop turned dark") << QStringLiteral("light") << QStringLiteral("dark");
  }

  // The rolling tools, the quick window and the roll log, with every standard colour as
  // the colour of every kind of result.
  void resultWindowsReadInEveryResultColour() {
    Session& session = *app_->session;
    for (const ColourValue colour : kStandardColours) {
      SetResultColours(session, colour);
      ContrastSweep sweep(QStringLiteral("%1, results in %2").arg(desktop_, ToQColor(colour).name()));
      for (const ToolInfo& info : kTools) {
        tavu::test::OpenTool(session, info.tool);
        QWidget* window = session.Tools().Window(info.tool);
        RollEverything(window);
        sweep.Window(window);
        session.Tools().Click(info.tool);
      }
      app_->windows->Quick()->ShowResult(session.Text(text::kRollQuickCaption), QStringLiteral("12"),
                                         QStringLiteral("Success"), QStringLiteral("A log line"));
      sweep.Window(app_->windows->Quick());
      app_->windows->Quick()->hide();
      TLogForm* log = app_->windows->Log();
      log->show();
      sweep.Window(log);
      log->hide();
      app_->session->Commands().OpenFiles({tavu::test::ExampleCharacterFile()});
      sweep.Window(tavu::test::CharactersWindow());
      tavu::test::CharactersWindow()->hide();
      Verify(sweep);
    }
  }

  // The toolbar, its menu and number picker, the log's menu and the three dialogs.
  void shellWindowsAndDialogsRead() {
    Session& session = *app_->session;
    ContrastSweep sweep(desktop_);
    TMainForm* main = app_->windows->Main();
    sweep.Window(main);
    sweep.Menu(main->findChild<QMenu*>(QStringLiteral("MainPopupMenu")));
    sweep.Menu(app_->windows->Log()->findChild<QMenu*>(QStringLiteral("LogPopupMenu")));

    tavu::test::OpenTool(session, Tool::Reaction);
    QWidget* reaction = session.Tools().Window(Tool::Reaction);
    main->ShowNumberPicker(reaction, tavu::test::Control<SpinEdit>(reaction, "ReactionAdjSpinEdit"), true);
    auto* picker = main->findChild<ColumnPopup*>();
    QVERIFY(picker != nullptr && picker->isVisible());
    sweep.Window(picker);
    picker->hide();

    TAboutForm about(session);
    about.show();
    sweep.Window(&about);
    TConfigForm preferences(session);
    preferences.show();
    sweep.Window(&preferences);
    TEditForm editor(session);
    editor.show();
    sweep.Window(&editor);
    Verify(sweep);
  }

  // The title reads on whatever fill the user picks: the standard colours and a ramp of
  // greys and mid tones between them.
  void captionStripReadsOnAnyFill() {
    auto* strip = app_->windows->Main()->findChild<CaptionStrip*>();
    QVERIFY(strip != nullptr);
    ContrastSweep sweep(desktop_);
    std::vector<ColourValue> fills(std::begin(kStandardColours), std::end(kStandardColours));
    for (unsigned step = 0; step < 256; step += 5) {
      fills.push_back(step * 0x010101);                       // grey
      fills.push_back(step | (255 - step) << 8 | 128 << 16);  // across the mid tones
    }
    for (const ColourValue fill : fills) {
      strip->SetFill(ToQColor(fill));
      sweep.Check(QStringLiteral("caption strip"), strip->TextColour(), strip->Fill());
    }
    Verify(sweep);
  }

 private:
  std::unique_ptr<tavu::test::StartedApp> app_;
  QString desktop_;
};

QTEST_MAIN(TestWindowContrast)
#include "test_window_contrast.moc"
