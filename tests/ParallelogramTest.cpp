#include "support/PictureCheck.h"
#include "window/Form1.h"

#include <QTest>

#include <memory>
#include <random>
#include <vector>

namespace {

struct Points {
    int X1, Y1, X2, Y2, X3;
};

void Run(ExpectedPicture& Picture, int From, int To, int Row) {
    for (int Col = From; Col <= To; ++Col) {
        Picture[{Col, Row}] = clBlue;
    }
}

// A slanted side given pixel by pixel from the left corner, and the same side from the right one.
void Sides(ExpectedPicture& Picture, std::initializer_list<std::pair<int, int>> Left, int Shift) {
    for (const auto& [Col, Row] : Left) {
        Picture[{Col, Row}] = clBlue;
        Picture[{Col + Shift, Row}] = clBlue;
    }
}

// n / d rounded to the nearest whole number, a half rounding down: where the ideal line passes
// exactly between two pixels, the pixel nearer the side's start is taken.
int Nearest(int N, int D) { return (2 * N + D - 1) / (2 * D); }

// The outline worked out from the geometry: each pixel of a slanted side is the pixel nearest to
// the ideal line, one per column when the side is wider than high, one per row otherwise (the
// top row belonging to the top side).
ExpectedPicture Model(const Points& P, int& PixelCalls) {
    const int X4 = P.X1 + P.X2 - P.X3;
    const int Bottom = 479 - P.Y1;
    const int Top = 479 - P.Y2;
    const int Dx = P.X3 - P.X1;
    const int Dy = P.Y2 - P.Y1;
    ExpectedPicture Picture;
    Run(Picture, P.X1, X4, Bottom);
    Run(Picture, P.X3, P.X2, Top);
    for (const int Start : {P.X1, X4}) {
        if (Dx > Dy) {
            for (int I = 0; I <= Dx; ++I) {
                Picture[{Start + I, Bottom - Nearest(I * Dy, Dx)}] = clBlue;
            }
        } else {
            for (int J = 0; J < Dy; ++J) {
                Picture[{Start + Nearest(J * Dx, Dy), Bottom - J}] = clBlue;
            }
        }
    }
    PixelCalls = 2 * (X4 - P.X1 + 1) + 2 * (Dx > Dy ? Dx + 1 : Dy);
    return Picture;
}

// The outline is closed: white pixels reached from around it, stepping left, right, up and down
// only, never get inside it. Inside means more than a pixel away from both ideal sides, between
// the bottom and top rows.
std::string Leak(const TCanvas& Canvas, const Points& P) {
    const int Bottom = 479 - P.Y1;
    const int Top = 479 - P.Y2;
    const int Width = P.X2 - P.X3; // bottom and top runs span Width + 1 columns
    const int Left = std::max(P.X1 - 1, 0), Right = std::min(P.X2 + 1, 639);
    const int High = std::max(Top - 1, 0), Low = std::min(Bottom + 1, 479);
    auto Open = [&](int Col, int Row) { return Canvas.GetPixel(Col, Row) == clWhite; };

    std::vector<bool> Reached(640 * 480);
    std::vector<std::pair<int, int>> Pending;
    auto Visit = [&](int Col, int Row) {
        if (Col >= Left && Col <= Right && Row >= High && Row <= Low && Open(Col, Row) &&
            !Reached[Row * 640 + Col]) {
            Reached[Row * 640 + Col] = true;
            Pending.push_back({Col, Row});
        }
    };
    for (int Col = Left; Col <= Right; ++Col) {
        Visit(Col, High);
        Visit(Col, Low);
    }
    for (int Row = High; Row <= Low; ++Row) {
        Visit(Left, Row);
        Visit(Right, Row);
    }
    while (!Pending.empty()) {
        const auto [Col, Row] = Pending.back();
        Pending.pop_back();
        if (Row > Top && Row < Bottom) {
            const double LeftSide =
                P.X1 + double(Bottom - Row) * (P.X3 - P.X1) / double(P.Y2 - P.Y1);
            if (Col > LeftSide + 1 && Col < LeftSide + Width - 1) {
                return "a fill from outside reaches (" + std::to_string(Col) + ", " +
                       std::to_string(Row) + ")";
            }
        }
        Visit(Col - 1, Row);
        Visit(Col + 1, Row);
        Visit(Col, Row - 1);
        Visit(Col, Row + 1);
    }
    return "";
}

} // namespace

class ParallelogramTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { Form = std::make_unique<TForm1>(); }
    void cleanup() { Form.reset(); }

    void worked_cases_data();
    void worked_cases();
    void any_valid_points_give_a_closed_outline_of_the_nearest_pixels();

private:
    std::unique_ptr<TForm1> Form;
};

void ParallelogramTest::worked_cases_data() {
    QTest::addColumn<QList<int>>("points");
    QTest::addColumn<ExpectedPicture>("expected");
    QTest::addColumn<int>("pixelCalls");

    ExpectedPicture Wide;
    Run(Wide, 10, 20, 469);
    Run(Wide, 20, 30, 465);
    Sides(Wide,
          {{10, 469},
           {11, 469},
           {12, 468},
           {13, 468},
           {14, 467},
           {15, 467},
           {16, 467},
           {17, 466},
           {18, 466},
           {19, 465},
           {20, 465}},
          10);
    QTest::newRow("column-driven") << QList<int>{10, 10, 30, 14, 20} << Wide << 44;

    ExpectedPicture Tie;
    Run(Tie, 0, 4, 479);
    Run(Tie, 4, 8, 477);
    Sides(Tie, {{0, 479}, {1, 479}, {2, 478}, {3, 478}, {4, 477}}, 4);
    QTest::newRow("start value exactly 0") << QList<int>{0, 0, 8, 2, 4} << Tie << 20;

    ExpectedPicture Diagonal;
    Run(Diagonal, 0, 5, 479);
    Run(Diagonal, 5, 10, 474);
    Sides(Diagonal, {{0, 479}, {1, 478}, {2, 477}, {3, 476}, {4, 475}}, 5);
    QTest::newRow("dx = dy, row-driven") << QList<int>{0, 0, 10, 5, 5} << Diagonal << 22;

    ExpectedPicture Steep;
    Run(Steep, 10, 13, 469);
    Run(Steep, 13, 16, 449);
    for (const auto& [Col, FirstRow, LastRow] :
         {std::tuple{10, 469, 466}, {11, 465, 459}, {12, 458, 453}, {13, 452, 450}}) {
        for (int Row = FirstRow; Row >= LastRow; --Row) {
            Sides(Steep, {{Col, Row}}, 3);
        }
    }
    QTest::newRow("steep") << QList<int>{10, 10, 16, 30, 13} << Steep << 48;

    ExpectedPicture Smallest;
    Expect(Smallest, {{0, 479}, {1, 479}, {1, 478}, {2, 478}}, clBlue);
    QTest::newRow("smallest accepted") << QList<int>{0, 0, 2, 1, 1} << Smallest << 6;
}

void ParallelogramTest::worked_cases() {
    QFETCH(QList<int>, points);
    QFETCH(ExpectedPicture, expected);
    QFETCH(int, pixelCalls);
    TCanvas* Picture = Form->Image1->Canvas;
    const std::uint64_t CallsBefore = Picture->PixelCalls();
    Form->DesenhaParalelogramo(points[0], points[1], points[2], points[3], points[4]);
    QCOMPARE(Picture->PixelCalls() - CallsBefore, std::uint64_t(pixelCalls));
    const std::string Differences = PictureDifferences(*Picture, expected);
    QVERIFY2(Differences.empty(), Differences.c_str());
}

// Every valid input, not only the worked ones: half of the cases with small extents, where the
// rounding decides most pixels, half anywhere in the picture.
void ParallelogramTest::any_valid_points_give_a_closed_outline_of_the_nearest_pixels() {
    std::mt19937 Random(20261221);
    auto Between = [&Random](int Lo, int Hi) {
        return std::uniform_int_distribution<int>(Lo, Hi)(Random);
    };
    TCanvas* Picture = Form->Image1->Canvas;
    for (int Case = 0; Case < 1000; ++Case) {
        Points P{};
        P.X1 = Between(0, 637);
        P.Y1 = Between(0, 478);
        const bool Small = Case % 2 == 0;
        P.X2 = Between(P.X1 + 2, Small ? std::min(639, P.X1 + 12) : 639);
        P.Y2 = Between(P.Y1 + 1, Small ? std::min(479, P.Y1 + 8) : 479);
        P.X3 = Between(P.X1 + 1, P.X2 - 1);
        const QByteArray Name = QString("(%1, %2, %3, %4, %5)")
                                    .arg(P.X1)
                                    .arg(P.Y1)
                                    .arg(P.X2)
                                    .arg(P.Y2)
                                    .arg(P.X3)
                                    .toUtf8();

        Form->LimpaImagem();
        const std::uint64_t CallsBefore = Picture->PixelCalls();
        Form->DesenhaParalelogramo(P.X1, P.Y1, P.X2, P.Y2, P.X3);

        int PixelCalls = 0;
        const ExpectedPicture Expected = Model(P, PixelCalls);
        QVERIFY2(Picture->PixelCalls() - CallsBefore == std::uint64_t(PixelCalls), Name);
        const std::string Differences = PictureDifferences(*Picture, Expected);
        QVERIFY2(Differences.empty(), (Name + "\n" + Differences.c_str()).constData());
        const std::string Defect = Leak(*Picture, P);
        QVERIFY2(Defect.empty(), (Name + " " + Defect.c_str()).constData());
    }
}

QTEST_MAIN(ParallelogramTest)
#include "ParallelogramTest.moc"
