// The point sets figuras-conferir draws each figure with, held to what PointSets.h says of them:
// every one, of every figure and for several seeds, is one the draw command draws (by the
// command's rules worked out in support/CommandOracle, and typed into the window itself), and
// between them they span what they claim: the smallest and the largest extents at both corners
// of the picture, point 3 at both ends of its range, slanted sides at exactly 45°, shallow and
// steep ones, the guide's worked example, each once, then the random ones. The outline table's
// own rule of what the command accepts is held to the command at each of its bounds.
#include "app/PointSets.h"
#include "support/CommandOracle.h"
#include "support/Gestures.h"
#include "support/ShownWindow.h"

#include "steps/ChangeRecord.h"
#include "steps/FigureOutline.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr unsigned Seeds[] = {RandomSeed, 0, 1, 7, 123456789, 4294967295U};

FieldTexts Texts(const PointSet& P) {
    return {std::to_string(P[0]), std::to_string(P[1]), std::to_string(P[2]), std::to_string(P[3]),
            std::to_string(P[4])};
}

// Whether the draw command draws the figure with these points, and with them unchanged.
bool Drawn(int Figure, const PointSet& P) {
    const Verdict Expected = ExpectedCommand(Figure, Texts(P));
    FieldValues Read = Expected.Values;
    if (!TakesPoint3(Figure)) {
        Read[4] = P[4]; // the command never reads it
    }
    return Expected.Result == Outcome::Drawn && Read == FieldValues{P[0], P[1], P[2], P[3], P[4]};
}

// Whether the command refuses these points with point 3 at any column, or as they are for a
// figure without it.
bool RefusedEverywhere(int Figure, PointSet P) {
    if (!TakesPoint3(Figure)) {
        return !Drawn(Figure, P);
    }
    for (P[4] = -1; P[4] <= 640; ++P[4]) {
        if (Drawn(Figure, P)) {
            return false;
        }
    }
    return true;
}

QString Shown(int Figure, const PointSet& P) {
    return QString::fromStdString(FigureName(Figure) + ' ' + Describe(Figure, P));
}

// The sides of the figure's outline at these points (halves rounded down), as their extents in
// columns and rows.
struct Extent {
    int Columns, Rows;
};
std::vector<Extent> SideExtents(int Figure, const PointSet& P) {
    const TFigureOutline& Outline = *OutlineOf(Figure);
    std::vector<Extent> Sides;
    for (int S = 0; S < Outline.SideCount; ++S) {
        const TOutlineEnds E =
            EndsOf(Outline.Sides[static_cast<std::size_t>(S)], {P[0], P[1], P[2], P[3], P[4]});
        Sides.push_back({std::abs(E.X2 - E.X1), std::abs(E.Y2 - E.Y1)});
    }
    return Sides;
}

bool HasSlantedSide(int Figure, const PointSet& P, const std::function<bool(Extent)>& Is) {
    const std::vector<Extent> Sides = SideExtents(Figure, P);
    return std::any_of(Sides.begin(), Sides.end(),
                       [&](Extent E) { return E.Columns > 0 && E.Rows > 0 && Is(E); });
}

} // namespace

class PointSetsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void every_set_is_one_the_draw_command_draws_data();
    void every_set_is_one_the_draw_command_draws();
    void the_window_draws_every_set_data();
    void the_window_draws_every_set();
    void the_sets_span_what_they_claim_data();
    void the_sets_span_what_they_claim();
    void the_outline_table_accepts_what_the_draw_command_does_data();
    void the_outline_table_accepts_what_the_draw_command_does();
};

void PointSetsTest::every_set_is_one_the_draw_command_draws_data() {
    QTest::addColumn<int>("figure");
    QTest::addColumn<unsigned>("seed");
    for (int Figure = 0; Figure < FigureCount; ++Figure) {
        for (const unsigned Seed : Seeds) {
            QTest::addRow("%s, seed %u", FigureName(Figure).c_str(), Seed) << Figure << Seed;
        }
    }
}

// A figure without point 3 gets X3 0, which it never reads.
void PointSetsTest::every_set_is_one_the_draw_command_draws() {
    QFETCH(int, figure);
    QFETCH(unsigned, seed);
    const std::vector<PointSet> Sets = PointSetsFor(figure, seed);
    for (const PointSet& P : Sets) {
        QVERIFY2(Drawn(figure, P), qPrintable(Shown(figure, P) + " is refused"));
        QVERIFY2(TakesPoint3(figure) || P[4] == 0, qPrintable(Shown(figure, P)));
    }
}

void PointSetsTest::the_window_draws_every_set_data() {
    QTest::addColumn<int>("figure");
    for (int Figure = 0; Figure < FigureCount; ++Figure) {
        QTest::addRow("%s", FigureName(Figure).c_str()) << Figure;
    }
}

// Typed into the fields and drawn with Desenha, as a person repeats a case figuras-conferir
// names: the window says it drew the figure, and its change has these points.
void PointSetsTest::the_window_draws_every_set() {
    QFETCH(int, figure);
    const std::unique_ptr<TForm1> Form = ShowNewWindow();
    QVERIFY(Form);
    for (const PointSet& P : PointSetsFor(figure)) {
        FieldTexts Fields = Texts(P);
        if (!TakesPoint3(figure)) {
            Fields[4] = Form->EdX3->GetText();
        }
        DrawFigure(*Form, figure, Fields);
        QVERIFY2(Form->Mensagem->GetText() == SuccessMessage(figure),
                 qPrintable(Shown(figure, P) + ": " +
                            QString::fromStdString(Form->Mensagem->GetText())));
        const ChangeRecord* Change = Form->Image1->Canvas->LastChange();
        QVERIFY(Change);
        QCOMPARE(Change->Figure().Figure, figure);
        QVERIFY2((Change->Figure().Points ==
                  TFigurePoints{P[0], P[1], P[2], P[3], TakesPoint3(figure) ? P[4] : 0}),
                 qPrintable(Shown(figure, P)));
    }
}

void PointSetsTest::the_sets_span_what_they_claim_data() {
    QTest::addColumn<int>("figure");
    for (int Figure = 0; Figure < FigureCount; ++Figure) {
        QTest::addRow("%s", FigureName(Figure).c_str()) << Figure;
    }
}

// Each claim of PointSets.h, found among the fixed sets, the draw command's bounds worked out
// from the command's rules: the smallest extents are those one column (row) less of which it
// refuses, and point 3's range ends where one column further is refused.
void PointSetsTest::the_sets_span_what_they_claim() {
    QFETCH(int, figure);
    const std::vector<PointSet> Sets = PointSetsFor(figure);
    QVERIFY(Sets.size() > static_cast<std::size_t>(RandomPointSets));
    const std::vector<PointSet> Fixed(Sets.begin(), Sets.end() - RandomPointSets);
    const bool Point3 = TakesPoint3(figure);
    const auto Has = [&](const QString& Claim, const std::function<bool(const PointSet&)>& Is) {
        QVERIFY2(std::any_of(Fixed.begin(), Fixed.end(), Is), qPrintable(Claim));
    };
    const auto Refused = [&](PointSet P, int Value, int By) {
        P[static_cast<std::size_t>(Value)] += By;
        return !Drawn(figure, P);
    };
    // Smallest: one column less is refused wherever point 3 is, and one row less too.
    const auto Smallest = [&](const PointSet& P) {
        return RefusedEverywhere(figure, {P[0], P[1], P[2] - 1, P[3], P[4]}) &&
               RefusedEverywhere(figure, {P[0], P[1], P[2], P[3] - 1, P[4]});
    };
    const auto Point3Ends = [&](const PointSet& P, int Way) {
        return !Point3 || Refused(P, 4, Way);
    };
    Has("the smallest at the bottom-left corner",
        [&](const PointSet& P) { return P[0] == 0 && P[1] == 0 && Smallest(P); });
    Has("the smallest at the top-right corner",
        [&](const PointSet& P) { return P[2] == 639 && P[3] == 479 && Smallest(P); });
    const auto Largest = [](const PointSet& P) {
        return P[0] == 0 && P[1] == 0 && P[2] == 639 && P[3] == 479;
    };
    Has("the largest, point 3 at the left end of its range",
        [&](const PointSet& P) { return Largest(P) && Point3Ends(P, -1); });
    Has("the largest, point 3 at the right end of its range",
        [&](const PointSet& P) { return Largest(P) && Point3Ends(P, 1); });
    if (Point3) {
        Has("the largest, point 3 inside its range", [&](const PointSet& P) {
            return Largest(P) && !Point3Ends(P, -1) && !Point3Ends(P, 1);
        });
    }
    // The rectangle has no slanted side.
    if (figure != 0) {
        // Longer than the smallest figures' sides, which are at 45° by their size alone.
        Has("a slanted side at exactly 45°, of ten rows or more", [&](const PointSet& P) {
            return HasSlantedSide(figure, P,
                                  [](Extent E) { return E.Columns == E.Rows && E.Rows >= 10; });
        });
        Has("a shallow side, a hundred columns a row or more", [&](const PointSet& P) {
            return HasSlantedSide(figure, P, [](Extent E) { return E.Columns >= 100 * E.Rows; });
        });
        Has("a steep side, a hundred rows a column or more", [&](const PointSet& P) {
            return HasSlantedSide(figure, P, [](Extent E) { return E.Rows >= 100 * E.Columns; });
        });
    }
    // Point 3 at 35, or where the command refuses that (the trapezoid's is right of the middle,
    // 35), at the next column it takes.
    const int GuideX3 = !Point3 ? 0 : Drawn(figure, {10, 10, 60, 40, 35}) ? 35 : 36;
    Has("the guide's worked example", [&](const PointSet& P) {
        return P == PointSet{10, 10, 60, 40, GuideX3};
    });
    QCOMPARE(std::set<PointSet>(Fixed.begin(), Fixed.end()).size(), Fixed.size());
    // The random ones: the same for a seed every time, others for another seed.
    QCOMPARE(PointSetsFor(figure), Sets);
    const std::vector<PointSet> Other = PointSetsFor(figure, RandomSeed + 1);
    QCOMPARE(Other.size(), Sets.size());
    QVERIFY(std::equal(Fixed.begin(), Fixed.end(), Other.begin()));
    QVERIFY(!std::equal(Sets.begin() + static_cast<long>(Fixed.size()), Sets.end(),
                        Other.begin() + static_cast<long>(Fixed.size())));
}

void PointSetsTest::the_outline_table_accepts_what_the_draw_command_does_data() {
    the_sets_span_what_they_claim_data();
}

// At each bound of the table's rule the command draws, and one past it it refuses: X1 and Y1 at
// their largest, X2 and Y2 at their smallest, X3 at both ends of its range.
void PointSetsTest::the_outline_table_accepts_what_the_draw_command_does() {
    QFETCH(int, figure);
    const TAcceptedPoints& Rule = OutlineOf(figure)->Accepted;
    QCOMPARE(Rule.Point3, TakesPoint3(figure));
    const int X1 = Rule.MaxX1 - 10, Y1 = Rule.MaxY1 - 10;
    const int X2 = X1 + Rule.MinWidth, Y2 = Y1 + Rule.MinHeight;
    const int LowestX3 = Rule.RightOfMiddle ? (X1 + X2) / 2 + 1 : X1 + 1;
    const int X3 = Rule.Point3 ? LowestX3 : 0;
    const auto Bound = [&](const char* What, const PointSet& At, const PointSet& Past) {
        QVERIFY2(Drawn(figure, At), qPrintable(QString(What) + ": " + Shown(figure, At)));
        QVERIFY2(!Drawn(figure, Past), qPrintable(QString(What) + ": " + Shown(figure, Past)));
    };
    const auto Least = [&](const char* What, const PointSet& At, const PointSet& Past) {
        QVERIFY2(Drawn(figure, At), qPrintable(QString(What) + ": " + Shown(figure, At)));
        QVERIFY2(RefusedEverywhere(figure, Past),
                 qPrintable(QString(What) + ": " + Shown(figure, Past)));
    };
    Bound("X1", {Rule.MaxX1, 0, 639, 479, Rule.Point3 ? 638 : 0},
          {Rule.MaxX1 + 1, 0, 639, 479, Rule.Point3 ? 638 : 0});
    Bound("Y1", {0, Rule.MaxY1, 639, 479, Rule.Point3 ? 638 : 0},
          {0, Rule.MaxY1 + 1, 639, 479, Rule.Point3 ? 638 : 0});
    Least("the least width", {X1, Y1, X2, Y2, X3}, {X1, Y1, X2 - 1, Y2, X3});
    Least("the least height", {X1, Y1, X2, Y2, X3}, {X1, Y1, X2, Y2 - 1, X3});
    if (Rule.Point3) {
        Bound("the lowest X3", {0, 0, 101, 479, Rule.RightOfMiddle ? 51 : 1},
              {0, 0, 101, 479, Rule.RightOfMiddle ? 50 : 0});
        Bound("the highest X3", {0, 0, 101, 479, 100}, {0, 0, 101, 479, 101});
    }
}

QTEST_MAIN(PointSetsTest)
#include "PointSetsTest.moc"
