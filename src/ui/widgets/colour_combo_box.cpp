/*
 * Fills the drop-down with the sixteen named colours, each item carrying its colour value as data
 * and a framed swatch icon. The chosen colour is kept in colour_, apart from the shown index.
 * SetColour stores any value and selects its item if one matches, and a user's pick copies the
 * item's value back.
 */
#include "ui/widgets/colour_combo_box.h"

#include <QPainter>
#include <QPixmap>
#include <array>

#include "ui/widgets/colour_qt.h"

namespace tavu {

namespace {

struct NamedColour {
  const char* name;
  ColourValue value;  // red + 256 * green + 65536 * blue
};

// The sixteen colours of the standard VGA palette, in their usual order.
constexpr std::array<NamedColour, 16> kStandardColours = {{
    {"Black", 0x000000},
    {"Maroon", 0x000080},
    {"Green", 0x008000},
    {"Olive", 0x008080},
    {"Navy", 0x800000},
    {"Purple", 0x800080},
    {"Teal", 0x808000},
    {"Gray", 0x808080},
    {"Silver", 0xC0C0C0},
    {"Red", 0x0000FF},
    {"Lime", 0x00FF00},
    {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},
    {"Fuchsia", 0xFF00FF},
    {"Aqua", 0xFFFF00},
    {"White", 0xFFFFFF},
}};

QIcon Swatch(ColourValue value) {
  QPixmap pixmap(22, 14);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  // The black outline gives even light colours an edge against a light list.
  painter.setPen(Qt::black);
  painter.setBrush(ToQColor(value));
  painter.drawRect(0, 0, pixmap.width() - 1, pixmap.height() - 1);
  return QIcon(pixmap);
}

}  // namespace

ColourComboBox::ColourComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  setIconSize(QSize(22, 14));
  setCursor(Qt::PointingHandCursor);
  for (const NamedColour& colour : kStandardColours) {
    addItem(Swatch(colour.value), QString::fromLatin1(colour.name), QVariant::fromValue(colour.value));
  }
  // The connection comes only after filling, so the index changes caused by adding items reach no
  // handler.
  SetColour(kStandardColours[0].value);
  connect(this, &QComboBox::currentIndexChanged, this, &ColourComboBox::TakeChosenColour);
}

void ColourComboBox::SetColour(ColourValue colour) {
  colour_ = colour;
  // findData gives -1 for a value not in the list, which shows no selection while colour_ still
  // holds the value.
  setCurrentIndex(findData(QVariant::fromValue(colour)));
}

void ColourComboBox::TakeChosenColour(int index) {
  // Index -1 comes when the selection is cleared, as SetColour does for an unlisted value; colour_
  // then keeps what was set.
  if (index >= 0) colour_ = itemData(index).value<ColourValue>();
}

}  // namespace tavu
