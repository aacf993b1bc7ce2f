/*
 * Puts the faces field into words for a roll of a given number of dice: the prompt that asks for
 * faces or a total, and the reason an entry was refused. Texts come from a TextSource by id. Any
 * numbers are filled in by FormatText in the order listed.
 */
#include "core/engine/typed_faces_text.h"

#include "core/text_ids.h"
#include "textlib/text_format.h"
#include "textlib/text_source.h"

namespace tavu {

std::string TypedFacesPrompt(const TextSource& texts, std::int32_t dice) {
  // For 5 dice the total prompt gets 5, 5 and 30: the count, the lowest and the highest total.
  if (TakesTotal(dice))
    return FormatText(texts.Text(text::kByHandTotal), {std::int64_t{dice}, std::int64_t{LowestTotal(dice)},
                                                       std::int64_t{HighestTotal(dice)}});
  // A single die has its own text, with no count.
  if (dice == 1) return texts.Text(text::kByHandOneFace);
  return FormatText(texts.Text(text::kByHandFaces), {std::int64_t{dice}});
}

std::string TypedProblemText(const TextSource& texts, const TypedFaces& read, std::int32_t dice) {
  switch (read.problem) {
    case TypedProblem::None:
      return {};
    case TypedProblem::Empty:
      return texts.Text(text::kByHandEmpty);
    case TypedProblem::NotDigits:
      return texts.Text(text::kByHandNotDigits);
    case TypedProblem::BadFace:
      return texts.Text(text::kByHandBadFace);
    case TypedProblem::TooFew:
      // Faces read come first, then dice: "35" for 3 dice gives 2 and 3.
      return FormatText(texts.Text(text::kByHandTooFew), {std::int64_t{read.counted}, std::int64_t{dice}});
    case TypedProblem::TooMany:
      return FormatText(texts.Text(text::kByHandTooMany), {std::int64_t{read.counted}, std::int64_t{dice}});
    case TypedProblem::BadTotal:
      return FormatText(
          texts.Text(text::kByHandBadTotal),
          {std::int64_t{dice}, std::int64_t{LowestTotal(dice)}, std::int64_t{HighestTotal(dice)}});
  }
  // Reached only for a value outside the named problems, which gets no text.
  return {};
}

}  // namespace tavu
