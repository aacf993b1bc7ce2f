/*
 * The roll log window: a table view over a filter model that wraps the RollLogModel, with a filter
 * field and buttons to copy, save and clear. The log model's signals keep the buttons enabled or
 * disabled, show or hide the Who column and schedule a scroll to the newest row, and the filter
 * model follows the log only while the window is shown. Copy takes the selected rows, or every
 * filtered row, mapped back to log rows; saving writes CSV or plain text by the file's suffix.
 * Column widths are measured from the font and can be saved and restored as text, with the verdict
 * column's width kept as a floor by a SpareWidthColumn.
 */
#include "ui/rolllog/log_form.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QShowEvent>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "core/rolllog/column_widths.h"
#include "core/rolllog/roll_log_csv.h"
#include "core/rolllog/roll_log_text.h"
#include "core/text_ids.h"
#include "core/tool_table.h"
#include "textlib/text_format.h"
#include "textlib/text_library.h"
#include "textlib/text_source.h"
#include "ui/rolllog/roll_log_filter_model.h"
#include "ui/rolllog/roll_log_model.h"
#include "ui/rolllog/roll_log_texts.h"
#include "ui/rolllog/spare_width_column.h"
#include "ui/shell/shortcut_table.h"
#include "ui/shell/text_adapter.h"
#include "ui/shell/texts.h"
#include "ui/widgets/described.h"
#include "ui/widgets/light_palette.h"
#include "ui/widgets/named.h"
#include "ui/widgets/plain_text.h"
#include "ui/widgets/readable_item_delegate.h"
#include "ui/widgets/text_button.h"

namespace tavu {
namespace {

bool IsPlainTextFile(const QString& path) {
  // The suffix test ignores case, so "ROLLS.TXT" counts as plain text.
  return path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive);
}

bool HasLogFileSuffix(const QString& path) {
  return IsPlainTextFile(path) || path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
}

}  // namespace

TLogForm::TLogForm(const TextSource& texts, RollLogModel* model, QWidget* parent)
    : QWidget(parent, Qt::Tool), texts_(texts), model_(model), shown_(new RollLogFilterModel(model, this)) {
  setObjectName(QStringLiteral("LogForm"));
  UseLightPalette(this);
  setWindowTitle(CaptionOf(Text(texts_, text::kRollLog)));
  // Letters and digits type here and in the dialogs the window opens.
  LetPlainTypingThroughWindow(this);
  setToolTip(Text(texts_, text::kRollLogCopyHint));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(6);
  CreateTopRow();
  CreateView();
  setMinimumSize(420, 160);
  resize(900, 340);

  // The filter model, connected first, has followed each change of the log by then.
  connect(model_, &QAbstractItemModel::rowsInserted, this, &TLogForm::RowsAdded);
  connect(model_, &QAbstractItemModel::rowsRemoved, this, &TLogForm::UpdateButtons);
  connect(model_, &QAbstractItemModel::modelReset, this, &TLogForm::UpdateButtons);
  // A reset of the filter model, such as one caused by new filter text, changes how many rows are
  // shown and so whether Copy applies.
  connect(shown_, &QAbstractItemModel::modelReset, this, &TLogForm::UpdateButtons);
  connect(model_, &QAbstractItemModel::rowsInserted, this, &TLogForm::WhoRowsAdded);
  connect(model_, &QAbstractItemModel::rowsRemoved, this, &TLogForm::WhoRowsRemoved);
  connect(model_, &QAbstractItemModel::modelReset, this, &TLogForm::UpdateWhoColumn);
  // Brings the buttons and the Who column in line with a log that already holds rows when the
  // window is built.
  UpdateButtons();
  UpdateWhoColumn();
}

void TLogForm::CreateTopRow() {
  auto* row = new QHBoxLayout;
  row->setSpacing(6);
  FilterEdit = Named(new QLineEdit(this), "FilterEdit");
  FilterEdit->setPlaceholderText(Text(texts_, text::kRollLogFilterHint));
  FilterEdit->setClearButtonEnabled(true);
  Describe(FilterEdit, Text(texts_, text::kRollLogFilterName));
  // The field's own actions are its clear button's, which has no words otherwise.
  for (QAction* action : FilterEdit->findChildren<QAction*>())
    action->setText(Text(texts_, text::kRollLogClearFilterName));
  connect(FilterEdit, &QLineEdit::textChanged, this, &TLogForm::FilterEditChange);
  CopyButton = MakeTextButton(this, "CopyButton", Text(texts_, text::kRollLogCopy));
  CopyButton->setToolTip(Text(texts_, text::kRollLogCopyHint));
  connect(CopyButton, &QPushButton::clicked, this, &TLogForm::CopyButtonClick);
  SaveAsButton = MakeTextButton(this, "SaveAsButton", Text(texts_, text::kRollLogSaveAs));
  connect(SaveAsButton, &QPushButton::clicked, this, &TLogForm::SaveAsButtonClick);
  ClearButton = MakeTextButton(this, "ClearButton", Text(texts_, text::kRollLogClear));
  connect(ClearButton, &QPushButton::clicked, this, &TLogForm::ClearButtonClick);
  row->addWidget(FilterEdit, 1);
  row->addWidget(CopyButton);
  row->addWidget(SaveAsButton);
  row->addWidget(ClearButton);
  static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

void TLogForm::CreateView() {
  LogView = Named(new QTableView(this), "LogView");
  LogView->setModel(shown_);
  LogView->setItemDelegate(new ReadableItemDelegate(LogView));
  LogView->setSelectionBehavior(QAbstractItemView::SelectRows);
  LogView->setSelectionMode(QAbstractItemView::ExtendedSelection);
  LogView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  LogView->setAlternatingRowColors(true);
  LogView->setShowGrid(false);
  LogView->setWordWrap(false);
  LogView->setCornerButtonEnabled(false);
  Describe(LogView, Text(texts_, text::kRollLog));
  LogView->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  // Fixed row heights keep opening a full log cheap: no row is measured.
  QHeaderView* rows = LogView->verticalHeader();
  rows->hide();
  rows->setSectionResizeMode(QHeaderView::Fixed);
  // Each row's height is the font's height plus 6 pixels of padding, set once for every row.
  rows->setDefaultSectionSize(LogView->fontMetrics().height() + 6);
  QHeaderView* columns = LogView->horizontalHeader();
  columns->setSectionResizeMode(QHeaderView::Interactive);
  columns->setHighlightSections(false);
  SetColumnWidths();
  // The verdict column takes the table's spare width; what is stored for it is that column's
  // floor.
  resultWidth_ = new SpareWidthColumn(LogView, RollLogModel::kVerdictColumn);

  LogPopupMenu = Named(new QMenu(this), "LogPopupMenu");
  CopyMenuItem = Named(LogPopupMenu->addAction(Text(texts_, text::kRollLogCopy)), "CopyMenuItem");
  connect(CopyMenuItem, &QAction::triggered, this, &TLogForm::CopyButtonClick);
  // The menu is opened by LogViewContextMenu at the click point, mapped from the viewport to
  // global coordinates.
  LogView->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(LogView, &QWidget::customContextMenuRequested, this, &TLogForm::LogViewContextMenu);
  layout()->addWidget(LogView);
}

// Widths from the texts the columns hold, measured once rather than per row.
void TLogForm::SetColumnWidths() {
  const QFontMetrics metrics = LogView->fontMetrics();
  QFont bold = LogView->font();
  bold.setBold(true);
  const QFontMetrics boldMetrics(bold);
  const QStringList titles = RollLogColumnTitles(texts_);
  // A column gets its text width plus 16, or its title width plus 24 if that is wider: text of 60
  // px and a title of 50 px give max(76, 74) = 76.
  auto fit = [&](RecordField field, int textWidth) {
    const int column = ColumnOf(field);
    const int titleWidth = metrics.horizontalAdvance(titles.value(column)) + 24;
    LogView->setColumnWidth(column, std::max(textWidth + 16, titleWidth));
  };
  fit(RecordField::Time, metrics.horizontalAdvance(QStringLiteral("00:00:00")));
  fit(RecordField::Who, metrics.averageCharWidth() * 12);
  int toolWidth = 0;
  // The tool column fits the widest caption among all the entries of kTools.
  for (const ToolInfo& info : kTools)
    toolWidth = std::max(toolWidth, metrics.horizontalAdvance(Text(texts_, info.captionText)));
  fit(RecordField::Tool, toolWidth);
  fit(RecordField::Inputs, metrics.averageCharWidth() * 40);
  fit(RecordField::Roll, metrics.horizontalAdvance(QStringLiteral("6, 6, 6")));
  fit(RecordField::Verdict, boldMetrics.averageCharWidth() * 22);
  fit(RecordField::Calculation, metrics.averageCharWidth() * 24);
}

// The widths in the order of the record's fields; the Who column's only while it shows.
QString TLogForm::ColumnWidthsText() const {
  // Each field's slot holds its column's width, except that the verdict slot holds the floor, not
  // the current width that includes spare space, and a hidden Who column is stored as
  // kNoStoredWidth.
  ColumnWidths widths{};
  for (std::size_t i = 0; i < widths.size(); ++i)
    widths[i] = LogView->columnWidth(ColumnOf(static_cast<RecordField>(i)));
  widths[static_cast<std::size_t>(RecordField::Verdict)] = resultWidth_->Floor();
  if (LogView->isColumnHidden(ColumnOf(RecordField::Who)))
    widths[static_cast<std::size_t>(RecordField::Who)] = kNoStoredWidth;
  return QString::fromStdString(tavu::ColumnWidthsText(widths));
}

// Text that does not parse leaves every width as it was. Entries holding kNoStoredWidth are
// skipped, so those columns keep their measured widths, and the verdict entry sets only the floor.
void TLogForm::SetColumnWidthsText(const QString& text) {
  const std::optional<ColumnWidths> widths = ParseColumnWidths(text.toStdString());
  if (!widths) return;
  for (std::size_t i = 0; i < widths->size(); ++i) {
    const auto field = static_cast<RecordField>(i);
    if (field != RecordField::Verdict && (*widths)[i] != kNoStoredWidth)
      LogView->setColumnWidth(ColumnOf(field), (*widths)[i]);
  }
  resultWidth_->SetFloor((*widths)[static_cast<std::size_t>(RecordField::Verdict)]);
}

void TLogForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous show events, which come from the window system, neither turn following back on nor
  // scroll.
  if (!event->spontaneous()) FormShow();
}

// A closed window's table follows nothing, so that adding a row costs it nothing.
void TLogForm::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // As with showing, a spontaneous hide does not stop following.
  if (!event->spontaneous()) shown_->SetFollowing(false);
}

void TLogForm::FormShow() {
  // Turns following back on, then scrolls to the newest row.
  shown_->SetFollowing(true);
  LogView->scrollToBottom();
}

// The Who column shows while the log holds a row from a shared table.
void TLogForm::UpdateWhoColumn() {
  // A full scan of the log, used only on a reset and when the log becomes empty, because its cost
  // grows with the log.
  const RollLog& log = model_->Log();
  const bool any =
      std::any_of(log.begin(), log.end(), [](const RollRecord& row) { return !row.who.empty(); });
  LogView->setColumnHidden(ColumnOf(RecordField::Who), !any);
}

void TLogForm::WhoRowsAdded(const QModelIndex& /*parent*/, int first, int last) {
  const int column = ColumnOf(RecordField::Who);
  // A column already shown needs no check; a hidden one is shown as soon as any inserted row,
  // first to last, names someone.
  if (!LogView->isColumnHidden(column)) return;
  for (int row = first; row <= last; ++row) {
    if (!model_->Record(row).who.empty()) {
      LogView->setColumnHidden(column, false);
      return;
    }
  }
}

// Rows leave from the top one at a time while the log is full (no scan then), or all
// at once when it is cleared.
void TLogForm::WhoRowsRemoved() {
  // While rows remain, no scan is made, so the column stays shown until the log is emptied or
  // reset.
  if (model_->rowCount() == 0) UpdateWhoColumn();
}

// Scrolls once the burst of new rows is over: scrolling lays the table out.
void TLogForm::RowsAdded() {
  UpdateButtons();
  // A hidden window schedules nothing, and scrollPending_ merges a burst: 50 inserts in one pass
  // queue a single scroll.
  if (!isVisible() || scrollPending_) return;
  scrollPending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        scrollPending_ = false;
        LogView->scrollToBottom();
      },
      Qt::QueuedConnection);
}

void TLogForm::UpdateButtons() {
  // Copy depends on the rows the filter shows, while Save and Clear depend on the whole log,
  // because both of them act on model_->Log() regardless of the filter.
  const bool anyShown = shown_->rowCount() > 0;
  CopyButton->setEnabled(anyShown);
  CopyMenuItem->setEnabled(anyShown);
  SaveAsButton->setEnabled(!model_->Log().Empty());
  ClearButton->setEnabled(!model_->Log().Empty());
}

void TLogForm::FilterEditChange(const QString& text) {
  shown_->SetFilterText(text);
  UpdateButtons();
  // New filter text can shrink or grow the shown rows, so the buttons are refreshed and the view
  // returns to the newest row.
  LogView->scrollToBottom();
}

// With no selection, every filtered row is copied. Selected rows come back in the order they were
// selected, so they are mapped to log rows and sorted ascending: selecting view rows 5 then 2
// copies them in log order.
std::vector<std::size_t> TLogForm::RowsToCopy() const {
  std::vector<std::size_t> rows;
  const QModelIndexList selected = LogView->selectionModel()->selectedRows();
  if (selected.isEmpty()) {
    for (int row = 0; row < shown_->rowCount(); ++row)
      rows.push_back(static_cast<std::size_t>(shown_->LogRow(row)));
    return rows;
  }
  for (const QModelIndex& index : selected)
    rows.push_back(static_cast<std::size_t>(shown_->LogRow(index.row())));
  std::sort(rows.begin(), rows.end());
  return rows;
}

void TLogForm::CopyButtonClick() {
  QGuiApplication::clipboard()->setText(QString::fromStdString(CopyText(model_->Log(), RowsToCopy())));
}

void TLogForm::LogViewContextMenu(const QPoint& position) {
  LogPopupMenu->popup(LogView->viewport()->mapToGlobal(position));
}

void TLogForm::ClearButtonClick() {
  const std::string question =
      FormatText(texts_.Text(text::kRollLogClearQuestion), {static_cast<std::int64_t>(model_->Log().Size())});
  const auto answer = QMessageBox::question(this, TitleText(), QString::fromStdString(question),
                                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
  if (answer == QMessageBox::Yes) model_->ClearLog();
}

void TLogForm::SaveAsButtonClick() { SaveLogToChosenFile(); }

bool TLogForm::SaveLogToChosenFile() {
  const QString csvType = Text(texts_, text::kRollLogCsvFilter);
  const QString plainType = Text(texts_, text::kRollLogPlainFilter);
  QString chosenType = csvType;
  const QString start = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                            .filePath(Text(texts_, text::kRollLogFileName));
  QString path = QFileDialog::getSaveFileName(this, Text(texts_, text::kRollLogSaveTitle), start,
                                              csvType + QStringLiteral(";;") + plainType, &chosenType);
  // A cancelled dialog returns an empty path, and nothing is saved.
  if (path.isEmpty()) return false;
  // A name typed with its own suffix decides; otherwise the chosen file type does.
  if (!HasLogFileSuffix(path))
    path += chosenType == plainType ? QStringLiteral(".txt") : QStringLiteral(".csv");
  return SaveLogAs(path);
}

bool TLogForm::SaveLogAs(const QString& path) {
  // The format is chosen by the path's suffix alone, which SaveLogToChosenFile has already
  // settled.
  const bool plain = IsPlainTextFile(path);
  const std::string bytes =
      plain ? PlainText(model_->Log(), PlainTextTitles(texts_))
            : WriteRollCsv(model_->Log(), SavedCsvLabels(texts_), CsvCells::SpreadsheetSafe);
  QSaveFile file(path);
  // Text mode turns line endings into the platform's own for plain text; CSV is written as raw
  // bytes.
  const QIODevice::OpenMode mode = plain ? QIODevice::WriteOnly | QIODevice::Text : QIODevice::WriteOnly;
  // QSaveFile replaces the target only on commit, so a failure at open, write or commit leaves any
  // existing file as it was and leads to the message below.
  if (file.open(mode) &&
      file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) &&
      file.commit())
    return true;
  const std::string message =
      FormatText(texts_.Text(text::kRollLogSaveError),
                 {QDir::toNativeSeparators(path).toStdString(), file.errorString().toStdString()});
  QMessageBox::critical(this, TitleText(), ShownPlain(QString::fromStdString(message)));
  return false;
}

}  // namespace tavu

namespace tavu {}  // namespace tavu

namespace tavu {

// The label is created lazily, on the first non-empty message, so an empty message before that
// point creates nothing; after that point, an empty message hides the label.
void TLogForm::SetFileMessage(const QString& message) {
  if (FileMessageLabel == nullptr) {
    if (message.isEmpty()) return;
    FileMessageLabel = Named(new QLabel(this), "FileMessageLabel");
    // Paths and the system's words are shown as they are, never as markup.
    FileMessageLabel->setTextFormat(Qt::PlainText);
    FileMessageLabel->setWordWrap(true);
    FileMessageLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FileMessageLabel->setStyleSheet(QStringLiteral(
        "QLabel { background: #fff4cc; color: #000000; border: 1px solid #c89b00; padding: 4px; }"));
    layout()->addWidget(FileMessageLabel);
  }
  FileMessageLabel->setText(NeutralisedText(message));
  FileMessageLabel->setVisible(!message.isEmpty());
}

}  // namespace tavu
