// The characters window: one page per open character-sheet file, opened by its Open
// button, by files dropped on it or named at start, reread when the file is saved and
// kept, marked missing, when the file goes. Its entries go to the tool windows.
#pragma once

#include <QStringList>
#include <QWidget>

#include "ui/characters/character_entry.h"

class QLabel;
class QPushButton;
class QTabWidget;

namespace tavu {

class CharacterPage;
class CharacterWatch;
class Session;
class ToolFeed;

class TCharactersForm : public QWidget {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TCharactersForm)

 public:
  // More open at once is surely a mistake (a whole folder dropped, a damaged setting).
  static constexpr int kMaxOpenCharacters = 32;

  explicit TCharactersForm(Session& session, QWidget* parent = nullptr);

  // Opens each file as a page (an open one is read again) and, unless told otherwise,
  // shows the window with the last one's page; what failed is told in the message line.
  void OpenFiles(const QStringList& paths, bool show = true);
  // The files of the pages, in their order.
  QStringList OpenPaths() const;
  // Shows the window, giving it a first place when it has none, or brings it forward.
  void ShowWindow();
  // The message line's text, as shown.
  QString Message() const;

 public slots:
  void OpenButtonClick();

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QString Text(int number) const;
  void TakeFirstPlace();
  int PageOf(const QString& path) const;
  CharacterPage* Page(int index) const;
  // Reads one file; false, with the message said, when it gave no character.
  bool OpenFile(const QString& path, QStringList& messages);
  void Reload(const QString& path);
  void SetPage(int index, CharacterPage* page, const QString& path);
  void MarkMissing(int index, bool missing);
  QString TabTitle(int index) const;
  void TitleTabs();
  void CloseTab(int index);
  void PutEntry(const CharacterPage* page, const CharacterEntry& entry, EntryAction action);
  void Say(const QStringList& messages);
  void UpdateEmpty();

  Session& session_;
  ToolFeed* feed_;
  CharacterWatch* watch_;
  QPushButton* OpenButton = nullptr;
  QLabel* CharactersMessageLabel = nullptr;
  QLabel* CharactersEmptyLabel = nullptr;
  QTabWidget* CharacterTabs = nullptr;
};

}  // namespace tavu
