// The shared table's module: its one entry point makes the seat, the hosted broker and
// the Table window for a session.
#include <QtGlobal>
#include <memory>

#include "ui/shell/session.h"
#include "ui/shell/table_feature.h"
#include "ui/table/table_form.h"
#include "ui/table/table_host.h"
#include "ui/table/table_seat.h"

namespace tavu {
namespace {

class LoadedTable final : public TableFeature {
 public:
  LoadedTable(Session& session, const QString& settingsFile)
      : host_(std::make_unique<TableHost>(session.Texts())),
        seat_(std::make_unique<TableSeat>(session, settingsFile)),
        form_(std::make_unique<TTableForm>(session, *seat_, *host_)) {}

  // The window and the seat go before the hosted broker, as the seat adds rows to the
  // log while it is there.
  ~LoadedTable() override {
    form_.reset();
    seat_.reset();
  }
  LoadedTable(const LoadedTable&) = delete;
  LoadedTable& operator=(const LoadedTable&) = delete;

  void ShowWindow() override {
    // A minimised window stays so through show() and raise(): it is restored first.
    if (form_->isMinimized()) form_->setWindowState(form_->windowState() & ~Qt::WindowMinimized);
    form_->show();
    form_->raise();
    form_->activateWindow();
  }

  void JoinAtStart() override { form_->JoinAtStart(); }

 private:
  std::unique_ptr<TableHost> host_;
  std::unique_ptr<TableSeat> seat_;
  std::unique_ptr<TTableForm> form_;
};

}  // namespace
}  // namespace tavu

extern "C" Q_DECL_EXPORT tavu::TableFeature* tavu_table_feature_1(tavu::Session& session,
                                                                  const QString& settingsFile) {
  return new tavu::LoadedTable(session, settingsFile);
}
