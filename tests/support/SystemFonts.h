#pragma once

#include <QString>
#include <QStringList>

// The families the window's fonts must come out in on this system, where they are installed: the
// one of the window and its controls, and the one of the message label. Empty where none of
// them is installed (another font then stands in).
QString ExpectedWindowFamily();
QString ExpectedMessageFamily();

// The first of Families that is installed, or an empty text.
QString FirstInstalled(const QStringList& Families);
