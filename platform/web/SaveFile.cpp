// The browser: a page cannot write a file, it offers one for download; the browser asks where,
// and about replacing one, as it does for every download.
#include "platform/SaveFile.h"

#include <QFileDialog>

void OfferToSave(QWidget*, const SaveOffer& What, const QByteArray& Bytes) {
    QFileDialog::saveFileContent(Bytes, What.Name);
}
