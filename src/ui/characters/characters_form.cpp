/*
 * Tool window holding up to kMaxOpenCharacters character pages in tabs. Files come from the open
 * dialog, a drop or OpenFiles; each is read and its page put at the tab already holding that
 * absolute path or at a new one, with the path kept as tab data (the key PageOf searches), a
 * size-and-time stamp set on the page, and the path handed to CharacterWatch. The watch's reports
 * go to Reload, which rereads or marks the page missing. A page's EntryActed runs through PutEntry
 * into the ToolFeed, and every outcome ends as text in the message label.
 */
#include "ui/characters/characters_form.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "core/characters/character_messages.h"
#include "core/characters/character_reader.h"
#include "core/characters/weapon_damage.h"
#include "core/text_ids.h"
#include "textlib/text_format.h"
#include "ui/characters/character_page.h"
#include "ui/characters/character_watch.h"
#include "ui/characters/tool_feed.h"
#include "ui/shell/first_place.h"
#include "ui/shell/session.h"
#include "ui/shell/shortcut_table.h"
#include "ui/shell/texts.h"
#include "ui/widgets/described.h"
#include "ui/widgets/light_palette.h"
#include "ui/widgets/named.h"
#include "ui/widgets/plain_text.h"

namespace tavu {
namespace {

// Dynamic property of a page holding the stamp of its file as last read; empty while the file is
// missing.
constexpr const char* kStampProperty = "tavuFileStamp";

// What a reread compares: a folder's change need not be this file's.
QString StampOf(const QString& path) {
  // Size and modification time in milliseconds, e.g. "1532/" followed by the time for a 1532-byte
  // file; an empty string means the file does not exist, which Reload takes as vanished.
  const QFileInfo info(path);
  if (!info.exists()) return {};
  return QString::number(info.size()) + QLatin1Char('/') +
         QString::number(info.lastModified().toMSecsSinceEpoch());
}

std::string FileName(const QString& path) { return QFileInfo(path).fileName().toStdString(); }

// On Windows the wide string keeps the path's characters; elsewhere QFile::encodeName gives the
// bytes the local file system expects.
std::filesystem::path FilePath(const QString& path) {
#ifdef Q_OS_WIN
  return std::filesystem::path(path.toStdWString());
#else
  return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// The message line's area keeps one height, whatever it says, so that the page below
// never moves under the pointer between two clicks; a longer message scrolls in it.
QScrollArea* MessageArea(QLabel* message) {
  constexpr int kLines = 3;
  auto* area = new QScrollArea(message->parentWidget());
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setFocusPolicy(Qt::NoFocus);
  area->viewport()->setAutoFillBackground(false);
  area->setWidget(message);
  message->setAutoFillBackground(false);  // the window's own background, as before
  area->setFixedHeight(kLines * message->fontMetrics().lineSpacing() + 2 * message->margin());
  return area;
}

QStringList LocalFiles(const QMimeData* data) {
  QStringList paths;
  // A null or URL-less drag gives nothing; remote URLs are left out.
  if (data == nullptr || !data->hasUrls()) return paths;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) paths << url.toLocalFile();
  return paths;
}

}  // namespace

TCharactersForm::TCharactersForm(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Tool),
      session_(session),
      feed_(new ToolFeed(session, this)),
      watch_(new CharacterWatch(this)) {
  setObjectName(QStringLiteral("CharactersForm"));
  UseLightPalette(this);
  setWindowTitle(CaptionOf(Text(text::kCharactersMenu)));
  setAcceptDrops(true);
  LetPlainTypingThroughWindow(this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(6);
  auto* top = new QHBoxLayout;
  OpenButton = Named(new QPushButton(Text(text::kCharactersOpen), this), "OpenButton");
  OpenButton->setCursor(Qt::PointingHandCursor);
  OpenButton->setAutoDefault(false);
  Describe(OpenButton, Text(text::kCharactersOpen), Text(text::kCharactersOpenHint));
  connect(OpenButton, &QPushButton::clicked, this, &TCharactersForm::OpenButtonClick);
  CharactersMessageLabel = Named(new QLabel(this), "CharactersMessageLabel");
  CharactersMessageLabel->setTextFormat(Qt::PlainText);
  CharactersMessageLabel->setWordWrap(true);
  CharactersMessageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  CharactersMessageLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Ignored horizontal size lets a long message wrap inside the area instead of widening the
  // window.
  CharactersMessageLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  Describe(CharactersMessageLabel, Text(text::kCharactersMessagesName));
  top->addWidget(OpenButton, 0, Qt::AlignTop);
  top->addWidget(MessageArea(CharactersMessageLabel), 1);
  layout->addLayout(top);

  CharacterTabs = Named(new QTabWidget(this), "CharacterTabs");
  CharacterTabs->setTabsClosable(true);
  CharacterTabs->setDocumentMode(true);
  CharacterTabs->tabBar()->setElideMode(Qt::ElideRight);
  Describe(CharacterTabs, Text(text::kCharacterPagesName));
  connect(CharacterTabs, &QTabWidget::tabCloseRequested, this, &TCharactersForm::CloseTab);
  CharactersEmptyLabel = Named(new QLabel(Text(text::kCharactersEmpty), this), "CharactersEmptyLabel");
  CharactersEmptyLabel->setAlignment(Qt::AlignCenter);
  CharactersEmptyLabel->setWordWrap(true);
  layout->addWidget(CharacterTabs, 1);
  // The tabs and the empty-state label share one place; UpdateEmpty shows exactly one of them.
  layout->addWidget(CharactersEmptyLabel, 1);

  connect(watch_, &CharacterWatch::Changed, this, &TCharactersForm::Reload);
  setMinimumSize(420, 320);
  resize(640, 600);
  UpdateEmpty();
}

QString TCharactersForm::Text(int number) const { return session_.Text(number); }

QString TCharactersForm::Message() const { return CharactersMessageLabel->text(); }

void TCharactersForm::ShowWindow() {
  // Qt sets WA_Moved on any move, including the one TakeFirstPlace makes, so the first place is
  // taken once and later shows keep where the window was left.
  if (!testAttribute(Qt::WA_Moved)) TakeFirstPlace();
  show();
  raise();
  activateWindow();
}

// Below the toolbar at the right edge of its screen, clear of the tools that cascade
// from the toolbar's left; in the middle of the screen when there is no room there.
void TCharactersForm::TakeFirstPlace() {
  // The toolbar is found as the window of the first tool's button; without it or its screen the
  // window is centred instead.
  const QAbstractButton* button = session_.Tools().Of(kTools.front().tool).button;
  const QWidget* toolbar = button != nullptr ? button->window() : nullptr;
  const QScreen* screen = toolbar != nullptr ? toolbar->screen() : nullptr;
  if (screen == nullptr) {
    CentreOnToolbarScreen(session_, this);
    return;
  }
  const QRect area = screen->availableGeometry();
  // Before the first show the frame size is empty, so it is estimated from the style's frame width
  // on each side and its title-bar height.
  QSize frame = frameGeometry().size() - size();
  if (frame.isEmpty()) {
    const int edge = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    frame = QSize(2 * edge, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + 2 * edge);
  }
  // E.g. on a 1920x1080 area at the origin, toolbar ending at y=40, frame 16x30: top 41, height
  // min(600, 1080-41-30) = 600, width 640, left 1920-640-16 = 1264. If the room left is under the
  // 420x320 minimum, the window is centred instead.
  const int top = std::max(area.top(), toolbar->geometry().bottom() + 1);
  const int height = std::min(this->height(), area.bottom() + 1 - top - frame.height());
  const int width = std::min(this->width(), area.width() - frame.width());
  if (height < minimumHeight() || width < minimumWidth()) {
    CentreOnToolbarScreen(session_, this);
    return;
  }
  resize(width, height);
  move(area.right() + 1 - width - frame.width(), top);
}

void TCharactersForm::OpenButtonClick() {
  const QStringList paths = QFileDialog::getOpenFileNames(this, Text(text::kCharactersOpenTitle), QString(),
                                                          Text(text::kCharactersOpenFilter));
  // A cancelled dialog gives no paths and nothing happens.
  if (!paths.isEmpty()) OpenFiles(paths);
}

void TCharactersForm::OpenFiles(const QStringList& paths, bool show) {
  QStringList messages;
  int shown = -1;
  for (const QString& given : paths) {
    // Paths are made absolute so one file given two ways maps to one tab.
    const QString path = QFileInfo(given).absoluteFilePath();
    // The limit applies only to files not yet open; an open one can always be refreshed.
    if (PageOf(path) < 0 && CharacterTabs->count() >= kMaxOpenCharacters) {
      messages << QString::fromStdString(FormatText(Text(text::kCharactersTooMany).toStdString(),
                                                    {std::int64_t{kMaxOpenCharacters}, FileName(path)}));
      continue;
    }
    const int open = PageOf(path);
    // An open file with an unchanged stamp is only brought forward with a note; a changed one is
    // reread into its page. The last file opened or found open becomes the current tab.
    if (open >= 0 && StampOf(path) == Page(open)->property(kStampProperty).toString()) {
      messages << QString::fromStdString(FormatText(Text(text::kCharacterOpenAlready).toStdString(),
                                                    {Page(open)->DisplayName().toStdString()}));
      shown = open;
    } else if (OpenFile(path, messages)) {
      shown = PageOf(path);
    }
  }
  if (shown >= 0) CharacterTabs->setCurrentIndex(shown);
  // Say replaces the previous message, so an empty list clears it.
  Say(messages);
  if (show) ShowWindow();
}

bool TCharactersForm::OpenFile(const QString& path, QStringList& messages) {
  const characters::LoadResult result = characters::ReadCharacterFile(FilePath(path));
  // A failed read adds the problem message and leaves any page already open for the path
  // untouched.
  if (!result.character) {
    messages << QString::fromStdString(characters::ProblemMessage(session_.Texts(), result, FileName(path)));
    return false;
  }
  const std::string notes = characters::ReadingNotes(session_.Texts(), *result.character, FileName(path));
  if (!notes.empty()) messages << QString::fromStdString(notes);
  auto* page = new CharacterPage(session_.Texts(), *result.character);
  const int existing = PageOf(path);
  // A path already open has its page replaced at the same index; a new one is appended.
  SetPage(existing >= 0 ? existing : CharacterTabs->count(), page, path);
  watch_->Add(path);
  return true;
}

// A page replaced in place keeps its tab, the page shown and its skill filter.
void TCharactersForm::SetPage(int index, CharacterPage* page, const QString& path) {
  page->setProperty(kStampProperty, StampOf(path));
  connect(page, &CharacterPage::EntryActed, this,
          [this, page](const CharacterEntry& entry, EntryAction action) { PutEntry(page, entry, action); });
  // Inserting the new page before removing the old, now at index+1, keeps the tab count and order;
  // the old page is deleted later, and its filter text and current-tab state carry over.
  if (index < CharacterTabs->count()) {
    CharacterPage* old = Page(index);
    const bool current = CharacterTabs->currentIndex() == index;
    page->SetFilterText(old->FilterText());
    CharacterTabs->insertTab(index, page, QString());
    CharacterTabs->removeTab(index + 1);
    old->deleteLater();
    if (current) CharacterTabs->setCurrentIndex(index);
  } else {
    CharacterTabs->addTab(page, QString());
  }
  // For an appended page index equals the old count, which is the new tab's index.
  CharacterTabs->tabBar()->setTabData(index, path);
  CharacterTabs->setTabToolTip(index, PlainToolTip(QDir::toNativeSeparators(path)));
  TitleTabs();
  UpdateEmpty();
}

int TCharactersForm::PageOf(const QString& path) const {
  for (int i = 0; i < CharacterTabs->count(); ++i)
    if (CharacterTabs->tabBar()->tabData(i).toString() == path) return i;
  return -1;
}

// Tabs are added only by SetPage, so each widget is a CharacterPage.
CharacterPage* TCharactersForm::Page(int index) const {
  return static_cast<CharacterPage*>(CharacterTabs->widget(index));
}

QStringList TCharactersForm::OpenPaths() const {
  QStringList paths;
  for (int i = 0; i < CharacterTabs->count(); ++i) paths << CharacterTabs->tabBar()->tabData(i).toString();
  return paths;
}

// A file that failed to read again (a save half done, a damage) leaves its page as it was.
void TCharactersForm::Reload(const QString& path) {
  const int index = PageOf(path);
  // Reports for a closed tab are ignored.
  if (index < 0) return;
  const QString stamp = StampOf(path);
  // A vanished file is announced once: the stamp is cleared on the first report, so later reports
  // while it is gone pass silently, and the page stays as last read.
  if (stamp.isEmpty()) {
    if (!Page(index)->property(kStampProperty).toString().isEmpty()) {
      Page(index)->setProperty(kStampProperty, QString());
      MarkMissing(index, true);
      Say({QString::fromStdString(FormatText(Text(text::kCharacterFileGone).toStdString(),
                                             {Page(index)->DisplayName().toStdString(), FileName(path)}))});
    }
    return;
  }
  // An unchanged stamp means the folder event was for another file.
  if (stamp == Page(index)->property(kStampProperty).toString()) return;
  QStringList messages;
  // A failed reread leaves the old page and its stamp, so the next change tries again; on success
  // the new page has its missing mark cleared and the tabs retitled.
  if (OpenFile(path, messages)) {
    MarkMissing(index, false);
    messages.prepend(QString::fromStdString(FormatText(Text(text::kCharacterReloaded).toStdString(),
                                                       {Page(index)->DisplayName().toStdString()})));
  }
  Say(messages);
}

void TCharactersForm::MarkMissing(int index, bool missing) {
  Page(index)->SetMissing(missing);
  TitleTabs();
}

// A tab names its character, and its file too where another page's character has the
// same name (the whole path where the file names are alike as well).
QString TCharactersForm::TabTitle(int index) const {
  // E.g. two pages named Ann from a/ann and b/bob show their file names; if both files are named
  // ann, their native full paths are shown. A missing page wraps the title in the missing
  // template.
  const QString name = Page(index)->DisplayName();
  const QString path = CharacterTabs->tabBar()->tabData(index).toString();
  bool sameName = false;
  bool sameFile = false;
  for (int i = 0; i < CharacterTabs->count(); ++i) {
    if (i == index || Page(i)->DisplayName() != name) continue;
    sameName = true;
    sameFile = sameFile || QFileInfo(CharacterTabs->tabBar()->tabData(i).toString()).fileName() ==
                               QFileInfo(path).fileName();
  }
  QString title = name;
  if (sameName)
    title = QString::fromStdString(
        FormatText(Text(text::kCharacterTabWithFile).toStdString(),
                   {name.toStdString(),
                    (sameFile ? QDir::toNativeSeparators(path) : QFileInfo(path).fileName()).toStdString()}));
  if (!Page(index)->IsMissing()) return title;
  return QString::fromStdString(
      FormatText(Text(text::kCharacterMissingTab).toStdString(), {title.toStdString()}));
}

void TCharactersForm::TitleTabs() {
  // Every tab is retitled, since adding, closing or renaming one can change whether others need
  // their file shown.
  for (int i = 0; i < CharacterTabs->count(); ++i) CharacterTabs->setTabText(i, ShownAsTitle(TabTitle(i)));
}

void TCharactersForm::CloseTab(int index) {
  const QString path = CharacterTabs->tabBar()->tabData(index).toString();
  QWidget* page = CharacterTabs->widget(index);
  CharacterTabs->removeTab(index);
  page->deleteLater();
  // The watch is dropped only when no other tab holds the path.
  if (PageOf(path) < 0) watch_->Remove(path);
  TitleTabs();
  UpdateEmpty();
}

void TCharactersForm::PutEntry(const CharacterPage* page, const CharacterEntry& entry, EntryAction action) {
  const std::string character = page->DisplayName().toStdString();
  // source labels a value with the character's name through the source template; named first puts
  // the entry's name into a parry or block template.
  auto source = [&](const QString& name) {
    return QString::fromStdString(
        FormatText(Text(text::kCharacterSource).toStdString(), {character, name.toStdString()}));
  };
  auto named = [&](int templateText) {
    return source(
        QString::fromStdString(FormatText(Text(templateText).toStdString(), {entry.name.toStdString()})));
  };
  QStringList notes;
  if (action == EntryAction::Parry || action == EntryAction::Block) {
    const std::optional<int>& value =
        action == EntryAction::Parry ? entry.weapon.parryValue : entry.weapon.blockValue;
    // A weapon without the chosen defence value puts nothing, and the empty notes clear the
    // message.
    if (value)
      notes = feed_->PutDefence(
          *value, named(action == EntryAction::Parry ? text::kCharacterParryOf : text::kCharacterBlockOf));
    Say(notes);
    return;
  }
  if (action == EntryAction::Attack) {
    // The damage text is mapped to a dice line and an optional type. The approximation note ends
    // first, then the left-out note, then the feed's notes; the no-damage note comes only when
    // nothing mapped and nothing was reported left out. The level may be empty here and is passed
    // as it is.
    const characters::WeaponDamage damage = characters::MapWeaponDamage(entry.weapon.damage);
    std::optional<int> type;
    if (damage.type) type = static_cast<int>(*damage.type);
    notes = feed_->PutWeapon(entry.level, QString::fromStdString(damage.diceLine), type, source(entry.name));
    const std::string leftOut = characters::DamageLeftOutMessage(session_.Texts(), damage);
    if (!leftOut.empty()) notes.prepend(QString::fromStdString(leftOut));
    const std::string nearest = characters::DamageApproximatedMessage(session_.Texts(), damage);
    if (!nearest.empty()) notes.prepend(QString::fromStdString(nearest));
    if (damage.diceLine.empty() && leftOut.empty())
      notes << QString::fromStdString(
          FormatText(Text(text::kCharacterNoDamage).toStdString(), {entry.name.toStdString()}));
    Say(notes);
    return;
  }
  // The remaining actions need a level; without one only the no-value message is shown.
  if (!entry.level) {
    Say({QString::fromStdString(
        FormatText(Text(text::kCharacterNoValue).toStdString(), {entry.name.toStdString()}))});
    return;
  }
  switch (action) {
    case EntryAction::Check:
      notes = feed_->PutSkill(Tool::Check, 0, *entry.level, source(entry.name));
      break;
    case EntryAction::ContestLeft:
    case EntryAction::ContestRight:
      // The contest's left side is slot 0, the right slot 1.
      notes = feed_->PutSkill(Tool::Contest, action == EntryAction::ContestLeft ? 0 : 1, *entry.level,
                              source(entry.name));
      break;
    case EntryAction::Dodge:
      notes = feed_->PutDefence(*entry.level, source(entry.name));
      break;
    case EntryAction::DamageHT:
      notes = feed_->PutDamageHT(*entry.level, source(entry.name));
      break;
    default:
      break;
  }
  Say(notes);
}

void TCharactersForm::Say(const QStringList& messages) {
  CharactersMessageLabel->setText(NeutralisedText(messages.join(QLatin1Char('\n'))));
}

void TCharactersForm::UpdateEmpty() {
  const bool empty = CharacterTabs->count() == 0;
  CharacterTabs->setVisible(!empty);
  CharactersEmptyLabel->setVisible(empty);
}

void TCharactersForm::dragEnterEvent(QDragEnterEvent* event) {
  // Only drags carrying at least one local file are accepted, so other drops show as refused.
  if (!LocalFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TCharactersForm::dropEvent(QDropEvent* event) {
  const QStringList paths = LocalFiles(event->mimeData());
  if (paths.isEmpty()) return;
  event->acceptProposedAction();
  OpenFiles(paths);
}

}  // namespace tavu
