#include "ui/shell/hand_mark.h"

#include "core/text_ids.h"
#include "ui/shell/session.h"

namespace tavu {

// Set apart as the inputs' own parts are, so that rows stay readable by every version.
RollRecordTexts MarkedByHand(const Session& session, RollRecordTexts texts) {
  const QString mark = session.Text(text::kByHandMark);
  texts.inputs = texts.inputs.isEmpty() ? mark : texts.inputs + QStringLiteral("; ") + mark;
  texts.byHand = true;
  return texts;
}

}  // namespace tavu
