// The shared table's module, loaded on first use: when the Table window opens or the
// settings ask to join at start. Until then none of its libraries (the broker client,
// TLS, the keychain) is in the process. A missing or damaged module is told, and the
// rest of Tavu goes on.
#pragma once

#include <QString>
#include <memory>

class QLibrary;

namespace tavu {

class Session;
class TableFeature;

class TableModule {
 public:
  TableModule(Session& session, QString modulePath, QString settingsFile);
  ~TableModule();
  TableModule(const TableModule&) = delete;
  TableModule& operator=(const TableModule&) = delete;

  // Shows the Table window, loading the module first; a message box tells a failure.
  void ShowWindow();
  // Joins when the settings ask for it, loading the module only then; a failure shows
  // on the toolbar's table mark.
  void JoinAtStart();

  bool Loaded() const { return feature_ != nullptr; }
  // Why the module could not be used; empty while it can.
  QString Problem() const { return problem_; }

 private:
  // Loads the module and makes the feature once; false, with the problem, when it failed.
  bool Load();
  QString FailureText() const;

  Session& session_;
  QString path_;
  QString settingsFile_;
  // Never unloaded: objects of its classes may still be deleted on a later turn of the
  // event loop, and the library's exit costs nothing at the program's end.
  std::unique_ptr<QLibrary> library_;
  std::unique_ptr<TableFeature> feature_;
  QString problem_;
};

// Where the program's own module lies: beside the program.
QString DefaultTableModulePath();

}  // namespace tavu
