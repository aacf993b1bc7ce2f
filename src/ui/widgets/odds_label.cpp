/*
 * Makes the small dark-grey plain-text label for odds, fills it through KeepPhrasesWhole, and
 * measures how tall a given number of its lines are.
 */
#include "ui/widgets/odds_label.h"

#include <QFontMetrics>
#include <QLabel>

#include "ui/widgets/named.h"
#include "ui/widgets/whole_phrases.h"

namespace tavu {
namespace {
constexpr int kOddsFontPixels = 10;
const QColor kOddsColour(64, 64, 64);
}  // namespace

QLabel* MakeOddsLabel(QWidget* parent, const char* name) {
  auto* label = Named(new QLabel(parent), name);
  QFont font = label->font();
  font.setPixelSize(kOddsFontPixels);
  label->setFont(font);
  // Plain text keeps Qt from guessing markup in the odds text.
  label->setTextFormat(Qt::PlainText);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, kOddsColour);
  label->setPalette(palette);
  return label;
}

void SetOddsText(QLabel* label, const QString& text) { label->setText(KeepPhrasesWhole(text)); }

int OddsRowsHeight(const QWidget* oddsLabel, int rows) {
  // Line spacing times rows, plus two pixels: if the spacing were 12, three rows would give 38.
  return QFontMetrics(oddsLabel->font()).lineSpacing() * rows + 2;
}

}  // namespace tavu
