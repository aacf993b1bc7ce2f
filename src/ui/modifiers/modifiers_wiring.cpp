/*
 * Sets up the Modifiers window against the settings store. The lasting modifiers in force are read
 * onto the session's board, and the ready list is read onto the form, or the default list is used
 * when no ready setting exists; every refused stored line is counted and reported in the form's
 * status. After loading, the board's Changed signal drives a LastingWriter and the form's
 * ReadyListChanged signal writes the ready list, and the board's showWindow hook opens the form.
 * RemoveModifiersWindow clears that hook, because the hook holds the form's pointer.
 */
#include "ui/modifiers/modifiers_wiring.h"

#include <QSettings>
#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "core/modifiers/modifier_forms.h"
#include "core/modifiers/ready_list.h"
#include "core/text_ids.h"
#include "textlib/text_format.h"
#include "textlib/text_source.h"
#include "ui/modifiers/modifiers_form.h"
#include "ui/shell/first_place.h"
#include "ui/shell/session.h"
#include "ui/shell/settings_store.h"

namespace tavu {
namespace {

// Keeps the Lasting modifiers in board order; Once modifiers are never stored.
std::vector<Modifier> LastingOf(const ModifierList& list) {
  std::vector<Modifier> lasting;
  std::copy_if(list.Items().begin(), list.Items().end(), std::back_inserter(lasting),
               [](const Modifier& modifier) { return modifier.span == ModifierSpan::Lasting; });
  return lasting;
}

// A stored form read with the lines refused counted; an absent value reads as none.
ReadModifiers ReadStored(QSettings& store, Setting setting, std::size_t& refused) {
  const QString stored = ReadTextSetting(store, setting, QString());
  ReadModifiers read = ReadModifierForm(stored.toStdString());
  // A form that is too large counts as one more refusal, added to the lines refused.
  refused += read.refused + (read.tooLarge ? 1 : 0);
  return read;
}

// Writes the lasting modifiers when they differ from those last read or written, so
// that a value read with refusals stays as it was until the user changes the list.
class LastingWriter : public QObject {
 public:
  LastingWriter(Session& session, std::vector<Modifier> stored, QObject* parent)
      : QObject(parent), session_(session), stored_(std::move(stored)) {}
  void Write() {
    std::vector<Modifier> lasting = LastingOf(session_.Modifiers().List());
    // The comparison is element by element in order, so a reordering counts as a change and is
    // written.
    if (lasting == stored_) return;
    const std::unique_ptr<QSettings> store = OpenSettingsStore();
    WriteTextSetting(*store, Setting::ModifiersInForce, QString::fromStdString(WriteModifierForm(lasting)));
    stored_ = std::move(lasting);
  }

 private:
  Session& session_;
  std::vector<Modifier> stored_;
};

}  // namespace

void InstallModifiersWindow(Session& session, TModifiersForm* form) {
  std::size_t refused = 0;
  {
    const std::unique_ptr<QSettings> store = OpenSettingsStore();
    const ReadModifiers inForce = ReadStored(*store, Setting::ModifiersInForce, refused);
    session.Modifiers().Replace(inForce.modifiers);
    // Existence is checked apart from the value, so that a stored empty ready list stays empty and
    // only an absent one gets the default list.
    const bool readyStored = SettingStored(*store, Setting::ModifiersReady);
    const ReadModifiers ready = ReadStored(*store, Setting::ModifiersReady, refused);
    form->SetReadyList(readyStored ? ready.modifiers : DefaultReadyList(session.Texts()));
  }
  if (refused > 0)
    form->ShowStatus(QString::fromStdString(
        FormatText(session.Texts().Text(text::kModifiersRefused), {static_cast<std::int64_t>(refused)})));
  // The writer starts from the lasting modifiers just loaded, so a change that leaves them as read
  // writes nothing; as a child of the form, it is destroyed along with the form.
  auto* writer = new LastingWriter(session, LastingOf(session.Modifiers().List()), form);
  QObject::connect(&session.Modifiers(), &ModifierBoard::Changed, writer, &LastingWriter::Write);
  QObject::connect(form, &TModifiersForm::ReadyListChanged, form, [form] {
    const std::unique_ptr<QSettings> store = OpenSettingsStore();
    WriteTextSetting(*store, Setting::ModifiersReady,
                     QString::fromStdString(WriteModifierForm(form->ReadyList())));
  });
  // The hook captures the session by reference and the form's pointer, which is why
  // RemoveModifiersWindow must clear it before the form is destroyed.
  session.Modifiers().showWindow = [&session, form] {
    TakeFirstPlace(session, form);
    form->show();
    form->raise();
    form->activateWindow();
  };
}

void RemoveModifiersWindow(Session& session) { session.Modifiers().showWindow = nullptr; }

}  // namespace tavu
