#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class PictureView;
class QLabel;

// What the picture's readout writes beyond plain ASCII, a line of each kind: the replay's keys and
// its pace, as the program writes them, and a line of a decision, of a question, of the end and
// of a text written into the picture; and the Portuguese letters its words use.
QStringList ReadoutTexts();

// The readout over the view, brought up by the pointer resting on the picture, in the font the
// program gives it; null when none shows.
QLabel* ShownReadout(PictureView* View);

// The characters of Texts that Font itself lacks, which the toolkit would draw from a fallback
// font; empty when it has them all.
QString MissingFrom(const QFont& Font, const QStringList& Texts);

// Each character of Text with its code point, "← U+2190", for a message that any console shows.
QString WithCodePoints(const QString& Text);
