#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

// A file the person is offered to save: the dialog's caption, the name it starts from, and the
// kind of file, as the dialog lists it and by the ending a name without one is given.
struct SaveOffer {
    QString Caption;
    QString Name;
    QString Kind;
    QString Suffix;
};

// Offers Bytes as the file What names. On a desktop, the system's file dialog asks where (and
// before replacing a file), the file is written there whole or not at all, and a box over Over's
// window says why not, naming the file, with whatever was there as it was. In a browser, the file
// is downloaded under its name, and the browser asks where and about replacing as it does.
void OfferToSave(QWidget* Over, const SaveOffer& What, const QByteArray& Bytes);
