// The magnified frame and what is drawn over it, on their own: the frame against one worked out
// device pixel by device pixel, made again only where the picture changed; the step's marker;
// and where the readout's box goes.
#include "view/MagnifiedFrame.h"
#include "view/ReadoutBox.h"
#include "view/StepMarker.h"
#include "view/ViewGeometry.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

constexpr QRgb Window = 0xFFEFEFEF;

// A picture with something in every cell's neighbourhood: a few colours in a pattern no cell
// shares with its neighbours in both directions.
QImage Pattern() {
    QImage Picture(640, 480, QImage::Format_RGB32);
    const QRgb Colours[] = {0xFFFFFFFF, 0xFFFF0000, 0xFF0000FF, 0xFF000000, 0xFFFFFFFF};
    for (int Y = 0; Y < Picture.height(); ++Y) {
        for (int X = 0; X < Picture.width(); ++X) {
            // The X * Y term makes the step between neighbours change with the row and the column:
            // along row 0 the index goes up by 3 per pixel, along row 1 by 4. So (1, 0) is black,
            // (1, 1) red and (2, 1) white.
            Picture.setPixel(X, Y, Colours[(X * 3 + Y * 7 + X * Y) % 5]);
        }
    }
    return Picture;
}

// What each device pixel of the view must show.
QString Differences(const QImage& Frame, const QImage& Picture, const ViewGeometry& Geometry,
                    bool Grid) {
    if (Frame.size() != Geometry.View()) {
        return QStringLiteral("the frame is not the view's size");
    }
    const int Cell = Geometry.CellSize();
    for (int Y = 0; Y < Frame.height(); ++Y) {
        for (int X = 0; X < Frame.width(); ++X) {
            // Across and Down count device pixels from the magnified picture's own corner, so a
            // cell starts where they are multiples of Cell, wherever the view has been moved. With
            // cells of 8 and an origin at 1003, the first vertical grid line is at X = 5, since
            // 1008 = 126 x 8.
            const int Across = X + Geometry.Origin().x(), Down = Y + Geometry.Origin().y();
            QRgb Expected = Window;
            // A negative x from PixelAt means no picture pixel there: the window's colour stays
            // expected, with no grid line over it.
            if (const QPoint Pixel = Geometry.PixelAt(QPoint(X, Y)); Pixel.x() >= 0) {
                Expected = Grid && (Across % Cell == 0 || Down % Cell == 0)
                               ? MagnifiedFrame::GridColour
                               : Picture.pixel(Pixel);
            }
            if (Frame.pixel(X, Y) != Expected) {
                return QString("device pixel (%1, %2) is %3, not %4")
                    .arg(X)
                    .arg(Y)
                    .arg(Frame.pixel(X, Y), 8, 16)
                    .arg(Expected, 8, 16);
            }
        }
    }
    return {};
}

// The view and the picture are set before the zoom and the move, which work on them. Each notch
// doubles the size, so 5 notches give 32x. A negative move takes the picture left and up: (-1010,
// -2040) puts the origin at (1010, 2040).
ViewGeometry Geometry(QSize View, int Notches, QPoint Moved, double Ratio = 1.0) {
    ViewGeometry Made;
    Made.SetView(View, Ratio, true);
    Made.SetPicture(QSize(640, 480));
    Made.ZoomBy(Notches, QPoint());
    Made.MoveBy(Moved);
    return Made;
}

} // namespace

// Qt Test runs the private slots, calling one whose name ends in _data first, to fill the rows for
// the test it is named after. Nothing is kept between tests.
class MagnifiedFrameTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void the_frame_shows_every_cell_data();
    void the_frame_shows_every_cell();
    void only_the_changed_cells_are_made_again_data();
    void only_the_changed_cells_are_made_again();
    void the_frame_follows_the_view();
    void the_marker_goes_around_the_step_data();
    void the_marker_goes_around_the_step();
    void the_readout_goes_across_from_what_it_reads_data();
    void the_readout_goes_across_from_what_it_reads();
};

void MagnifiedFrameTest::the_frame_shows_every_cell_data() {
    QTest::addColumn<QSize>("view");
    QTest::addColumn<int>("notches");
    QTest::addColumn<QPoint>("moved");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("grid");
    QTest::newRow("2x") << QSize(300, 200) << 1 << QPoint(-5, -3) << 1.0 << false;
    // 1003 is 125 x 8 + 3 and 517 is 64 x 8 + 5, so the leftmost cells show 5 of their 8 columns
    // and the topmost 3 of their 8 rows.
    QTest::newRow("8x, the grid, cells cut")
        << QSize(301, 203) << 3 << QPoint(-1003, -517) << 1.0 << true;
    QTest::newRow("8x, no grid") << QSize(301, 203) << 3 << QPoint(-1003, -517) << 1.0 << false;
    QTest::newRow("32x, at the far corner")
        << QSize(250, 170) << 5 << QPoint(-99999, -99999) << 1.0 << true;
    QTest::newRow("twice the density, 4x")
        << QSize(600, 400) << 2 << QPoint(-77, -33) << 2.0 << true;
    // The picture takes 640 x 480 of 700 x 520, which leaves bands 30 wide at the sides and 20
    // high above and below for the window's colour.
    QTest::newRow("centred in a larger view") << QSize(700, 520) << 0 << QPoint() << 1.0 << false;
    QTest::newRow("2x, wider than the picture")
        << QSize(1400, 300) << 1 << QPoint(0, -11) << 1.0 << true;
}

void MagnifiedFrameTest::the_frame_shows_every_cell() {
    QFETCH(QSize, view);
    QFETCH(int, notches);
    QFETCH(QPoint, moved);
    QFETCH(double, ratio);
    QFETCH(bool, grid);
    const QImage Picture = Pattern();
    const ViewGeometry View = Geometry(view, notches, moved, ratio);
    MagnifiedFrame Frame;
    const QImage& Made = Frame.Update(Picture, 1, View, grid, Window);
    const QString Found = Differences(Made, Picture, View, grid);
    QVERIFY2(Found.isEmpty(), qPrintable(Found));
    QCOMPARE(Made.devicePixelRatio(), ratio);
}

void MagnifiedFrameTest::only_the_changed_cells_are_made_again_data() {
    QTest::addColumn<int>("changed");
    QTest::addColumn<bool>("whole");
    // 32x in a view of 250 x 170: 9 x 7 pixels in sight, cut at every edge.
    QTest::newRow("one pixel") << 1 << false;
    // A quarter of 63 is 15.75, so this row and the next stand on either side of the limit: 15
    // changed pixels are made alone, 16 bring the whole frame.
    QTest::newRow("a quarter of those in sight") << 15 << false;
    QTest::newRow("more than a quarter") << 16 << true;
}

// The corners of what is in sight first, where the view's edges cut the cells.
void MagnifiedFrameTest::only_the_changed_cells_are_made_again() {
    QFETCH(int, changed);
    QFETCH(bool, whole);
    QImage Picture = Pattern();
    const ViewGeometry View = Geometry(QSize(250, 170), 5, QPoint(-1010, -2040));
    const QRect Visible = View.VisiblePixels();
    // The counts below rest on this size: columns 1010 / 32 = 31 to 1259 / 32 = 39 and rows 2040 /
    // 32 = 63 to 2209 / 32 = 69, so 63 cells.
    QCOMPARE(Visible.size(), QSize(9, 7));
    MagnifiedFrame Frame;
    Frame.Update(Picture, 1, View, true, Window);
    QCOMPARE(Frame.CellsMadeLast(), 63);
    std::vector<QPoint> Order{Visible.topLeft(), Visible.bottomRight(), Visible.topRight(),
                              Visible.bottomLeft()};
    for (int Y = Visible.top(); Y <= Visible.bottom(); ++Y) {
        for (int X = Visible.left(); X <= Visible.right(); ++X) {
            // A pixel may stand in Order only once: inverted twice, it would be back at its old
            // colour and fewer cells would have changed than the row says.
            if (std::find(Order.begin(), Order.end(), QPoint(X, Y)) == Order.end()) {
                Order.emplace_back(X, Y);
            }
        }
    }
    for (int I = 0; I < changed; ++I) {
        // Inverting gives a different colour whatever was there. As ~ clears the alpha too, it is
        // put back: white becomes 0xFF000000.
        Picture.setPixel(Order[I], ~Picture.pixel(Order[I]) | 0xFF000000);
    }
    const QImage& Made = Frame.Update(Picture, 2, View, true, Window);
    QCOMPARE(Frame.CellsMadeLast(), whole ? 63 : changed);
    const QString Found = Differences(Made, Picture, View, true);
    QVERIFY2(Found.isEmpty(), qPrintable(Found));
    // The same state again makes nothing.
    Frame.Update(Picture, 2, View, true, Window);
    QCOMPARE(Frame.CellsMadeLast(), 0);
}

// Whatever of the view changes, even with the picture's state the same, the frame is made anew.
void MagnifiedFrameTest::the_frame_follows_the_view() {
    const QImage Picture = Pattern();
    ViewGeometry View = Geometry(QSize(320, 240), 3, QPoint(-100, -100));
    MagnifiedFrame Frame;
    Frame.Update(Picture, 7, View, true, Window);
    // View is captured by reference, so each call sees the changes made just before it. A failing
    // check returns from the lambda alone, not from the test.
    const auto Follows = [&](bool Grid) {
        const QImage& Made = Frame.Update(Picture, 7, View, Grid, Window);
        const QString Found = Differences(Made, Picture, View, Grid);
        QVERIFY2(Found.isEmpty(), qPrintable(Found));
    };
    // The origin goes from 100 to 97 while columns 12 to 52 stay in sight at 8x, so comparing only
    // which pixels are visible would miss this move.
    View.MoveBy(QPoint(3, 0));
    Follows(true);
    Follows(false);
    View.ZoomBy(1, QPoint()); // about the corner: the origin's numbers double, the cells too
    Follows(false);
    View.SetView(QSize(321, 240), 1.0, true);
    Follows(false);
    Frame.Forget();
    View.ZoomBy(-4, QPoint()); // the real size, the origin where it was: (0, 0)
    Follows(true);
}

void MagnifiedFrameTest::the_marker_goes_around_the_step_data() {
    QTest::addColumn<int>("notches");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("stroke");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<int>("gap");
    QTest::addColumn<int>("white");
    QTest::addColumn<int>("coloured");
    // Below 8 device pixels a cell, a ring a stroke and twice a stroke wide, a few pixels away;
    // from there, round the cell, within the outer quarter of the cells next to it, where the
    // outlines of the rule's two pixels and the midpoint keep off: an eighth each in a cell of 8,
    // a stroke and two as at the real size where the cells have room for them.
    QTest::newRow("a pixel at the real size: a ring")
        << 0 << 1.0 << 1 << QRect(100, 50, 1, 1) << 3 << 1 << 2;
    QTest::newRow("a pixel at 4x: a ring") << 2 << 1.0 << 1 << QRect(10, 5, 1, 1) << 3 << 1 << 2;
    QTest::newRow("a pixel at 8x: its outline")
        << 3 << 1.0 << 1 << QRect(10, 5, 1, 1) << 0 << 1 << 1;
    QTest::newRow("twice the density, 4x: its outline")
        << 2 << 2.0 << 2 << QRect(10, 5, 1, 1) << 0 << 1 << 1;
    QTest::newRow("twice the density, real size: a ring")
        << 0 << 2.0 << 2 << QRect(10, 5, 1, 1) << 6 << 2 << 4;
    QTest::newRow("a text's area at the real size")
        << 0 << 1.0 << 1 << QRect(230, 130, 90, 14) << 0 << 1 << 2;
    QTest::newRow("16x") << 4 << 1.0 << 1 << QRect(10, 5, 1, 1) << 0 << 1 << 2;
    QTest::newRow("32x") << 5 << 1.0 << 1 << QRect(10, 5, 1, 1) << 0 << 1 << 2;
    QTest::newRow("twice the density, 16x") << 4 << 2.0 << 2 << QRect(10, 5, 1, 1) << 0 << 2 << 4;
    QTest::newRow("twice the density, 8x") << 3 << 2.0 << 2 << QRect(10, 5, 1, 1) << 0 << 2 << 2;
    // For the back of a room, three device pixels a stroke: in cells of 8 and 16 their quarter,
    // white an eighth; in cells of 32 a quarter too, white a stroke.
    QTest::newRow("a room's, 8x") << 3 << 1.0 << 3 << QRect(10, 5, 1, 1) << 0 << 1 << 1;
    QTest::newRow("a room's, 16x") << 4 << 1.0 << 3 << QRect(10, 5, 1, 1) << 0 << 2 << 2;
    QTest::newRow("a room's, 32x") << 5 << 1.0 << 3 << QRect(10, 5, 1, 1) << 0 << 3 << 5;
    QTest::newRow("a room's, real size: a ring")
        << 0 << 1.0 << 3 << QRect(100, 50, 1, 1) << 9 << 3 << 6;
}

// White right by what is marked, then the marker's colour; and nothing at all for step 0 or the
// whole picture.
void MagnifiedFrameTest::the_marker_goes_around_the_step() {
    QFETCH(int, notches);
    QFETCH(double, ratio);
    QFETCH(int, stroke);
    QFETCH(QRect, area);
    QFETCH(int, gap);
    QFETCH(int, white);
    QFETCH(int, coloured);
    const QSize View(static_cast<int>(640 * ratio), static_cast<int>(480 * ratio));
    const ViewGeometry Geometry = ::Geometry(View, notches, QPoint(), ratio);
    const StepMarker Marker(area, Geometry, stroke);
    const QRect Cells = Geometry.OnScreen(area).adjusted(-gap, -gap, gap, gap);
    const int Width = white + coloured;
    QCOMPARE(Marker.Bounds(), Cells.adjusted(-Width, -Width, Width, Width));

    QImage Screen(View, QImage::Format_RGB32);
    Screen.setDevicePixelRatio(ratio);
    Screen.fill(0xFF123456);
    {
        QPainter Painter(&Screen);
        Marker.Paint(Painter);
    }
    const int Y = Cells.center().y();
    QCOMPARE(Screen.pixel(Cells.left(), Y), 0xFF123456u);
    QCOMPARE(Screen.pixel(Cells.left() - 1, Y), 0xFFFFFFFFu);
    QCOMPARE(Screen.pixel(Cells.left() - white, Y), 0xFFFFFFFFu);
    QCOMPARE(Screen.pixel(Cells.left() - white - 1, Y), StepMarker::Colour);
    QCOMPARE(Screen.pixel(Cells.left() - Width, Y), StepMarker::Colour);
    QCOMPARE(Screen.pixel(Cells.left() - Width - 1, Y), 0xFF123456u);
    QCOMPARE(Screen.pixel(Cells.center().x(), Cells.bottom() + Width), StepMarker::Colour);
    QCOMPARE(Screen.pixel(Cells.center().x(), Cells.bottom() + Width + 1), 0xFF123456u);
    QCOMPARE(Screen.pixel(Cells.right() + white, Y), 0xFFFFFFFFu);
    QCOMPARE(Screen.pixel(Cells.right() + white + 1, Y), StepMarker::Colour);

    QVERIFY(StepMarker(QRect(), Geometry, stroke).Bounds().isNull());
    QVERIFY(StepMarker(QRect(0, 0, 640, 480), Geometry, stroke).Bounds().isNull());
}

// The two axes are decided apart. A point in the left half sends the box right, to 640 - 200 - 4 =
// 436, and one in the upper half sends it down, to 480 - 20 - 4 = 456; otherwise that coordinate
// is 4.
void MagnifiedFrameTest::the_readout_goes_across_from_what_it_reads_data() {
    QTest::addColumn<QPoint>("avoid");
    QTest::addColumn<QPoint>("place");
    // A box of 200 x 20 in a view of 640 x 480, 4 points from the view's edges.
    QTest::newRow("top-left") << QPoint(10, 10) << QPoint(436, 456);
    QTest::newRow("top-right") << QPoint(630, 10) << QPoint(4, 456);
    QTest::newRow("bottom-left") << QPoint(10, 470) << QPoint(436, 4);
    QTest::newRow("bottom-right") << QPoint(630, 470) << QPoint(4, 4);
    QTest::newRow("the middle counts as the lower right") << QPoint(320, 240) << QPoint(4, 4);
    QTest::newRow("just before the middle") << QPoint(319, 239) << QPoint(436, 456);
}

void MagnifiedFrameTest::the_readout_goes_across_from_what_it_reads() {
    QFETCH(QPoint, avoid);
    QFETCH(QPoint, place);
    QCOMPARE(ReadoutBox::PlaceFor(QSize(200, 20), QSize(640, 480), avoid), place);
}

QTEST_MAIN(MagnifiedFrameTest)
#include "MagnifiedFrameTest.moc"
