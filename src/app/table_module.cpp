/*
 * Loads the shared table's plugin library on demand and passes requests to the feature object that
 * the library's entry function makes. ShowWindow and JoinAtStart both go through Load. Load
 * succeeds at most once and keeps the first failure's reason in problem_, so later calls neither
 * retry nor load twice. A failure becomes a warning box when the window is asked for, or an
 * Offline table mark at start, both worded by FailureText.
 */
#include "app/table_module.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QMessageBox>
#include <QSettings>
#include <utility>

#include "core/text_ids.h"
#include "textlib/text_format.h"
#include "textlib/text_source.h"
#include "ui/shell/session.h"
#include "ui/shell/settings_store.h"
#include "ui/shell/table_feature.h"
#include "ui/shell/table_link.h"
#include "ui/shell/texts.h"

namespace tavu {

TableModule::TableModule(Session& session, QString modulePath, QString settingsFile)
    : session_(session), path_(std::move(modulePath)), settingsFile_(std::move(settingsFile)) {}

TableModule::~TableModule() = default;

bool TableModule::Load() {
  if (feature_) return true;
  // A failed load is never retried: the kept reason answers every later call with the same
  // failure.
  if (!problem_.isEmpty()) return false;
  if (!QFileInfo(path_).isFile()) {
    problem_ = QStringLiteral("%1 is missing").arg(path_);
    return false;
  }
  library_ = std::make_unique<QLibrary>(path_);
  if (!library_->load()) {
    problem_ = library_->errorString();
    return false;
  }
  const auto entry = reinterpret_cast<TableFeatureEntry>(library_->resolve(kTableFeatureEntry));
  if (entry == nullptr) {
    problem_ = library_->errorString();
    return false;
  }
  // feature_ owns the object the entry function returns; the session and the settings file path
  // are passed on to it.
  feature_.reset(entry(session_, settingsFile_));
  return true;
}

QString TableModule::FailureText() const {
  return QString::fromStdString(
      FormatText(session_.Texts().Text(text::kTableModuleFailed), {problem_.toStdString()}));
}

void TableModule::ShowWindow() {
  if (Load()) {
    feature_->ShowWindow();
    return;
  }
  // Our own words with the loader's reason, which is outside text: plain text only.
  QMessageBox box(QMessageBox::Warning, CaptionOf(session_.Text(text::kTableCaption)), FailureText());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void TableModule::JoinAtStart() {
  // A stored zero means no join, and the module then stays unloaded.
  if (ReadSetting(*OpenSettingsStore(), Setting::TableJoinAtStart) == 0) return;
  if (Load())
    feature_->JoinAtStart();
  else
    session_.Table().SetMark(TableLink::Mark::Offline, FailureText());
}

QString DefaultTableModulePath() {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/tavu_table.so");
}

}  // namespace tavu
