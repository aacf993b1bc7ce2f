/*
 * Keeps the session's text library and dice pool. The constructor records whether a library was
 * given, always leaves one in place, and seeds the pool.
 */
#include "ui/shell/session.h"

#include "textlib/text_library.h"
#include "ui/shell/texts.h"
#include "ui/widgets/accessible_controls.h"
#include "ui/widgets/colour_qt.h"

namespace tavu {

Session::Session(std::unique_ptr<TextLibrary> library, std::uint32_t diceSeed)
    : library_(std::move(library)), loaded_(library_ != nullptr) {
  // When no library is given, one is built from no bytes, and loaded_ still reports false.
  if (library_ == nullptr) library_ = TextLibrary::FromBytes({});
  pool_.Seed(diceSeed);
  // Screen readers hear the skill sliders' skill, the spin edits' numbers and the windows' roles.
  InstallAccessibleInterfaces();
}

Session::~Session() = default;

const TextSource& Session::Texts() const { return *library_; }

// Library texts are std::strings and are read as UTF-8.
QString Session::Text(int number) const { return QString::fromStdString(library_->Text(number)); }

QString Session::Caption(int number) const { return CaptionOf(Text(number)); }

void Session::PaintResult(QWidget* widget, ResultCategory category) const {
  // The colour is looked up in the current settings on every call, so a changed colour shows at
  // the next paint.
  SetTextColour(widget, ToQColor(ColourOf(colours_, category)));
}

}  // namespace tavu
