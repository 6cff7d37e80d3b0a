#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

// A file the person is offered to save: the dialog's caption, the name it starts from, the kind
// of file, as the dialog lists it and by its ending, which every name saved ends with
// (platform/SaveName.h), and what the person is told when a name with another ending had it
// added (%1 the name saved under).
struct SaveOffer {
    QString Caption;
    QString Name;
    QString Kind;
    QString Suffix;
    QString Renamed;
};

// Offers Bytes as the file What names. On a desktop, the system's file dialog asks where (and
// before replacing a file), the file is written there whole or not at all, and a box over Over's
// window says why not, naming the file, with whatever was there as it was; a name that had the
// kind's ending added is asked about again if a file has it, and told in a box once saved. In a
// browser, the file is downloaded under its name, and the browser asks where and about replacing as
// it does.
void OfferToSave(QWidget* Over, const SaveOffer& What, const QByteArray& Bytes);
