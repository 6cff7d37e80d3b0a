// The magnifying view of the picture, used with the real gestures: the wheel, a drag, the menu
// and the zoom keys. The view only ever shows the picture; it never changes it.
#include "support/Gestures.h"
#include "support/ShownWindow.h"
#include "support/ViewCheck.h"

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

namespace {

QMenu* OpenMenu(PictureView* View, QPoint At = QPoint(320, 240)) {
    return RightClickMenu(View, At);
}

QAction* Item(QMenu* Menu, const QString& Text) { return MenuItem(Menu, Text); }

QLabel* Readout(PictureView* View) {
    return View->findChild<QLabel*>(QStringLiteral("figuras-readout"));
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
    QTest::addColumn<QPoint>("pointer");
    QTest::newRow("middle") << QPoint(320, 240);
    QTest::newRow("on the slanted side") << QPoint(12, 468);
    QTest::newRow("top-left corner") << QPoint(0, 0);
    QTest::newRow("bottom-right corner") << QPoint(639, 479);
    QTest::newRow("by the right edge") << QPoint(637, 100);
}

void PictureViewTest::zoom_keeps_the_pixel_under_the_pointer() {
    QFETCH(QPoint, pointer);
    const QPoint Pixel = View->PixelAt(pointer);
    QCOMPARE(Pixel, pointer); // at the real size, a screen pixel is a picture pixel
    // The screen follows each time, also where the origin stays where it was (about the
    // top-left corner).
    const auto ShownRight = [this] {
        const QString Differences = ViewDifferences(Form->Image1);
        QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
    };
    View->repaint();
    for (const int Factor : {2, 4, 8, 16, 32}) {
        Wheel(View, pointer, 1);
        QCOMPARE(View->Factor(), Factor);
        QCOMPARE(View->PixelAt(pointer), Pixel);
        ShownRight();
    }
    for (const int Factor : {16, 8, 4, 2, 1}) {
        Wheel(View, pointer, -1);
        QCOMPARE(View->Factor(), Factor);
        QCOMPARE(View->PixelAt(pointer), Pixel);
        ShownRight();
    }
    QCOMPARE(View->Origin(), QPoint(0, 0));
}

void PictureViewTest::the_view_stays_inside_the_picture_at_every_edge() {
    Wheel(View, QPoint(320, 240), 3); // 8x
    const QPoint Far(640 * 8 - 640, 480 * 8 - 480);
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
    QCOMPARE(View->PixelAt(QPoint(639, 479)), QPoint(639, 479));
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
    Wheel(View, QPoint(15, 467), notches);
    QCOMPARE(View->GridShown(), grid);
    const QString Differences = ViewDifferences(Form->Image1);
    QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
    if (grid) {
        const QImage Shown = View->grab().toImage();
        QCOMPARE(Shown.pixel(0, (View->CellSize() - View->Origin().y() % View->CellSize()) %
                                    View->CellSize()),
                 PictureView::GridColour);
    }
}

void PictureViewTest::the_grid_is_switched_off_from_the_menu() {
    Wheel(View, QPoint(100, 449), 3);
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
    Wheel(View, QPoint(100, 449), 1);
    ClickButton(Form->Desenha);
    QVERIFY(!View->GridOn());
}

void PictureViewTest::the_menu_offers_what_can_act() {
    QMenu* Menu = OpenMenu(View);
    QVERIFY(Menu);
    QStringList Texts;
    for (QAction* Action : Menu->actions()) {
        Texts << (Action->isSeparator() ? QString("-") : Action->text());
    }
    QCOMPARE(Texts, QStringList({"Ampliar", "Reduzir", "Tamanho real", "-", "Grelha de pixels",
                                 "Linhas ideais", "Conferir os lados", "Ver em grande",
                                 "Rever e adivinhar", "-", "Copiar vista", "Copiar imagem",
                                 "Rever passo a passo", "Copiar os passos"}));
    QCOMPARE(Item(Menu, "Conferir os lados")->shortcut(), QKeySequence("F6"));
    QCOMPARE(Item(Menu, "Ampliar")->shortcut(), QKeySequence("Ctrl++"));
    QCOMPARE(Item(Menu, "Rever passo a passo")->shortcut(), QKeySequence("F5"));
    QCOMPARE(Item(Menu, "Rever e adivinhar")->shortcut(), QKeySequence("Shift+F5"));
    QCOMPARE(Item(Menu, "Ver em grande")->shortcut(), QKeySequence("F11"));
    QCOMPARE(Item(Menu, "Reduzir")->shortcut(), QKeySequence("Ctrl+-"));
    QCOMPARE(Item(Menu, "Tamanho real")->shortcut(), QKeySequence("Ctrl+0"));
    // At the real size there is nothing to reduce or to go back to.
    QVERIFY(Item(Menu, "Ampliar")->isEnabled());
    QVERIFY(!Item(Menu, "Reduzir")->isEnabled());
    QVERIFY(!Item(Menu, "Tamanho real")->isEnabled());
    QVERIFY(Item(Menu, "Copiar imagem")->isEnabled());
    Item(Menu, "Ampliar")->trigger();
    QCOMPARE(View->Factor(), 2);
    Menu->close();

    Wheel(View, QPoint(320, 240), 10);
    Menu = OpenMenu(View);
    QVERIFY(!Item(Menu, "Ampliar")->isEnabled());
    QVERIFY(Item(Menu, "Reduzir")->isEnabled());
    Item(Menu, "Tamanho real")->trigger();
    QCOMPARE(View->Factor(), 1);
    Menu->close();
}

void PictureViewTest::the_readout_names_the_pixel_under_the_pointer_data() {
    QTest::addColumn<int>("notches");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QString>("text");
    const auto Rows = [](const char* Zoom, int Notches) {
        QTest::newRow(qPrintable(QString("%1, black corner").arg(Zoom)))
            << Notches << QPoint(50, 449) << "X 50  Y 30   coluna 50, linha 449   preto";
        QTest::newRow(qPrintable(QString("%1, red run").arg(Zoom)))
            << Notches << QPoint(400, 79) << "X 400  Y 400   coluna 400, linha 79   vermelho";
        QTest::newRow(qPrintable(QString("%1, blue side").arg(Zoom)))
            << Notches << QPoint(13, 468) << "X 13  Y 11   coluna 13, linha 468   azul";
        QTest::newRow(qPrintable(QString("%1, white").arg(Zoom)))
            << Notches << QPoint(300, 200) << "X 300  Y 279   coluna 300, linha 200   branco";
    };
    Rows("1x", 0);
    Rows("8x", 3);
}

void PictureViewTest::the_readout_names_the_pixel_under_the_pointer() {
    QFETCH(int, notches);
    QFETCH(QPoint, pixel);
    QFETCH(QString, text);
    // Zoomed about the pixel itself, which then stays under the pointer.
    Wheel(View, pixel, notches);
    QCOMPARE(View->PixelAt(pixel), pixel);
    Hover(View, pixel);
    QLabel* Label = Readout(View);
    QVERIFY(Label && Label->isVisible());
    QCOMPARE(Label->text(), text);
    QVERIFY(!Label->geometry().contains(pixel));
    QVERIFY(View->rect().contains(Label->geometry()));
    QAccessibleInterface* Accessible = QAccessible::queryAccessibleInterface(Label);
    QVERIFY(Accessible);
    QCOMPARE(Accessible->text(QAccessible::Name), text);
    // A move of the pointer is followed at once; leaving the picture hides it.
    Hover(View, QPoint(639 - pixel.x(), 479 - pixel.y()));
    QVERIFY(Label->text() != text);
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
    Wheel(View, QPoint(12, 468), 4); // 16x about the parallelogram's side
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
    Wheel(View, QPoint(15, 467), 5); // 32x about the parallelogram's left side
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
    QVERIFY(View->Origin().x() >= 0 && View->Origin().x() <= 640 * 4 - 640);
    QVERIFY(View->Origin().y() >= 0 && View->Origin().y() <= 480 * 4 - 480);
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
    const int Cell = View->CellSize();
    QVERIFY(View->Origin().x() % Cell != 0 && View->Origin().y() % Cell != 0);
    View->repaint();
    const QPoint First = View->PixelAt(QPoint(0, 0));
    const QPoint Last = View->PixelAt(QPoint(639, 479));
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
    const int Cell = View->CellSize();
    const int Line = (Cell - View->Origin().x() % Cell) % Cell;
    const int Middle = (Cell - View->Origin().y() % Cell) % Cell + Cell / 2; // of a row of cells
    QCOMPARE(Shown.pixel(Line, Middle) & 0xFFFFFF, Grid & 0xFFFFFF);
    QCOMPARE(Shown.pixel(Line + 1, Middle) & 0xFFFFFF, 0xFFFFFFu);
}

void PictureViewTest::the_readout_follows_a_zoom_by_the_keys_data() {
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QString>("text");
    // Zoomed about the middle, twice as large: the pixel under the pointer is another one.
    QTest::newRow("on the left edge")
        << QPoint(0, 100) << "X 160  Y 309   coluna 160, linha 170   branco";
    QTest::newRow("on the top edge")
        << QPoint(100, 0) << "X 210  Y 359   coluna 210, linha 120   branco";
}

void PictureViewTest::the_readout_follows_a_zoom_by_the_keys() {
    QFETCH(QPoint, pointer);
    QFETCH(QString, text);
    Hover(View, pointer);
    QTest::keyClick(Form->EdX1->Handle(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(View->Factor(), 2);
    QLabel* Label = Readout(View);
    QVERIFY(Label && Label->isVisible());
    QCOMPARE(Label->text(), text);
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
    const QPoint Last = View->PixelAt(QPoint(639, 479));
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
    const QPoint Pixel = View->PixelAt(QPoint(300, 300));
    Drag(View, QPoint(300, 300), QPoint(260, 270));
    QCOMPARE(View->Origin(), Origin + QPoint(40, 30));
    QCOMPARE(View->PixelAt(QPoint(260, 270)), Pixel);
    const QString Differences = ViewDifferences(Form->Image1);
    QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
}

void PictureViewTest::changes_just_beyond_the_view_s_edges_leave_it_as_it_was_data() {
    QTest::addColumn<QPoint>("pixel");
    // At 8x about the middle the view shows columns 280 to 359 and rows 210 to 269, its edges on
    // the cells' edges.
    QTest::newRow("right of the last row's last cell") << QPoint(360, 269);
    QTest::newRow("below the last row's first cell") << QPoint(280, 270);
}

// Pixels that do not show change nothing that does, and nothing beyond the screen's frame either
// (as the sanitizers' build sees).
void PictureViewTest::changes_just_beyond_the_view_s_edges_leave_it_as_it_was() {
    QFETCH(QPoint, pixel);
    Wheel(View, QPoint(320, 240), 3); // 8x, with the grid
    QCOMPARE(View->PixelAt(QPoint(639, 479)), QPoint(359, 269));
    QCOMPARE(View->Origin().x() % View->CellSize(), 0);
    View->repaint();
    TCanvas* Canvas = Form->Image1->Canvas;
    CallEventHandler([&](TObject*) { Canvas->SetPixel(pixel.x(), pixel.y(), clBlue); }, nullptr);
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
    Wheel(View, QPoint(20, 467), notches);
    // The parallelogram brought to the middle of the view.
    const auto OnScreen = [this](QPointF Pixel) {
        const double Cell = View->CellSize();
        return QPoint(static_cast<int>((Pixel.x() + 0.5) * Cell) - View->Origin().x(),
                      static_cast<int>((Pixel.y() + 0.5) * Cell) - View->Origin().y());
    };
    Drag(View, OnScreen(QPointF(20, 467)), QPoint(320, 240));
    // A pixel of the line's colour within a device pixel of the point.
    const auto LinedAt = [&](QPointF Pixel) {
        const QImage Screen = View->grab().toImage();
        const QPoint At = OnScreen(Pixel);
        for (int Y = At.y() - 1; Y <= At.y() + 1; ++Y) {
            for (int X = At.x() - 1; X <= At.x() + 1; ++X) {
                if ((Screen.pixel(X, Y) & 0xFFFFFF) == (PictureView::LineColour & 0xFFFFFF)) {
                    return true;
                }
            }
        }
        return false;
    };
    const QPointF Points[] = {{15, 469}, {25, 465}, {15, 467}, {25, 467}}; // base, top, sides
    for (const QPointF Point : Points) {
        QVERIFY(!LinedAt(Point));
    }
    QMenu* Menu = OpenMenu(View);
    QAction* Lines = Item(Menu, "Linhas ideais");
    QVERIFY(Lines && Lines->isCheckable() && !Lines->isChecked());
    Lines->trigger();
    Menu->close();
    QVERIFY(View->LinesOn());
    for (const QPointF Point : Points) {
        QCOMPARE(LinedAt(Point), shown);
    }
    const QString Differences = ViewDifferences(Form->Image1);
    QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
    Menu = OpenMenu(View);
    QVERIFY(Item(Menu, "Linhas ideais")->isChecked());
    Item(Menu, "Linhas ideais")->trigger();
    Menu->close();
    QVERIFY(!LinedAt(Points[0]));
    Before = Form->Image1->Canvas->Bitmap().copy();
}

void PictureViewTest::the_copied_view_is_the_screen_data() {
    QTest::addColumn<int>("notches");
    QTest::addColumn<bool>("lines");
    QTest::newRow("real size") << 0 << false;
    QTest::newRow("16x, the grid and the lines") << 4 << true;
}

// "Copiar vista" gives what the screen shows, device pixel for device pixel, without the
// readout.
void PictureViewTest::the_copied_view_is_the_screen() {
    QFETCH(int, notches);
    QFETCH(bool, lines);
    DrawTheParallelogramAgain();
    Wheel(View, QPoint(20, 467), notches);
    View->SetLinesOn(lines);
    QMenu* Menu = OpenMenu(View);
    Item(Menu, "Copiar vista")->trigger();
    Menu->close();
    const QImage Copied =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QEvent Leave(QEvent::Leave);
    QApplication::sendEvent(View, &Leave);
    QVERIFY(!Readout(View) || !Readout(View)->isVisible());
    const QImage Screen = View->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(Copied.size(), Screen.size());
    QCOMPARE(Copied, Screen);
    Before = Form->Image1->Canvas->Bitmap().copy();
}

QTEST_MAIN(PictureViewTest)
#include "PictureViewTest.moc"
