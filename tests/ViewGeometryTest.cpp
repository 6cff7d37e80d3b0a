// Where the magnified picture lies in the view, on its own, without a widget: the cell size at
// each screen scale, the view kept inside the picture, the zoom about a point, and which picture
// pixel each device pixel shows, checked against every device pixel of the view.
#include "view/ViewGeometry.h"

#include <QTest>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

ViewGeometry Geometry(QSize Picture, QSize View, double Ratio = 1.0, bool Stretched = true) {
    ViewGeometry Made;
    Made.SetView(View, Ratio, Stretched);
    Made.SetPicture(Picture);
    return Made;
}

// The pixels each device pixel of the view shows, found one device pixel at a time.
QRect PixelsShown(const ViewGeometry& Geometry) {
    QRect Shown;
    for (int Y = 0; Y < Geometry.View().height(); ++Y) {
        for (int X = 0; X < Geometry.View().width(); ++X) {
            if (const QPoint Pixel = Geometry.PixelAt(QPoint(X, Y)); Pixel.x() >= 0) {
                Shown |= QRect(Pixel, QSize(1, 1));
            }
        }
    }
    return Shown;
}

} // namespace

class ViewGeometryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cells_are_whole_device_pixels_data();
    void cells_are_whole_device_pixels();
    void the_view_stays_inside_the_picture();
    void a_smaller_picture_sits_centred_or_at_the_corner();
    void zoom_keeps_the_pixel_under_the_anchor_data();
    void zoom_keeps_the_pixel_under_the_anchor();
    void every_factor_keeps_the_pixel_under_the_anchor_data();
    void every_factor_keeps_the_pixel_under_the_anchor();
    void every_device_pixel_shows_its_pixel_data();
    void every_device_pixel_shows_its_pixel();
    void points_and_device_pixels_data();
    void points_and_device_pixels();
    void following_brings_a_pixel_to_the_middle_data();
    void following_brings_a_pixel_to_the_middle();
    void following_along_the_picture_s_edges_moves_seldom_data();
    void following_along_the_picture_s_edges_moves_seldom();
};

void ViewGeometryTest::cells_are_whole_device_pixels_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("stretched");
    QTest::addColumn<int>("notches");
    QTest::addColumn<int>("cell");
    QTest::newRow("1, real size") << 1.0 << true << 0 << 1;
    QTest::newRow("1, 32x") << 1.0 << true << 5 << 32;
    QTest::newRow("2, real size") << 2.0 << true << 0 << 2;
    QTest::newRow("2, 8x") << 2.0 << true << 3 << 16;
    QTest::newRow("1.5, real size: one device pixel") << 1.5 << true << 0 << 1;
    QTest::newRow("1.5, 4x") << 1.5 << true << 2 << 4;
    QTest::newRow("2.5, 2x") << 2.5 << true << 1 << 4;
    QTest::newRow("2, at the corner") << 2.0 << false << 1 << 2;
    QTest::newRow("beyond 32x") << 1.0 << true << 9 << 32;
}

void ViewGeometryTest::cells_are_whole_device_pixels() {
    QFETCH(double, ratio);
    QFETCH(bool, stretched);
    QFETCH(int, notches);
    QFETCH(int, cell);
    ViewGeometry View = Geometry(QSize(640, 480), QSize(640, 480), ratio, stretched);
    QCOMPARE(View.DeviceScale(), std::max(1, static_cast<int>(ratio)));
    View.ZoomBy(notches, QPoint(0, 0));
    QCOMPARE(View.CellSize(), cell);
}

void ViewGeometryTest::the_view_stays_inside_the_picture() {
    ViewGeometry View = Geometry(QSize(640, 480), QSize(640, 480));
    QVERIFY(View.ZoomBy(3, QPoint(320, 240))); // 8x
    const QPoint Far(640 * 8 - 640, 480 * 8 - 480);
    View.MoveBy(QPoint(-100000, -100000));
    QCOMPARE(View.Origin(), Far);
    View.MoveBy(QPoint(100000, 0));
    QCOMPARE(View.Origin(), QPoint(0, Far.y()));
    View.MoveBy(QPoint(-7, 100000));
    QCOMPARE(View.Origin(), QPoint(7, 0));
    // A view that grows past the magnified picture on one side is clamped again at once.
    View.SetView(QSize(6000, 300), 1.0, true);
    QCOMPARE(View.Origin(), QPoint(-(6000 - 640 * 8) / 2, 0));
    // The factor stays within its bounds, and says when it did not change.
    QVERIFY(!View.ZoomBy(0, QPoint()));
    QVERIFY(View.ZoomBy(10, QPoint()));
    QCOMPARE(View.Factor(), 32);
    QVERIFY(!View.ZoomBy(1, QPoint()));
    QVERIFY(View.ZoomBy(-10, QPoint()));
    QCOMPARE(View.Factor(), 1);
    QVERIFY(!View.ZoomBy(-1, QPoint()));
}

void ViewGeometryTest::a_smaller_picture_sits_centred_or_at_the_corner() {
    ViewGeometry Centred = Geometry(QSize(640, 480), QSize(1001, 700), 1.5, true);
    QCOMPARE(Centred.Origin(), QPoint(-(1001 - 640) / 2, -(700 - 480) / 2));
    QCOMPARE(Centred.PixelAt(QPoint(-Centred.Origin().x() - 1, 300)), QPoint(-1, -1));
    QCOMPARE(Centred.PixelAt(-Centred.Origin()), QPoint(0, 0));
    QCOMPARE(Centred.PixelAt(QPoint(-Centred.Origin().x() + 640, 300)), QPoint(-1, -1));
    const ViewGeometry AtTheCorner = Geometry(QSize(640, 480), QSize(1001, 700), 1.5, false);
    QCOMPARE(AtTheCorner.Origin(), QPoint(0, 0));
    // Nothing shows before there is a picture.
    QCOMPARE(Geometry(QSize(), QSize(640, 480)).PixelAt(QPoint(0, 0)), QPoint(-1, -1));
    QVERIFY(!Geometry(QSize(), QSize(640, 480)).ZoomBy(1, QPoint()));
}

void ViewGeometryTest::zoom_keeps_the_pixel_under_the_anchor_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QPoint>("anchor");
    QTest::newRow("middle") << 1.0 << QPoint(320, 240);
    QTest::newRow("odd point") << 1.0 << QPoint(333, 101);
    QTest::newRow("top-left") << 1.0 << QPoint(0, 0);
    QTest::newRow("bottom-right") << 1.0 << QPoint(639, 479);
    QTest::newRow("twice the density") << 2.0 << QPoint(1001, 333);
}

// Into the picture and back out, from wherever the view was moved: the pixel under the anchor
// stays under it whenever the view need not be clamped.
void ViewGeometryTest::zoom_keeps_the_pixel_under_the_anchor() {
    QFETCH(double, ratio);
    QFETCH(QPoint, anchor);
    const QSize View(static_cast<int>(640 * ratio), static_cast<int>(480 * ratio));
    ViewGeometry Zoomed = Geometry(QSize(640, 480), View, ratio);
    const QPoint Pixel = Zoomed.PixelAt(anchor);
    for (int Factor = 1; Factor < ViewGeometry::FactorCount; ++Factor) {
        QVERIFY(Zoomed.ZoomBy(1, anchor));
        QCOMPARE(Zoomed.PixelAt(anchor), Pixel);
    }
    Zoomed.MoveBy(QPoint(13, -29)); // off the grid of cells
    const QPoint Moved = Zoomed.PixelAt(anchor);
    for (int Factor = ViewGeometry::FactorCount - 1; Factor > 1; --Factor) {
        QVERIFY(Zoomed.ZoomBy(-1, anchor));
        QCOMPARE(Zoomed.PixelAt(anchor), Moved);
    }
    // At the real size the whole picture shows, as it is.
    QVERIFY(Zoomed.ZoomBy(-1, anchor));
    QCOMPARE(Zoomed.Origin(), QPoint(0, 0));
}

void ViewGeometryTest::every_factor_keeps_the_pixel_under_the_anchor_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("stretched");
    QTest::addColumn<QSize>("view");
    QTest::addColumn<QPoint>("anchor");
    // The dialog's view, a projector's window of 1,920 x 1,080 (where the picture at 2x is still
    // smaller than the view) and a narrow one, in points; anchors in the middle and by the edges
    // and corners, as fractions of the view's device pixels (0 the first, 1000 the last).
    for (const double Ratio : {1.0, 1.5, 2.0}) {
        for (const bool Stretched : {true, false}) {
            for (const QSize View : {QSize(640, 480), QSize(1920, 1080), QSize(420, 700)}) {
                for (const QPoint Anchor : {QPoint(500, 500), QPoint(0, 0), QPoint(1000, 1000),
                                            QPoint(3, 500), QPoint(1000, 2), QPoint(310, 880)}) {
                    QTest::addRow("%g, %s, %d x %d, at %d, %d of 1000", Ratio,
                                  Stretched ? "stretched" : "at the corner", View.width(),
                                  View.height(), Anchor.x(), Anchor.y())
                        << Ratio << Stretched << View << Anchor;
                }
            }
        }
    }
}

// Up through every factor and down again, one at a time about the same device pixel: along each
// axis, where some place of the view within its bounds keeps the pixel under the anchor in its
// cell, it is kept; otherwise the view is at the bound nearest it. The bounds: inside the picture
// where it is larger than the view; where it is smaller, the picture whole in the view (at the
// corner unless stretched), and centred at the real size.
void ViewGeometryTest::every_factor_keeps_the_pixel_under_the_anchor() {
    QFETCH(double, ratio);
    QFETCH(bool, stretched);
    QFETCH(QSize, view);
    QFETCH(QPoint, anchor);
    const QSize Device(static_cast<int>(std::lround(view.width() * ratio)),
                       static_cast<int>(std::lround(view.height() * ratio)));
    const QPoint At(anchor.x() * (Device.width() - 1) / 1000,
                    anchor.y() * (Device.height() - 1) / 1000);
    ViewGeometry Zoomed = Geometry(QSize(640, 480), Device, ratio, stretched);
    const int Scale = std::max(1, static_cast<int>(std::floor(ratio)));
    std::vector<int> Steps(ViewGeometry::FactorCount - 1, 1);
    Steps.insert(Steps.end(), ViewGeometry::FactorCount - 1, -1);
    int Factor = 1;
    for (const int Step : Steps) {
        const QPoint Pixel = Zoomed.PixelAt(At);
        QVERIFY(Zoomed.ZoomBy(Step, At));
        Factor = Step > 0 ? Factor * 2 : Factor / 2;
        QCOMPARE(Zoomed.Factor(), Factor);
        const int Cell = (stretched ? Scale : 1) * Factor;
        const auto Axis = [&](const char* Name, int Was, int Anchor, int Origin, int Picture,
                              int Side) -> QString {
            const int Shown = Picture * Cell;
            int Low = 0, High = Shown - Side;
            if (Shown <= Side) {
                Low = stretched ? (Factor == 1 ? -(Side - Shown) / 2 : Shown - Side) : 0;
                High = stretched && Factor == 1 ? Low : 0;
            }
            const QString Said = QString("%1x, %2: origin %3, bounds %4 to %5, pixel %6 was at %7")
                                     .arg(Factor)
                                     .arg(Name)
                                     .arg(Origin)
                                     .arg(Low)
                                     .arg(High)
                                     .arg(Was)
                                     .arg(Anchor);
            if (Origin < Low || Origin > High) {
                return "out of bounds: " + Said;
            }
            if (Was < 0 || (Shown <= Side && stretched && Factor == 1)) {
                return QString(); // nothing under the anchor to keep, or centred as at first
            }
            // The origins that put the anchor in the pixel's cell.
            const int First = Was * Cell - Anchor, Last = Was * Cell + Cell - 1 - Anchor;
            if (First <= High && Last >= Low) {
                return First <= Origin && Origin <= Last ? QString() : "moved: " + Said;
            }
            return Origin == (Last < Low ? Low : High) ? QString() : "not at the bound: " + Said;
        };
        const QString Wrong =
            Axis("x", Pixel.x(), At.x(), Zoomed.Origin().x(), 640, Device.width()) +
            Axis("y", Pixel.y(), At.y(), Zoomed.Origin().y(), 480, Device.height());
        QVERIFY2(Wrong.isEmpty(), qPrintable(Wrong));
    }
}

void ViewGeometryTest::every_device_pixel_shows_its_pixel_data() {
    QTest::addColumn<int>("notches");
    QTest::addColumn<QPoint>("moved");
    QTest::addColumn<QSize>("view");
    QTest::newRow("real size") << 0 << QPoint() << QSize(640, 480);
    QTest::newRow("2x, cells cut at the edges") << 1 << QPoint(-3, -5) << QSize(201, 157);
    QTest::newRow("32x, cells cut at the edges") << 5 << QPoint(-1000, -777) << QSize(250, 130);
    QTest::newRow("8x, at the far corner") << 3 << QPoint(-99999, -99999) << QSize(300, 200);
    QTest::newRow("centred") << 0 << QPoint() << QSize(700, 500);
}

// The pixels in sight are exactly those some device pixel shows, and each pixel's cell on the
// screen is exactly the device pixels that show it.
void ViewGeometryTest::every_device_pixel_shows_its_pixel() {
    QFETCH(int, notches);
    QFETCH(QPoint, moved);
    QFETCH(QSize, view);
    ViewGeometry Shown = Geometry(QSize(640, 480), view);
    Shown.ZoomBy(notches, QPoint());
    Shown.MoveBy(moved);
    const QRect Visible = Shown.VisiblePixels();
    QCOMPARE(Visible, PixelsShown(Shown));
    for (const QPoint Pixel : {Visible.topLeft(), Visible.bottomRight(), Visible.center()}) {
        const QRect Cell = Shown.OnScreen(QRect(Pixel, QSize(1, 1)));
        QCOMPARE(Cell.size(), QSize(Shown.CellSize(), Shown.CellSize()));
        for (int Y = Cell.top() - 1; Y <= Cell.bottom() + 1; ++Y) {
            for (int X = Cell.left() - 1; X <= Cell.right() + 1; ++X) {
                QCOMPARE(Shown.PixelAt(QPoint(X, Y)) == Pixel, Cell.contains(X, Y));
            }
        }
    }
}

void ViewGeometryTest::points_and_device_pixels_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QPoint>("device");
    QTest::addColumn<QPoint>("back");
    QTest::newRow("1") << 1.0 << QPointF(10.7, 3.2) << QPoint(10, 3) << QPoint(10, 3);
    QTest::newRow("2") << 2.0 << QPointF(10.7, 3.2) << QPoint(21, 6) << QPoint(10, 3);
    QTest::newRow("1.5") << 1.5 << QPointF(11, 3) << QPoint(16, 4) << QPoint(10, 2);
    QTest::newRow("before the first") << 2.0 << QPointF(-0.2, 0) << QPoint(-1, 0) << QPoint(0, 0);
}

void ViewGeometryTest::points_and_device_pixels() {
    QFETCH(double, ratio);
    QFETCH(QPointF, point);
    QFETCH(QPoint, device);
    QFETCH(QPoint, back);
    const ViewGeometry View = Geometry(QSize(640, 480), QSize(640, 480), ratio);
    QCOMPARE(View.ToDevice(point), device);
    QCOMPARE(View.ToPoint(device), back);
}

void ViewGeometryTest::following_brings_a_pixel_to_the_middle_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("moves");
    QTest::addColumn<QPoint>("origin");
    // 8x in a view of 640 x 480 whose top-left corner shows pixel (100, 100): the margin is 80
    // and 60 device pixels, 10 and 7.5 cells.
    QTest::newRow("inside the margin")
        << QPoint(800, 800) << QPoint(110, 108) << false << QPoint(800, 800);
    QTest::newRow("the last cell inside it")
        << QPoint(800, 800) << QPoint(169, 151) << false << QPoint(800, 800);
    // Along the axis whose margin it is in, and only that one.
    QTest::newRow("in the right margin")
        << QPoint(800, 800) << QPoint(170, 130) << true << QPoint(170 * 8 + 3 - 320, 800);
    QTest::newRow("in the top margin")
        << QPoint(800, 800) << QPoint(130, 107) << true << QPoint(800, 107 * 8 + 3 - 240);
    QTest::newRow("in both, by a corner of the view")
        << QPoint(800, 800) << QPoint(170, 107) << true
        << QPoint(170 * 8 + 3 - 320, 107 * 8 + 3 - 240);
    QTest::newRow("out of sight, by the picture's corner")
        << QPoint(800, 800) << QPoint(2, 1) << true << QPoint(0, 0);
    QTest::newRow("at the far corner")
        << QPoint(800, 800) << QPoint(639, 479) << true << QPoint(640 * 8 - 640, 480 * 8 - 480);
    // The right and bottom margins as wide as the left and top ones: the view moved by a few
    // device pixels, a cell ends on a margin's first device pixel, or on the one before it.
    QTest::newRow("a cell ending on the right margin")
        << QPoint(807, 800) << QPoint(170, 130) << true << QPoint(807 + 556 - 320, 800);
    QTest::newRow("a cell ending just before the right margin")
        << QPoint(808, 800) << QPoint(170, 130) << false << QPoint(808, 800);
    QTest::newRow("a cell ending on the bottom margin")
        << QPoint(800, 803) << QPoint(130, 152) << true << QPoint(800, 803 + 416 - 240);
    QTest::newRow("a cell ending just before the bottom margin")
        << QPoint(800, 804) << QPoint(130, 152) << false << QPoint(800, 804);
}

void ViewGeometryTest::following_brings_a_pixel_to_the_middle() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, pixel);
    QFETCH(bool, moves);
    QFETCH(QPoint, origin);
    ViewGeometry View = Geometry(QSize(640, 480), QSize(640, 480));
    View.ZoomBy(3, QPoint());
    View.MoveBy(-from);
    QCOMPARE(View.Follow(QRect(pixel, QSize(1, 1))), moves);
    QCOMPARE(View.Origin(), origin);
}

void ViewGeometryTest::following_along_the_picture_s_edges_moves_seldom_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("view");
    QTest::addColumn<QList<QPoint>>("ends");
    // Runs of pixels a figure sets along the picture's edges, by their ends: each row, column and
    // corner, the way a routine draws it.
    const QList<QPair<const char*, QList<QPoint>>> Runs{
        {"the bottom row", {{50, 479}, {500, 479}}},
        {"the top row", {{500, 0}, {50, 0}}},
        {"the left column", {{0, 30}, {0, 450}}},
        {"the right column", {{639, 450}, {639, 30}}},
        {"into the bottom-right corner and up", {{400, 479}, {639, 479}, {639, 250}}},
        {"into the top-left corner and down", {{200, 0}, {0, 0}, {0, 250}}},
        {"into the top-right corner and left", {{639, 300}, {639, 0}, {400, 0}}},
        {"into the bottom-left corner and right", {{0, 250}, {0, 479}, {250, 479}}},
    };
    for (const double Ratio : {1.0, 1.5, 2.0}) {
        for (const QSize View : {QSize(640, 480), QSize(1024, 640)}) {
            for (const auto& [Name, Ends] : Runs) {
                QTest::addRow("%s, at %g, in %d x %d", Name, Ratio, View.width(), View.height())
                    << Ratio << View << Ends;
            }
        }
    }
}

// At 8x, a step at a time along the run, as a replay follows it: each step in sight, and the
// view moves only when the step nears the edge of the view it goes towards, so at most once for
// every three eighths of the view the run covers (from the middle to the margin), and never along
// an axis where the picture's edge stops it.
void ViewGeometryTest::following_along_the_picture_s_edges_moves_seldom() {
    QFETCH(double, ratio);
    QFETCH(QSize, view);
    QFETCH(QList<QPoint>, ends);
    ViewGeometry Geometry;
    Geometry.SetView(view * ratio, ratio, true);
    Geometry.SetPicture(QSize(640, 480));
    Geometry.ZoomBy(3, QPoint());
    const int Cell = Geometry.CellSize();
    int Moves = 0;
    double Allowed = ends.size() - 1; // a jump to each run's start
    for (int Part = 0; Part + 1 < ends.size(); ++Part) {
        const QPoint From = ends[Part], To = ends[Part + 1];
        const QPoint Step((To.x() > From.x()) - (To.x() < From.x()),
                          (To.y() > From.y()) - (To.y() < From.y()));
        const int Length = std::max(std::abs(To.x() - From.x()), std::abs(To.y() - From.y()));
        const int Side = Step.x() != 0 ? Geometry.View().width() : Geometry.View().height();
        Allowed += std::ceil(Length * Cell / (3.0 * Side / 8)) + 1;
        for (int K = 0; K <= Length; ++K) {
            const QPoint Pixel = From + Step * K;
            Moves += Geometry.Follow(QRect(Pixel, QSize(1, 1)));
            QVERIFY2(QRect(QPoint(), Geometry.View())
                         .contains(Geometry.OnScreen(QRect(Pixel, QSize(1, 1)))),
                     qPrintable(QString("(%1, %2) out of sight").arg(Pixel.x()).arg(Pixel.y())));
        }
    }
    QVERIFY2(Moves <= Allowed, qPrintable(QString("%1 moves, %2 at most").arg(Moves).arg(Allowed)));
}

QTEST_MAIN(ViewGeometryTest)
#include "ViewGeometryTest.moc"
