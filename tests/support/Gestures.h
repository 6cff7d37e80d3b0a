#pragma once

#include "platform/String.h"
#include "support/CommandOracle.h"

#include <QPoint>

class PictureView;
class QAction;
class QMenu;
class QString;
class TComboBox;
class TControl;

// What a person does with the window's controls, as real mouse and key events.

// Clicks an option on its indicator, at the left.
void ClickOption(TControl* Option);

// Clicks a button in its middle.
void ClickButton(TControl* Button);

// Replaces a field's whole text by typing into it, as after selecting all; an empty text just
// deletes.
void TypeInto(TControl* Field, const String& Text);

// Presses Enter with the keyboard in the control, which has the focus.
void PressEnter(TControl* Control);

// Opens the list and clicks the item.
void PickItem(TComboBox* List, int Index);

// Draws a figure as a person does: picks it, where it is not the one chosen, types the points
// that differ into their fields, and clicks "Desenha".
void DrawFigure(TForm1& Form, int Figure, const FieldTexts& Fields);

// On the picture's view, at points of it (in its own coordinates): notches of the mouse wheel
// (away from the person is positive), a drag with the left button through a few points on the
// way, and the pointer resting there.
void Wheel(PictureView* View, QPoint At, int Notches);
void Drag(PictureView* View, QPoint From, QPoint To);
void Hover(PictureView* View, QPoint At);

// The menu the picture's view shows for a right click at a point of it (what the toolkit makes of
// the click), open; and an item of a menu by its text, or null.
QMenu* RightClickMenu(PictureView* View, QPoint At);
QAction* MenuItem(QMenu* Menu, const QString& Text);
