// The browser: a page cannot write a file, it offers one for download; the browser asks where,
// and about replacing one, as it does for every download.
#include "platform/SaveFile.h"

#include "platform/SaveName.h"

#include <QFileDialog>

void OfferToSave(QWidget*, const SaveOffer& What, const QByteArray& Bytes) {
    // The name is the program's: the same rule as a desktop's names.
    QFileDialog::saveFileContent(Bytes, WithTheKindsEnding(What.Name, What.Suffix).Path);
}
