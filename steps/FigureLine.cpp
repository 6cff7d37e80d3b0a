#include "steps/FigureLine.h"

#include "steps/FigureOutline.h"

QString FigureLine(const TFigureDrawn& Drawn) {
    const TFigureOutline* Outline = OutlineOf(Drawn.Figure);
    if (!Outline) {
        return {};
    }
    const TFigurePoints& P = Drawn.Points;
    QString Line = QStringLiteral("%1 · (%2, %3) (%4, %5)")
                       .arg(QString::fromUtf8(Outline->Figure))
                       .arg(P.X1)
                       .arg(P.Y1)
                       .arg(P.X2)
                       .arg(P.Y2);
    if (Outline->Accepted.Point3) {
        Line += QStringLiteral(" · X3 %1").arg(P.X3);
    }
    return Line;
}
