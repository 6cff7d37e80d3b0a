#include "support/ReadoutTexts.h"

#include "support/Gestures.h"

#include "view/GuessingText.h"
#include "view/PictureView.h"
#include "view/ReplayText.h"

#include <QLabel>
#include <QRawFont>

QStringList ReadoutTexts() {
    return {ReplayKeys(false),
            ReplayKeys(true),
            DescribeReplay(true, 10),
            GuessSummary(17, 20, 3, true),
            QStringLiteral("p = −20 + 2·Dy = −10 ≤ 0: o seguinte fica na linha"),
            QStringLiteral("Adivinha: 1 fica na linha · 2 sobe uma linha"),
            QStringLiteral("fim · Esc volta à imagem"),
            QStringLiteral("escreve «Não Implementado!!!...» em (230, 130)"),
            QStringLiteral("ç ã á à â é ê í ó õ ú")};
}

QLabel* ShownReadout(PictureView* View) {
    Hover(View, View->rect().center());
    auto* Label = View->findChild<QLabel*>(QStringLiteral("figuras-readout"));
    // A label that exists but is hidden counts as none.
    return Label && Label->isVisible() ? Label : nullptr;
}

QString MissingFrom(const QFont& Font, const QStringList& Texts) {
    // The font's own face: QFontMetrics::inFontUcs4 counts the fallbacks too.
    const QRawFont Face = QRawFont::fromFont(Font);
    QString Missing;
    for (const QString& Text : Texts) {
        // Goes by code points, so a character that takes two QChars is looked up as one; each
        // missing one is listed once.
        for (const char32_t Character : Text.toUcs4()) {
            const QString Letter = QString::fromUcs4(&Character, 1);
            if (!Face.supportsCharacter(Character) && !Missing.contains(Letter)) {
                Missing += Letter;
            }
        }
    }
    return Missing;
}

QString WithCodePoints(const QString& Text) {
    QStringList Named;
    for (const char32_t Character : Text.toUcs4()) {
        // Pads the hexadecimal code to at least four digits: ç, 0xE7, becomes "ç U+00E7".
        Named << QStringLiteral("%1 U+%2").arg(QString::fromUcs4(&Character, 1),
                                               QString::number(static_cast<uint>(Character), 16)
                                                   .toUpper()
                                                   .rightJustified(4, QLatin1Char('0')));
    }
    return Named.join(QStringLiteral(", "));
}
