/*
 * Computes a midpoint line step by step and writes out the arithmetic behind each decision value.
 * Textbook reduces every direction to steps along the longer extent, and Place turns each step
 * back into device coordinates. Working reads the recorded decisions, so K must be below their
 * number.
 */
#include "support/TextbookLine.h"

#include <cstdlib>

TextbookLine Textbook(QPoint From, QPoint To) {
    const int Sx = To.x() < From.x() ? -1 : 1;
    const int Sy = To.y() < From.y() ? -1 : 1;
    int Dx = std::abs(To.x() - From.x());
    int Dy = std::abs(To.y() - From.y());
    TextbookLine Line;
    Line.ByRows = Dy >= Dx;
    if (Line.ByRows) {
        std::swap(Dx, Dy);
    }
    Line.Long = Dx;
    Line.Short = Dy;
    const auto Place = [&](int Along, int Across) {
        return Line.ByRows ? From + QPoint(Sx * Across, Sy * Along)
                           : From + QPoint(Sx * Along, Sy * Across);
    };
    // With extents 5 and 2, P runs −1, 3, −3, 1, −5, −1 and Y runs 0, 0, 1, 1, 2, 2.
    int P = 2 * Dy - Dx;
    for (int X = 0, Y = 0; X <= Dx; ++X) {
        Line.Pixels.push_back(Place(X, Y));
        Line.Decisions.push_back(P);
        // The last pixel has no successor, so Midpoints and Candidates hold one entry fewer than
        // Pixels, and none for a single point.
        if (X < Dx) {
            Line.Midpoints.push_back(QPointF(Place(X + 1, Y) + Place(X + 1, Y + 1)) / 2);
            Line.Candidates.emplace_back(Place(X + 1, Y), Place(X + 1, Y + 1));
        }
        // P is recorded before this step, so it decides the next pixel; at exactly 0 the line
        // stays where it is.
        if (P > 0) {
            ++Y;
            P += 2 * Dy - 2 * Dx;
        } else {
            P += 2 * Dy;
        }
    }
    return Line;
}

namespace {

// A number as the working writes it, with a minus sign.
QString Minus(int Value) {
    return Value < 0 ? QStringLiteral("−") + QString::number(-Value) : QString::number(Value);
}

} // namespace

QString Working(const TextbookLine& Line, std::size_t K) {
    const QString Short = Line.ByRows ? QStringLiteral("Dx") : QStringLiteral("Dy");
    const QString Long = Line.ByRows ? QStringLiteral("Dy") : QStringLiteral("Dx");
    const int P = Line.Decisions[K];
    if (K == 0) {
        return QStringLiteral("2·%1 − %2 = 2·%3 − %4 = %5")
            .arg(Short, Long, QString::number(Line.Short), QString::number(Line.Long), Minus(P));
    }
    const int Before = Line.Decisions[K - 1];
    // The same test as the step in Textbook, so the formula shown is the one that produced P.
    return Before > 0
               ? QStringLiteral("%1 + 2·%2 − 2·%3 = %4").arg(Minus(Before), Short, Long, Minus(P))
               : QStringLiteral("%1 + 2·%2 = %3").arg(Minus(Before), Short, Minus(P));
}
