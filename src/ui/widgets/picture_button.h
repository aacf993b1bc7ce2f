// Picture buttons, the default button that Enter presses in a plain window, and SVG
// pictures drawn sharp at the screen's pixel ratio: shared by every window.
#pragma once

#include <QSize>

class QLabel;
class QPushButton;
class QString;
class QWidget;

namespace tavu {

// A button with a picture from the resources and no caption, with the hand cursor.
QPushButton* MakePictureButton(QWidget* parent, const QString& name, const QString& picture,
                               QSize pictureSize);
// The same for a name given as a literal.
QPushButton* MakePictureButton(QWidget* parent, const char* name, const QString& picture, QSize pictureSize);
// Enter or Return anywhere in the window presses `button`, unless the focused control
// uses the key itself (a focused button presses itself).
void MakeDefaultButton(QWidget* window, QPushButton* button);
// A label showing an SVG picture at its own size, drawn once the label is first shown.
void ShowPicture(QLabel* label, const QString& picture);
// The pixels a label's picture is drawn with at a device pixel ratio.
QSize LabelPicturePixels(const QSize& size, qreal ratio);

}  // namespace tavu
