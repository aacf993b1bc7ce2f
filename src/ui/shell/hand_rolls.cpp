#include "ui/shell/hand_rolls.h"

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QPointer>

#include "core/engine/hand_dice.h"
#include "core/engine/typed_faces_text.h"
#include "core/text_ids.h"
#include "textlib/text_source.h"
#include "ui/shell/session.h"
#include "ui/shell/shortcut_table.h"
#include "ui/widgets/faces_field.h"

namespace tavu {
namespace {

// The window's faces field, made on its first roll by hand; the main row's digits type
// into it as into the roll log.
FacesField* FieldOf(QWidget* window) {
  auto* field = window->findChild<FacesField*>(QString(), Qt::FindDirectChildrenOnly);
  if (field != nullptr) return field;
  field = new FacesField(window);
  LetPlainTypingThrough(field->Edit());
  return field;
}

// Puts a source in the pool's place for one roll, and the one before back however the
// roll ends.
class SourceInPlace {
 public:
  SourceInPlace(DiceTally& tally, DiceSource* source) : tally_(tally), previous_(tally.Inner()) {
    tally.SetInner(source);
  }
  ~SourceInPlace() { tally_.SetInner(previous_); }
  SourceInPlace(const SourceInPlace&) = delete;
  SourceInPlace& operator=(const SourceInPlace&) = delete;

 private:
  DiceTally& tally_;
  DiceSource* previous_;
};

}  // namespace

void HandRolls::SetOn(bool on) {
  if (on == on_) return;
  on_ = on;
  emit Changed(on);
}

void HandRolls::Run(QWidget* window, const std::function<void()>& roll) {
  if (!on_) {
    roll();
    return;
  }
  if (rolling_) return;
  const QPointer<QWidget> focus = QApplication::focusWidget();
  HandDice hand([this, window](std::int32_t dice) { return Ask(window, dice); });
  rolling_ = true;
  try {
    const SourceInPlace inPlace(session_.Tally(), &hand);
    roll();
  } catch (const HandRollCancelled&) {
    // The roll ends where it stands: what it showed and logged before stays.
  }
  rolling_ = false;
  if (FacesField* field = window->findChild<FacesField*>(QString(), Qt::FindDirectChildrenOnly))
    field->hide();
  if (focus != nullptr && focus->isVisible()) focus->setFocus();
}

// Waits, with the program going on, until the player has typed faces the roll can take
// or cancelled; a window that goes cancels, and so does the program's end.
std::optional<std::vector<std::int32_t>> HandRolls::Ask(QWidget* window, std::int32_t dice) {
  if (!window->isVisible()) return std::nullopt;
  FacesField* field = FieldOf(window);
  const TextSource& texts = session_.Texts();
  std::optional<std::vector<std::int32_t>> answer;
  QEventLoop loop;
  QObject::connect(field, &FacesField::Entered, &loop, [&](const QString& typed) {
    TypedFaces read = ReadTypedFaces(typed.toStdString(), dice);
    if (read.problem != TypedProblem::None) {
      field->Refuse(QString::fromStdString(TypedProblemText(texts, read, dice)));
      return;
    }
    answer = std::move(read.faces);
    loop.quit();
  });
  QObject::connect(field, &FacesField::Cancelled, &loop, &QEventLoop::quit);
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, &loop, &QEventLoop::quit);
  field->Ask(QString::fromStdString(TypedFacesPrompt(texts, dice)),
             QString::fromStdString(texts.Text(text::kByHandHint)));
  loop.exec();
  return answer;
}

}  // namespace tavu
