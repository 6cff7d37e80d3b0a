#include "view/SaveFile.h"

#include "platform/SaveFile.h"

#include <QBuffer>
#include <QImage>
#include <QString>

namespace {

const QString PngKind = QStringLiteral("Imagem PNG (*.png)");
// A picture and a view are only ever PNG files: another format would change their pixels.
const QString PngOnly = QStringLiteral("Guardada como %1: só se guarda em PNG.");

} // namespace

QByteArray PngBytes(const QImage& Image) {
    QByteArray Bytes;
    QBuffer Into(&Bytes);
    Into.open(QIODevice::WriteOnly);
    Image.save(&Into, "PNG");
    return Bytes;
}

void SavePictureFile(QWidget* Over, const QImage& Picture) {
    // Made now: the picture may change while the dialog asks where.
    OfferToSave(Over,
                {QStringLiteral("Guardar imagem"), QStringLiteral("figuras.png"), PngKind,
                 QStringLiteral("png"), PngOnly},
                PngBytes(Picture));
}

void SaveViewFile(QWidget* Over, const QImage& View) {
    // At its device pixels, as the view is copied.
    QImage Pixels = View;
    Pixels.setDevicePixelRatio(1);
    OfferToSave(Over,
                {QStringLiteral("Guardar vista"), QStringLiteral("figuras-vista.png"), PngKind,
                 QStringLiteral("png"), PngOnly},
                PngBytes(Pixels));
}

void SaveStepsFile(QWidget* Over, const QString& Table) {
    // UTF-8 with no byte-order mark, which a spreadsheet takes as it is.
    OfferToSave(Over,
                {QStringLiteral("Guardar os passos"), QStringLiteral("figuras-passos.tsv"),
                 QStringLiteral("Tabela separada por tabulações (*.tsv)"), QStringLiteral("tsv"),
                 QStringLiteral("Guardados como %1: só se guardam em TSV.")},
                Table.toUtf8());
}
