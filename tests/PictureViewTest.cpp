// The magnifying view of the picture, used with the real gestures: the wheel, a drag, the menu
// and the zoom keys. The view only ever shows the picture; it never changes it.
#include "support/Gestures.h"
#include "support/ShownWindow.h"
#include "support/ViewCheck.h"
#include "support/ViewPoints.h"

#include "platform/Application.h"
#include "view/PictureView.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

QMenu* OpenMenu(PictureView* View, QPoint At = QPoint(320, 240)) {
    return RightClickMenu(View, At);
}

QAction* Item(QMenu* Menu, const QString& Text) { return MenuItem(Menu, Text); }

QLabel* Readout(PictureView* View) {
    return View->findChild<QLabel*>(QStringLiteral("figuras-readout"));
}

QString Named(QPoint Pixel) { return QString("(%1, %2)").arg(Pixel.x()).arg(Pixel.y()); }

// The device pixel of the magnified picture at the view's top-left corner where the picture is
// smaller than the view and centred in it, along one axis; at 1.5 and the real size, the case.
int Centred(int PictureSide, int Cell, int DeviceSide) {
    return -(DeviceSide - PictureSide * Cell) / 2;
}

// A notch of the wheel at a point keeps the picture pixel under it, wherever a view with the pixel
// still there can lie inside the picture; where none can (the picture's edge near, or the picture
// smaller than the view), the view lies against the picture's edge, or centred, and the pixel is
// still in sight. Empty when that held at every notch; otherwise what went wrong.
QString WheelKeeping(PictureView* View, QPoint Point, int Notches) {
    const QPoint Device = DeviceOf(View, Point);
    const QSize Picture(640, 480);
    const QSize Side = DeviceSize(View);
    for (int Notch = 0; Notch < std::abs(Notches); ++Notch) {
        const QPoint Pixel = View->PixelAt(Device);
        Wheel(View, Point, Notches > 0 ? 1 : -1);
        const int Cell = CellOf(View);
        const QPoint Origin = View->Origin();
        const QPoint Now = View->PixelAt(Device);
        const auto Axis = [&](const char* Name, int Under, int At, int Was, int Pic, int Dev,
                              int Start) -> QString {
            // Whether some place of the pixel's cell about the pointer keeps the view inside
            // the picture.
            const int Low = std::max(0, At - Was * Cell);
            const int High = std::min(Cell - 1, At + (Pic - Was) * Cell - Dev);
            const bool CanStay = Was >= 0 && Pic * Cell >= Dev && Low <= High;
            if (CanStay) {
                return Under == Was ? QString()
                                    : QString("%1: pixel %2 under the pointer, not %3")
                                          .arg(Name)
                                          .arg(Under)
                                          .arg(Was);
            }
            const bool AtAnEdge = Pic * Cell < Dev ? Start == Centred(Pic, Cell, Dev)
                                                   : Start == 0 || Start == Pic * Cell - Dev;
            if (!AtAnEdge) {
                return QString("%1: the pixel moved, the view not at an edge (origin %2)")
                    .arg(Name)
                    .arg(Start);
            }
            const int CellStart = Was * Cell - Start;
            if (Was >= 0 && (CellStart + Cell <= 0 || CellStart >= Dev)) {
                return QString("%1: pixel %2 left the view").arg(Name).arg(Was);
            }
            return QString();
        };
        const QString Wrong =
            Axis("x", Now.x(), Device.x(), Pixel.x(), Picture.width(), Side.width(), Origin.x()) +
            Axis("y", Now.y(), Device.y(), Pixel.y(), Picture.height(), Side.height(), Origin.y());
        if (!Wrong.isEmpty()) {
            return QString("at %1x, about %2 on %3: %4")
                .arg(View->Factor())
                .arg(Named(Point))
                .arg(Named(Pixel))
                .arg(Wrong);
        }
    }
    return QString();
}

// Notches of the wheel about a picture pixel, the pointer brought back onto it before each (or,
// where no whole point falls on it, onto the pixel before it): a notch at 1.5 and the real size
// may have to move the picture under it, to fill the view. Empty when each notch did as above.
QString ZoomAbout(PictureView* View, QPoint Pixel, int Notches) {
    for (int Notch = 0; Notch < std::abs(Notches); ++Notch) {
        const std::optional<QPoint> Pointer = PointNear(View, Pixel);
        if (!Pointer) {
            return QString("at %1x, %2 out of view").arg(View->Factor()).arg(Named(Pixel));
        }
        if (const QString Wrong = WheelKeeping(View, *Pointer, Notches > 0 ? 1 : -1);
            !Wrong.isEmpty()) {
            return Wrong;
        }
    }
    return QString();
}

} // namespace

class PictureViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void zoom_keeps_the_pixel_under_the_pointer_data();
    void zoom_keeps_the_pixel_under_the_pointer();
    void the_view_stays_inside_the_picture_at_every_edge();
    void every_screen_pixel_shows_its_picture_pixel_data();
    void every_screen_pixel_shows_its_picture_pixel();
    void the_grid_is_switched_off_from_the_menu();
    void the_menu_offers_what_can_act_data();
    void the_menu_offers_what_can_act();
    void the_readout_names_the_pixel_under_the_pointer_data();
    void the_readout_names_the_pixel_under_the_pointer();
    void zoom_keys_work_from_a_field_and_leave_its_text();
    void copied_picture_is_the_bitmap_at_its_real_size();
    void a_draw_command_while_zoomed_paints_once_and_keeps_the_view();
    void changes_of_the_shown_pixels_are_shown();
    void bad_gestures_do_no_harm();
    void the_menu_key_opens_the_menu_over_the_picture_only();
    void zoom_keys_while_the_error_box_is_open_are_the_box_s();
    void zoom_keys_as_keyboards_send_them_data();
    void zoom_keys_as_keyboards_send_them();
    void changes_in_cells_cut_by_the_view_s_edges_are_shown_data();
    void changes_in_cells_cut_by_the_view_s_edges_are_shown();
    void the_grid_stands_out_from_every_colour_of_the_picture();
    void ideal_lines_show_the_last_change_s_sides_data();
    void ideal_lines_show_the_last_change_s_sides();
    void the_copied_view_is_the_screen_data();
    void the_copied_view_is_the_screen();
    void the_readout_follows_a_zoom_by_the_keys_data();
    void the_readout_follows_a_zoom_by_the_keys();
    void many_changes_of_the_shown_pixels_are_shown_data();
    void many_changes_of_the_shown_pixels_are_shown();
    void the_pixel_under_the_pointer_follows_a_drag();
    void changes_just_beyond_the_view_s_edges_leave_it_as_it_was_data();
    void changes_just_beyond_the_view_s_edges_leave_it_as_it_was();

private:
    // The fixture's parallelogram drawn again as a command of its own, the last change.
    void DrawTheParallelogramAgain();
    // Zoomed about the parallelogram's left side, which is then dragged to the view's middle.
    void BringTheParallelogramToTheMiddle(int Notches);
    // Whether the screen (or a copy of it) has a pixel of the ideal lines' colour within a
    // device pixel of a point of the picture.
    bool LinedAt(const QImage& Screen, QPointF Pixel) const;

    std::unique_ptr<TForm1> Form;
    PictureView* View = nullptr;
    QImage Before;
};

void PictureViewTest::init() {
    Form = ShowNewWindow();
    QVERIFY(Form);
    View = ViewOf(Form->Image1);
    // A rectangle (red runs, black corners), a parallelogram (blue slanted sides) and a notice.
    Form->DesenhaRectangulo(50, 30, 500, 400);
    Form->DesenhaParalelogramo(10, 10, 30, 14, 20);
    Form->DesenhaTriangulo(0, 0, 10, 10);
    Form->Image1->Handle()->repaint();
    Before = Form->Image1->Canvas->Bitmap().copy();
}

void PictureViewTest::DrawTheParallelogramAgain() {
    // What the fixture drew outside any event is told first.
    CallEventHandler([](TObject*) {}, nullptr);
    CallEventHandler([this](TObject*) { Form->DesenhaParalelogramo(10, 10, 30, 14, 20); }, nullptr);
    QVERIFY(Form->Image1->Canvas->LastChange());
}

void PictureViewTest::cleanup() {
    // Nothing the view does changes the picture.
    QCOMPARE(Form->Image1->Canvas->Bitmap(), Before);
    if (QWidget* Popup = QApplication::activePopupWidget()) {
        Popup->close();
    }
    Form.reset();
}

void PictureViewTest::zoom_keeps_the_pixel_under_the_pointer_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::newRow("middle") << QPoint(320, 240);
    QTest::newRow("on the slanted side") << QPoint(12, 468);
    QTest::newRow("top-left corner") << QPoint(0, 0);
    QTest::newRow("bottom-right corner") << QPoint(639, 479);
    QTest::newRow("by the right edge") << QPoint(637, 100);
}

void PictureViewTest::zoom_keeps_the_pixel_under_the_pointer() {
    QFETCH(QPoint, pixel);
    // At the real size the picture is centred, its cells the whole device pixels of a point: at
    // 1 and 2 it fills the view, at 1.5 it leaves a margin all round.
    const int Cell = CellOf(View);
    QCOMPARE(View->CellSize(), Cell);
    const QSize Side = DeviceSize(View);
    const QPoint Centre(Centred(640, Cell, Side.width()), Centred(480, Cell, Side.height()));
    QCOMPARE(View->Origin(), Centre);
    // The pointer over the pixel; at 1.5, where no whole point falls on it, over the one before.
    const std::optional<QPoint> Pointer = PointNear(View, pixel);
    QVERIFY(Pointer);
    const QPoint Pixel = View->PixelAt(DeviceOf(View, *Pointer));
    const bool Whole = Density(View) == std::floor(Density(View));
    const QPoint Back = pixel - Pixel;
    QVERIFY2(Back.isNull() ||
                 (!Whole && Back.x() >= 0 && Back.y() >= 0 && Back.x() <= 1 && Back.y() <= 1),
             qPrintable(Named(Pixel)));
    // The screen follows each time, also where the origin stays where it was (about the
    // top-left corner).
    const auto ShownRight = [this] {
        const QString Differences = ViewDifferences(Form->Image1);
        QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
    };
    View->repaint();
    for (const int Factor : {2, 4, 8, 16, 32}) {
        const QString Wrong = WheelKeeping(View, *Pointer, 1);
        QVERIFY2(Wrong.isEmpty(), qPrintable(Wrong));
        QCOMPARE(View->Factor(), Factor);
        ShownRight();
    }
    for (const int Factor : {16, 8, 4, 2, 1}) {
        const QString Wrong = WheelKeeping(View, *Pointer, -1);
        QVERIFY2(Wrong.isEmpty(), qPrintable(Wrong));
        QCOMPARE(View->Factor(), Factor);
        ShownRight();
    }
    // Back at the real size, as at first.
    QCOMPARE(View->Origin(), Centre);
    QCOMPARE(View->PixelAt(DeviceOf(View, *Pointer)), Pixel);
}

void PictureViewTest::the_view_stays_inside_the_picture_at_every_edge() {
    Wheel(View, QPoint(320, 240), 3); // 8x
    const int Cell = CellOf(View);
    const QSize Side = DeviceSize(View);
    const QPoint Far(640 * Cell - Side.width(), 480 * Cell - Side.height());
    const auto DragTimes = [this](QPoint From, QPoint To) {
        for (int Times = 0; Times < 12; ++Times) { // more than enough to cross the picture
            Drag(View, From, To);
        }
    };
    // Dragging the picture right and down as far as it goes shows its top-left corner, and the
    // other way its bottom-right one; then each edge on its own, left and top.
    DragTimes(QPoint(10, 10), QPoint(630, 470));
    QCOMPARE(View->Origin(), QPoint(0, 0));
    QCOMPARE(View->PixelAt(QPoint(0, 0)), QPoint(0, 0));
    DragTimes(QPoint(630, 470), QPoint(10, 10));
    QCOMPARE(View->Origin(), Far);
    QCOMPARE(View->PixelAt(LastDevicePixel(View)), QPoint(639, 479));
    DragTimes(QPoint(10, 240), QPoint(630, 240));
    QCOMPARE(View->Origin(), QPoint(0, Far.y()));
    DragTimes(QPoint(320, 10), QPoint(320, 470));
    QCOMPARE(View->Origin(), QPoint(0, 0));
    const QString Differences = ViewDifferences(Form->Image1);
    QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
}

void PictureViewTest::every_screen_pixel_shows_its_picture_pixel_data() {
    QTest::addColumn<int>("notches");
    QTest::addColumn<bool>("grid");
    QTest::newRow("1x") << 0 << false;
    QTest::newRow("2x") << 1 << false;
    QTest::newRow("4x, no grid yet") << 2 << false;
    QTest::newRow("8x, with the grid") << 3 << true;
    QTest::newRow("32x, with the grid") << 5 << true;
}

void PictureViewTest::every_screen_pixel_shows_its_picture_pixel() {
    QFETCH(int, notches);
    QFETCH(bool, grid);
    // About a slanted side and a corner mark, away from the picture's own corner.
    const QString Wrong = ZoomAbout(View, QPoint(15, 467), notches);
    QVERIFY2(Wrong.isEmpty(), qPrintable(Wrong));
    QCOMPARE(View->GridShown(), grid);
    const QString Differences = ViewDifferences(Form->Image1);
    QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
    if (grid) {
        const QImage Shown = View->grab().toImage();
        const int Cell = CellOf(View);
        QCOMPARE(Shown.pixel(0, (Cell - View->Origin().y() % Cell) % Cell),
                 PictureView::GridColour);
    }
}

void PictureViewTest::the_grid_is_switched_off_from_the_menu() {
    QString Wrong = ZoomAbout(View, QPoint(100, 449), 3);
    QVERIFY2(Wrong.isEmpty(), qPrintable(Wrong));
    QVERIFY(View->GridShown());
    View->repaint(); // shown with the grid first: switching it off must change what shows
    QMenu* Menu = OpenMenu(View);
    QVERIFY(Menu);
    QAction* Grid = Item(Menu, "Grelha de pixels");
    QVERIFY(Grid && Grid->isCheckable() && Grid->isChecked());
    Grid->trigger();
    QVERIFY(!View->GridShown());
    QVERIFY(!View->GridOn());
    QString Differences = ViewDifferences(Form->Image1);
    QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
    // And on again, from a frame without it.
    View->SetGridOn(true);
    Differences = ViewDifferences(Form->Image1);
    QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
    View->SetGridOn(false);
    // Drawing and zooming keep the choice.
    Wrong = ZoomAbout(View, QPoint(100, 449), 1);
    QVERIFY2(Wrong.isEmpty(), qPrintable(Wrong));
    ClickButton(Form->Desenha);
    QVERIFY(!View->GridOn());
}

void PictureViewTest::the_menu_offers_what_can_act_data() {
    QTest::addColumn<bool>("fresh");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<int>("notches");
    QTest::addColumn<bool>("in");
    QTest::addColumn<bool>("out");
    QTest::addColumn<bool>("steps");
    // At the real size there is nothing to reduce or to go back to, at 32x nothing to enlarge;
    // until a figure is drawn there are no steps to check, replay or copy. There is always a
    // picture to copy.
    QTest::newRow("a new window") << true << false << 0 << true << false << false;
    QTest::newRow("a new window, a figure drawn") << true << true << 0 << true << false << true;
    QTest::newRow("the figures drawn, 2x") << false << true << 1 << true << true << true;
    QTest::newRow("the figures drawn, 32x") << false << true << 5 << false << true << true;
}

void PictureViewTest::the_menu_offers_what_can_act() {
    QFETCH(bool, fresh);
    QFETCH(bool, drawn);
    QFETCH(int, notches);
    QFETCH(bool, in);
    QFETCH(bool, out);
    QFETCH(bool, steps);
    if (fresh) {
        Form = ShowNewWindow();
        QVERIFY(Form);
        View = ViewOf(Form->Image1);
        if (drawn) {
            ClickButton(Form->Desenha);
        }
        Before = Form->Image1->Canvas->Bitmap().copy();
    } else {
        DrawTheParallelogramAgain();
        Before = Form->Image1->Canvas->Bitmap().copy();
    }
    Wheel(View, QPoint(View->width() / 2, View->height() / 2), notches);
    QMenu* Menu = OpenMenu(View);
    QVERIFY(Menu);
    QStringList Texts;
    for (QAction* Action : Menu->actions()) {
        Texts << (Action->isSeparator() ? QString("-") : Action->text());
    }
    // What the first names is the history's (see HistoryTest).
    QVERIFY2(Texts.front().startsWith("Desfazer"), qPrintable(Texts.front()));
    Texts.front() = "Desfazer";
    QCOMPARE(Texts, QStringList({"Desfazer",
                                 "Refazer",
                                 "-",
                                 "Ampliar",
                                 "Reduzir",
                                 "Tamanho real",
                                 "-",
                                 "Grelha de pixels",
                                 "Linhas ideais",
                                 "Conferir os lados",
                                 "Ver em grande",
                                 "Rever e adivinhar",
                                 "-",
                                 "Guardar imagem…",
                                 "Guardar vista…",
                                 "Guardar os passos…",
                                 "Copiar vista",
                                 "Copiar imagem",
                                 "Rever passo a passo",
                                 "Copiar os passos"}));
    QCOMPARE(Item(Menu, "Conferir os lados")->shortcut(), QKeySequence("F6"));
    QCOMPARE(Item(Menu, "Ampliar")->shortcut(), QKeySequence("Ctrl++"));
    QCOMPARE(Item(Menu, "Rever passo a passo")->shortcut(), QKeySequence("F5"));
    QCOMPARE(Item(Menu, "Rever e adivinhar")->shortcut(), QKeySequence("Shift+F5"));
    QCOMPARE(Item(Menu, "Ver em grande")->shortcut(), QKeySequence("F11"));
    QCOMPARE(Item(Menu, "Reduzir")->shortcut(), QKeySequence("Ctrl+-"));
    QCOMPARE(Item(Menu, "Tamanho real")->shortcut(), QKeySequence("Ctrl+0"));
    QCOMPARE(Item(Menu, "Guardar imagem…")->shortcut(), QKeySequence("Ctrl+S"));
    const std::pair<const char*, bool> Enabled[] = {
        {"Ampliar", in},
        {"Reduzir", out},
        {"Tamanho real", out},
        {"Grelha de pixels", true},
        {"Linhas ideais", true},
        {"Conferir os lados", steps},
        {"Ver em grande", true},
        {"Rever e adivinhar", steps},
        {"Guardar imagem…", true},
        {"Guardar vista…", true},
        {"Guardar os passos…", steps},
        {"Copiar vista", true},
        {"Copiar imagem", true},
        {"Rever passo a passo", steps},
        {"Copiar os passos", steps},
    };
    for (const auto& [Text, On] : Enabled) {
        QVERIFY2(Item(Menu, Text)->isEnabled() == On, Text);
    }
    // What is offered acts.
    const int Factor = View->Factor();
    if (in) {
        Item(Menu, "Ampliar")->trigger();
        QCOMPARE(View->Factor(), Factor * 2);
    } else {
        Item(Menu, "Tamanho real")->trigger();
        QCOMPARE(View->Factor(), 1);
    }
    Menu->close();
}

void PictureViewTest::the_readout_names_the_pixel_under_the_pointer_data() {
    QTest::addColumn<int>("notches");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QString>("text");
    // Pixels a whole point of the window falls on at every density: at 1.5 and the real size,
    // with the picture centred 160 and 120 device pixels in, one column and row in three has
    // none.
    const auto Rows = [](const char* Zoom, int Notches) {
        QTest::newRow(qPrintable(QString("%1, black corner").arg(Zoom)))
            << Notches << QPoint(500, 79) << "X 500  Y 400   coluna 500, linha 79   preto";
        QTest::newRow(qPrintable(QString("%1, red run").arg(Zoom)))
            << Notches << QPoint(399, 79) << "X 399  Y 400   coluna 399, linha 79   vermelho";
        QTest::newRow(qPrintable(QString("%1, blue side").arg(Zoom)))
            << Notches << QPoint(12, 468) << "X 12  Y 11   coluna 12, linha 468   azul";
        QTest::newRow(qPrintable(QString("%1, white").arg(Zoom)))
            << Notches << QPoint(300, 201) << "X 300  Y 278   coluna 300, linha 201   branco";
    };
    Rows("1x", 0);
    Rows("8x", 3);
}

void PictureViewTest::the_readout_names_the_pixel_under_the_pointer() {
    QFETCH(int, notches);
    QFETCH(QPoint, pixel);
    QFETCH(QString, text);
    // Zoomed about the pixel itself, which stays under the pointer where the picture's edge lets
    // it.
    const QString Wrong = ZoomAbout(View, pixel, notches);
    QVERIFY2(Wrong.isEmpty(), qPrintable(Wrong));
    const std::optional<QPoint> Pointer = PointOn(View, pixel);
    QVERIFY(Pointer);
    QCOMPARE(View->PixelAt(DeviceOf(View, *Pointer)), pixel);
    Hover(View, *Pointer);
    QLabel* Label = Readout(View);
    QVERIFY(Label && Label->isVisible());
    QCOMPARE(Label->text(), text);
    QCOMPARE(Label->size(), Label->sizeHint()); // just the size of its text
    QVERIFY(!Label->geometry().contains(*Pointer));
    QVERIFY(View->rect().contains(Label->geometry()));
    // In the corner diagonally away from the pointer, both in points.
    const QPoint Middle(View->width() / 2, View->height() / 2);
    QCOMPARE(Label->geometry().center().x() > Middle.x(), Pointer->x() < Middle.x());
    QCOMPARE(Label->geometry().center().y() > Middle.y(), Pointer->y() < Middle.y());
    QAccessibleInterface* Accessible = QAccessible::queryAccessibleInterface(Label);
    QVERIFY(Accessible);
    QCOMPARE(Accessible->text(QAccessible::Name), text);
    // A move of the pointer to another pixel is followed at once; leaving the picture hides it.
    const QPoint Across(View->width() - 1 - Pointer->x(), View->height() - 1 - Pointer->y());
    const QPoint Other = View->PixelAt(DeviceOf(View, Across));
    QVERIFY2(Other.x() >= 0 && Other != pixel, qPrintable(Named(Other)));
    Hover(View, Across);
    QVERIFY(Label->isVisible());
    QVERIFY(Label->text() != text);
    QVERIFY(Label->text().contains(QString("coluna %1, linha %2 ").arg(Other.x()).arg(Other.y())));
    QCOMPARE(Label->size(), Label->sizeHint());
    QEvent Leave(QEvent::Leave);
    QApplication::sendEvent(View, &Leave);
    QVERIFY(!Label->isVisible());
}

void PictureViewTest::zoom_keys_work_from_a_field_and_leave_its_text() {
    QWidget* Field = Form->EdX1->Handle();
    Field->setFocus();
    QTRY_VERIFY(Field->hasFocus());
    QTest::keyClick(Field, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(View->Factor(), 2);
    QTest::keyClick(Field, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(View->Factor(), 4);
    QTest::keyClick(Field, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(View->Factor(), 2);
    QTest::keyClick(Field, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(View->Factor(), 1);
    QCOMPARE(static_cast<QLineEdit*>(Field)->text(), QString("50"));
    // Typing goes on as ever.
    QTest::keyClick(Field, Qt::Key_End);
    QTest::keyClicks(Field, "1");
    QCOMPARE(static_cast<QLineEdit*>(Field)->text(), QString("501"));
}

void PictureViewTest::copied_picture_is_the_bitmap_at_its_real_size() {
    Wheel(View, QPoint(320, 240), 4); // 16x
    QMenu* Menu = OpenMenu(View);
    QVERIFY(Menu);
    Item(Menu, "Copiar imagem")->trigger();
    const QImage Copied =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(Copied.size(), QSize(640, 480));
    QCOMPARE(Copied, Form->Image1->Canvas->Bitmap());
}

void PictureViewTest::a_draw_command_while_zoomed_paints_once_and_keeps_the_view() {
    const QString Wrong = ZoomAbout(View, QPoint(12, 468), 4); // 16x about the parallelogram's side
    QVERIFY2(Wrong.isEmpty(), qPrintable(Wrong));
    Drag(View, QPoint(300, 300), QPoint(280, 290));
    View->repaint();
    const QPoint Origin = View->Origin();
    const int Paints = Form->Image1->PaintCount();
    ClickButton(Form->Desenha);
    QTRY_COMPARE(Form->Image1->PaintCount() - Paints, 1);
    QTest::qWait(50);
    QCOMPARE(Form->Image1->PaintCount() - Paints, 1);
    QCOMPARE(View->Factor(), 16);
    QCOMPARE(View->Origin(), Origin);
    const QString Differences = ViewDifferences(Form->Image1);
    QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
    Before = Form->Image1->Canvas->Bitmap().copy(); // the command drew
}

// A few pixels changed, or the whole picture cleared, under a magnified view: each time the screen
// shows the picture as it now is.
void PictureViewTest::changes_of_the_shown_pixels_are_shown() {
    // 32x about the parallelogram's left side
    const QString Wrong = ZoomAbout(View, QPoint(15, 467), 5);
    QVERIFY2(Wrong.isEmpty(), qPrintable(Wrong));
    // The two pixels about to change are in view.
    QVERIFY(PointOn(View, QPoint(15, 467)) && PointOn(View, QPoint(16, 467)));
    View->repaint();
    TCanvas* Canvas = Form->Image1->Canvas;
    Canvas->SetPixel(15, 467, clRed);
    Canvas->SetPixel(16, 467, clBlack);
    View->repaint();
    QString Differences = ViewDifferences(Form->Image1);
    QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
    ClickButton(Form->BitBtn1);
    View->repaint();
    Differences = ViewDifferences(Form->Image1);
    QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
    Form->DesenhaParalelogramo(10, 10, 30, 14, 20);
    View->repaint();
    Differences = ViewDifferences(Form->Image1);
    QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
    Before = Canvas->Bitmap().copy();
}

void PictureViewTest::bad_gestures_do_no_harm() {
    // A burst of the wheel stops at the largest and the smallest factor.
    Wheel(View, QPoint(639, 0), 50);
    QCOMPARE(View->Factor(), 32);
    Wheel(View, QPoint(639, 0), -50);
    QCOMPARE(View->Factor(), 1);
    // Dragging out of the window and back, and letting go outside it.
    Wheel(View, QPoint(0, 479), 2);
    QTest::mousePress(View, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    for (const QPoint At : {QPoint(-3000, -3000), QPoint(5000, 4000), QPoint(200, 200)}) {
        QMouseEvent Move(QEvent::MouseMove, QPointF(At), QPointF(View->mapToGlobal(At)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(View, &Move);
    }
    QTest::mouseRelease(View, Qt::LeftButton, Qt::NoModifier, QPoint(-50, 900));
    const int Cell = CellOf(View);
    const QSize Side = DeviceSize(View);
    QVERIFY(View->Origin().x() >= 0 && View->Origin().x() <= 640 * Cell - Side.width());
    QVERIFY(View->Origin().y() >= 0 && View->Origin().y() <= 480 * Cell - Side.height());
    const QString Differences = ViewDifferences(Form->Image1);
    QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
    // A fine wheel's small steps add up to notches.
    for (int I = 0; I < 4; ++I) {
        QWheelEvent Event(QPointF(320, 240), QPointF(View->mapToGlobal(QPoint(320, 240))), QPoint(),
                          QPoint(0, 30), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(View, &Event);
    }
    QCOMPARE(View->Factor(), 8);
}

void PictureViewTest::the_menu_key_opens_the_menu_over_the_picture_only() {
    QWidget* Field = Form->EdX1->Handle();
    Field->setFocus();
    QTRY_VERIFY(Field->hasFocus());
    QCursor::setPos(View->mapToGlobal(QPoint(320, 240)));
    QTest::keyClick(Field, Qt::Key_Menu);
    auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(Menu && Item(Menu, "Grelha de pixels"));
    Menu->close();
    // Elsewhere the key is the field's, as ever.
    QCursor::setPos(Form->Desenha->Handle()->mapToGlobal(QPoint(5, 5)));
    QTest::keyClick(Field, Qt::Key_Menu);
    Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(!Menu || !Item(Menu, "Grelha de pixels"));
    if (Menu) {
        Menu->close();
    }
}

// While the error box is open, the keys are the box's: Ctrl++ zooms nothing, Enter dismisses it,
// and afterwards the window's keys zoom again.
void PictureViewTest::zoom_keys_while_the_error_box_is_open_are_the_box_s() {
    int FactorWithTheBox = 0;
    QTimer::singleShot(100, this, [&] {
        QWidget* Box = QApplication::activeModalWidget();
        QVERIFY(Box);
        QTest::keyClick(Box, Qt::Key_Plus, Qt::ControlModifier);
        FactorWithTheBox = View->Factor();
        QTest::keyClick(Box, Qt::Key_Return);
    });
    Application->ShowException(Exception("\"abc\" não é um número inteiro válido."));
    QCOMPARE(FactorWithTheBox, 1);
    QVERIFY(!QApplication::activeModalWidget());
    QTest::keyClick(Form->EdX1->Handle(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(View->Factor(), 2);
    // Ctrl with the wheel zooms like the wheel alone.
    QWheelEvent Event(QPointF(320, 240), QPointF(View->mapToGlobal(QPoint(320, 240))), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(View, &Event);
    QCOMPARE(View->Factor(), 4);
}

void PictureViewTest::zoom_keys_as_keyboards_send_them_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("factor");
    const int Ctrl = Qt::ControlModifier;
    // Where + is a shifted key, the keyboard sends Shift with it; the keypad's keys come with
    // their own modifier.
    QTest::newRow("Ctrl and a shifted +")
        << int(Qt::Key_Plus) << int(Ctrl | Qt::ShiftModifier) << 4;
    QTest::newRow("Ctrl and the keypad's +")
        << int(Qt::Key_Plus) << int(Ctrl | Qt::KeypadModifier) << 4;
    QTest::newRow("Ctrl and the keypad's -")
        << int(Qt::Key_Minus) << int(Ctrl | Qt::KeypadModifier) << 1;
    QTest::newRow("Ctrl and the keypad's 0")
        << int(Qt::Key_0) << int(Ctrl | Qt::KeypadModifier) << 1;
    QTest::newRow("+ alone") << int(Qt::Key_Plus) << int(Qt::NoModifier) << 2;
}

void PictureViewTest::zoom_keys_as_keyboards_send_them() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, factor);
    QWidget* Field = Form->EdX1->Handle();
    Field->setFocus();
    QTRY_VERIFY(Field->hasFocus());
    Wheel(View, QPoint(320, 240), 1); // 2x: every key has something to do
    QTest::keyClick(Field, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(View->Factor(), factor);
}

void PictureViewTest::changes_in_cells_cut_by_the_view_s_edges_are_shown_data() {
    QTest::addColumn<bool>("grid");
    QTest::newRow("with the grid") << true;
    QTest::newRow("without the grid") << false;
}

// The view's edges cut through cells once it is moved by less than a cell: a change in such a
// cell is shown in the part that shows, with the grid where it falls.
void PictureViewTest::changes_in_cells_cut_by_the_view_s_edges_are_shown() {
    QFETCH(bool, grid);
    Wheel(View, QPoint(320, 240), 5); // 32x
    View->SetGridOn(grid);
    Drag(View, QPoint(300, 300), QPoint(287, 291));
    const int Cell = CellOf(View);
    const QPoint Origin = View->Origin();
    const QSize Side = DeviceSize(View);
    // Every edge of the view cuts through cells.
    QVERIFY(Origin.x() % Cell != 0 && Origin.y() % Cell != 0);
    QVERIFY((Origin.x() + Side.width()) % Cell != 0 && (Origin.y() + Side.height()) % Cell != 0);
    View->repaint();
    const QPoint First = View->PixelAt(QPoint(0, 0));
    const QPoint Last = View->PixelAt(LastDevicePixel(View));
    TCanvas* Canvas = Form->Image1->Canvas;
    CallEventHandler(
        [&](TObject*) {
            for (const int X : {First.x(), First.x() + 1, Last.x() - 1, Last.x()}) {
                for (const int Y : {First.y(), First.y() + 1, Last.y() - 1, Last.y()}) {
                    Canvas->SetPixel(X, Y, (X + Y) % 2 ? clBlue : clBlack);
                }
            }
        },
        nullptr);
    View->repaint();
    const QString Differences = ViewDifferences(Form->Image1);
    QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
    Before = Canvas->Bitmap().copy();
}

// The grid must be seen on white, and not be taken for a figure's colour or the window's.
void PictureViewTest::the_grid_stands_out_from_every_colour_of_the_picture() {
    const auto Luminance = [](QRgb Colour) {
        const auto Linear = [](int Channel) {
            const double C = Channel / 255.0;
            return C <= 0.03928 ? C / 12.92 : std::pow((C + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * Linear(qRed(Colour)) + 0.7152 * Linear(qGreen(Colour)) +
               0.0722 * Linear(qBlue(Colour));
    };
    const auto Contrast = [&](QRgb A, QRgb B) {
        const double La = Luminance(A), Lb = Luminance(B);
        return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
    };
    const QRgb Grid = PictureView::GridColour;
    QVERIFY2(Contrast(Grid, qRgb(255, 255, 255)) >= 2.0, "the grid is lost on white");
    for (const QRgb Figure : {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 0, 0)}) {
        QVERIFY(Contrast(Grid, Figure) >= 1.5);
    }
    QVERIFY((Grid & 0xFFFFFF) != (View->palette().window().color().rgb() & 0xFFFFFF));
    // The ideal lines read on white, blue and black, and against red by their hue; they are
    // neither the grid, nor the marker, nor the window.
    const QRgb Ideal = PictureView::LineColour;
    for (const QRgb Under : {qRgb(255, 255, 255), qRgb(0, 0, 255), qRgb(0, 0, 0)}) {
        QVERIFY(Contrast(Ideal, Under) >= 2.0);
    }
    QVERIFY(qGreen(Ideal) >= 128 && qRed(Ideal) < 64 && qBlue(Ideal) < 64);
    for (const QRgb Other :
         {Grid, PictureView::MarkerColour, View->palette().window().color().rgb()}) {
        QVERIFY((Ideal & 0xFFFFFF) != (Other & 0xFFFFFF));
    }
    // And it is what the screen shows between the cells, over white.
    Wheel(View, QPoint(320, 240), 3);
    const QImage Shown = View->grab().toImage();
    const int Cell = CellOf(View);
    const int Line = (Cell - View->Origin().x() % Cell) % Cell;
    const int Middle = (Cell - View->Origin().y() % Cell) % Cell + Cell / 2; // of a row of cells
    QCOMPARE(Shown.pixel(Line, Middle) & 0xFFFFFF, Grid & 0xFFFFFF);
    QCOMPARE(Shown.pixel(Line + 1, Middle) & 0xFFFFFF, 0xFFFFFFu);
}

void PictureViewTest::the_readout_follows_a_zoom_by_the_keys_data() {
    QTest::addColumn<QPoint>("pointer");
    QTest::newRow("on the left edge") << QPoint(0, 100);
    QTest::newRow("on the top edge") << QPoint(100, 0);
}

void PictureViewTest::the_readout_follows_a_zoom_by_the_keys() {
    QFETCH(QPoint, pointer);
    Hover(View, pointer);
    QTest::keyClick(Form->EdX1->Handle(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(View->Factor(), 2);
    // Zoomed about the middle, twice as large: the corner of pixel (320, 240) stays in the
    // view's middle, and the pixel under the pointer is another one (at 1 and 2, (160, 170) and
    // (210, 120); at 1.5, where the pointer was off the centred picture, (80, 135) and (155, 60)).
    const int Cell = CellOf(View);
    const QSize Side = DeviceSize(View);
    const QPoint Device = DeviceOf(View, pointer);
    const auto Down = [Cell](int Offset) {
        return static_cast<int>(std::floor(static_cast<double>(Offset) / Cell));
    };
    const QPoint Pixel(320 + Down(Device.x() - Side.width() / 2),
                       240 + Down(Device.y() - Side.height() / 2));
    QLabel* Label = Readout(View);
    QVERIFY(Label && Label->isVisible());
    QCOMPARE(Label->text(), QString("X %1  Y %2   coluna %1, linha %3   branco")
                                .arg(Pixel.x())
                                .arg(479 - Pixel.y())
                                .arg(Pixel.y()));
}

void PictureViewTest::many_changes_of_the_shown_pixels_are_shown_data() {
    QTest::addColumn<int>("beyond");
    // The view makes cells again one by one up to a quarter of the pixels it shows, and past
    // that all of them: changes around that count, with more of them rows further down.
    QTest::newRow("a quarter, then one rows below") << 0;
    QTest::newRow("one more than a quarter, then one rows below") << 1;
}

void PictureViewTest::many_changes_of_the_shown_pixels_are_shown() {
    QFETCH(int, beyond);
    Wheel(View, QPoint(320, 240), 5); // 32x, inside the rectangle: all white
    View->repaint();
    const QPoint First = View->PixelAt(QPoint(0, 0));
    const QPoint Last = View->PixelAt(LastDevicePixel(View));
    const int Columns = Last.x() - First.x() + 1;
    const int Quarter = Columns * (Last.y() - First.y() + 1) / 4;
    TCanvas* Canvas = Form->Image1->Canvas;
    CallEventHandler(
        [&](TObject*) {
            for (int I = 0; I < Quarter + beyond; ++I) {
                Canvas->SetPixel(First.x() + I % Columns, First.y() + I / Columns, clBlack);
            }
            Canvas->SetPixel(Last.x(), Last.y(), clBlue);
        },
        nullptr);
    View->repaint();
    const QString Differences = ViewDifferences(Form->Image1);
    QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
    Before = Canvas->Bitmap().copy();
}

// A hand's drag moves the picture with it, as far as the pointer went and no farther.
void PictureViewTest::the_pixel_under_the_pointer_follows_a_drag() {
    Wheel(View, QPoint(320, 240), 3); // 8x, the picture free to move every way
    const QPoint Origin = View->Origin();
    const QPoint From(300, 300), To(260, 270);
    const QPoint Pixel = View->PixelAt(DeviceOf(View, From));
    Drag(View, From, To);
    QCOMPARE(View->Origin(), Origin + DeviceOf(View, From) - DeviceOf(View, To));
    QCOMPARE(View->PixelAt(DeviceOf(View, To)), Pixel);
    const QString Differences = ViewDifferences(Form->Image1);
    QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
}

void PictureViewTest::changes_just_beyond_the_view_s_edges_leave_it_as_it_was_data() {
    QTest::addColumn<QPoint>("beyond");
    // From the last row's cell at the view's edge: its right, and below the first cell's.
    QTest::newRow("right of the last row's last cell") << QPoint(1, 0);
    QTest::newRow("below the last row's first cell") << QPoint(0, 1);
}

// Pixels that do not show change nothing that does, and nothing beyond the screen's frame either
// (as the sanitizers' build sees).
void PictureViewTest::changes_just_beyond_the_view_s_edges_leave_it_as_it_was() {
    QFETCH(QPoint, beyond);
    Wheel(View, QPoint(320, 240), 3); // 8x, with the grid
    // About the middle, the view's middle on the corner of pixel (320, 240), with as many whole
    // cells each side as fit: at 1 and 2 columns 280 to 359 and rows 210 to 269, at 1.5 columns
    // 260 to 379 and rows 195 to 284; its edges on the cells' edges.
    const int Cell = CellOf(View);
    const QSize Side = DeviceSize(View);
    QVERIFY(Side.width() / 2 % Cell == 0 && Side.height() / 2 % Cell == 0);
    const QPoint First(320 - Side.width() / 2 / Cell, 240 - Side.height() / 2 / Cell);
    const QPoint Last(319 + Side.width() / 2 / Cell, 239 + Side.height() / 2 / Cell);
    QCOMPARE(View->PixelAt(QPoint(0, 0)), First);
    QCOMPARE(View->PixelAt(LastDevicePixel(View)), Last);
    QCOMPARE(View->Origin().x() % Cell, 0);
    QCOMPARE(View->Origin().y() % Cell, 0);
    const QPoint Pixel = QPoint(beyond.x() ? Last.x() : First.x(), Last.y()) + beyond;
    View->repaint();
    TCanvas* Canvas = Form->Image1->Canvas;
    CallEventHandler([&](TObject*) { Canvas->SetPixel(Pixel.x(), Pixel.y(), clBlue); }, nullptr);
    View->repaint();
    const QString Differences = ViewDifferences(Form->Image1);
    QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
    Before = Canvas->Bitmap().copy();
}

void PictureViewTest::ideal_lines_show_the_last_change_s_sides_data() {
    QTest::addColumn<int>("notches");
    QTest::addColumn<bool>("shown");
    QTest::newRow("2x: not yet") << 1 << false;
    QTest::newRow("4x") << 2 << true;
    QTest::newRow("16x") << 4 << true;
}

// "Linhas ideais" draws every side of the last change (the notice drawn last has none: the
// parallelogram is drawn again here to be the last change), and is off until chosen.
void PictureViewTest::ideal_lines_show_the_last_change_s_sides() {
    QFETCH(int, notches);
    QFETCH(bool, shown);
    DrawTheParallelogramAgain();
    BringTheParallelogramToTheMiddle(notches);
    const QPointF Points[] = {{15, 469}, {25, 465}, {15, 467}, {25, 467}}; // base, top, sides
    for (const QPointF Point : Points) {
        QVERIFY(!LinedAt(View->grab().toImage(), Point));
    }
    QMenu* Menu = OpenMenu(View);
    QAction* Lines = Item(Menu, "Linhas ideais");
    QVERIFY(Lines && Lines->isCheckable() && !Lines->isChecked());
    Lines->trigger();
    Menu->close();
    QVERIFY(View->LinesOn());
    for (const QPointF Point : Points) {
        QCOMPARE(LinedAt(View->grab().toImage(), Point), shown);
    }
    const QString Differences = ViewDifferences(Form->Image1);
    QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
    Menu = OpenMenu(View);
    QVERIFY(Item(Menu, "Linhas ideais")->isChecked());
    Item(Menu, "Linhas ideais")->trigger();
    Menu->close();
    QVERIFY(!LinedAt(View->grab().toImage(), Points[0]));
    Before = Form->Image1->Canvas->Bitmap().copy();
}

void PictureViewTest::BringTheParallelogramToTheMiddle(int Notches) {
    const QString Wrong = ZoomAbout(View, QPoint(20, 467), Notches);
    QVERIFY2(Wrong.isEmpty(), qPrintable(Wrong));
    const std::optional<QPoint> From = PointNear(View, QPoint(20, 467));
    QVERIFY(From);
    Drag(View, *From, QPoint(View->width() / 2, View->height() / 2));
}

bool PictureViewTest::LinedAt(const QImage& Screen, QPointF Pixel) const {
    // Within a device pixel of the point.
    const int Cell = CellOf(View);
    const QPoint At(static_cast<int>((Pixel.x() + 0.5) * Cell) - View->Origin().x(),
                    static_cast<int>((Pixel.y() + 0.5) * Cell) - View->Origin().y());
    for (int Y = At.y() - 1; Y <= At.y() + 1; ++Y) {
        for (int X = At.x() - 1; X <= At.x() + 1; ++X) {
            if (Screen.valid(X, Y) &&
                (Screen.pixel(X, Y) & 0xFFFFFF) == (PictureView::LineColour & 0xFFFFFF)) {
                return true;
            }
        }
    }
    return false;
}

void PictureViewTest::the_copied_view_is_the_screen_data() {
    QTest::addColumn<int>("notches");
    QTest::addColumn<bool>("lines");
    QTest::newRow("real size") << 0 << false;
    QTest::newRow("16x, the grid and the lines") << 4 << true;
}

// "Copiar vista" gives what the screen shows, device pixel for device pixel, without the
// readout: each cell the colour of its picture pixel, the grid on the cells' first row and
// column, the window's colour beyond the picture, and the ideal lines where they are on.
void PictureViewTest::the_copied_view_is_the_screen() {
    QFETCH(int, notches);
    QFETCH(bool, lines);
    DrawTheParallelogramAgain();
    BringTheParallelogramToTheMiddle(notches);
    View->SetLinesOn(lines);
    // The pointer rests on the picture: the readout shows, and stays out of the copy.
    Hover(View, QPoint(View->width() / 2, View->height() / 2));
    QVERIFY(Readout(View) && Readout(View)->isVisible());
    QMenu* Menu = OpenMenu(View);
    Item(Menu, "Copiar vista")->trigger();
    Menu->close();
    const QImage Copied =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(Copied.size(), DeviceSize(View));
    const QImage& Picture = Form->Image1->Canvas->Bitmap();
    const int Cell = CellOf(View);
    const QPoint Origin = View->Origin();
    const QRgb Window = View->palette().window().color().rgb() & 0xFFFFFF;
    const QRgb Line = PictureView::LineColour & 0xFFFFFF;
    int Differing = 0;
    QString First;
    for (int Y = 0; Y < Copied.height(); ++Y) {
        for (int X = 0; X < Copied.width(); ++X) {
            const QRgb Colour = Copied.pixel(X, Y) & 0xFFFFFF;
            if (lines && Colour == Line) {
                continue;
            }
            const int Across = X + Origin.x(), Down = Y + Origin.y();
            QRgb Expected = Window;
            if (Across >= 0 && Down >= 0 && Across < 640 * Cell && Down < 480 * Cell) {
                Expected = View->Factor() >= PictureView::GridFrom &&
                                   (Across % Cell == 0 || Down % Cell == 0)
                               ? PictureView::GridColour & 0xFFFFFF
                               : Picture.pixel(Across / Cell, Down / Cell) & 0xFFFFFF;
            }
            if (Colour != Expected && Differing++ == 0) {
                First = QString("device pixel (%1, %2) is %3, not %4")
                            .arg(X)
                            .arg(Y)
                            .arg(Colour, 6, 16, QChar('0'))
                            .arg(Expected, 6, 16, QChar('0'));
            }
        }
    }
    QVERIFY2(Differing == 0, qPrintable(QString("%1 differ; %2").arg(Differing).arg(First)));
    // The lines are there too, over the parallelogram's sides.
    for (const QPointF Point : {QPointF(15, 469), QPointF(25, 465), QPointF(15, 467)}) {
        QCOMPARE(LinedAt(Copied, Point), lines);
    }
    Before = Form->Image1->Canvas->Bitmap().copy();
}

QTEST_MAIN(PictureViewTest)
#include "PictureViewTest.moc"
