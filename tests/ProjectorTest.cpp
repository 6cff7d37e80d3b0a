// The window for the back of a room, "Figuras: vista", as a teacher uses it: opened with F11 or
// the picture's menu, live while the dialog draws and replays, with its own factor and place,
// the replay's keys, the figure drawn and its points named above the picture, the check shown in
// it, and everything drawn over the picture sized to be seen from afar.
#include "support/CommandOracle.h"
#include "support/FieldKeys.h"
#include "support/Gestures.h"
#include "support/ReportBoxes.h"
#include "support/ShownWindow.h"
#include "support/ViewCheck.h"

#include "platform/Application.h"
#include "platform/Canvas.h"
#include "view/PictureView.h"
#include "view/ProjectorWindow.h"
#include "view/Replay.h"
#include "view/RoomReport.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace {

QLabel* Readout(PictureView* View) {
    return View->findChild<QLabel*>(QStringLiteral("figuras-readout"));
}

// The line above the room's picture that names the figure, and what it says while it shows.
QLabel* FigureLabel(ProjectorWindow* Room) {
    return Room->findChild<QLabel*>(QStringLiteral("figuras-figura"));
}
QString ShownLine(ProjectorWindow* Room) {
    const QLabel* Label = FigureLabel(Room);
    return Label && Label->isVisible() ? Label->text() : QString();
}

// The fields of the dialog as they are.
QStringList FieldsNow(TForm1& Form) {
    QStringList Texts;
    for (const TEdit* Field : {Form.EdX1, Form.EdY1, Form.EdX2, Form.EdY2, Form.EdX3}) {
        Texts << QString::fromStdString(Field->GetText());
    }
    return Texts;
}

// A notch of the wheel away from the person at Global over Under, handed on from it to what
// holds it until one takes it, as the toolkit hands on a wheel from the window system (an event
// a test sends is not handed on); the one that took it, or null.
const QWidget* WheelUnder(QWidget* Under, QPoint Global) {
    for (QWidget* Widget = Under; Widget; Widget = Widget->parentWidget()) {
        QWheelEvent Notch(QPointF(Widget->mapFromGlobal(Global)), QPointF(Global), QPoint(),
                          QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        Notch.ignore();
        QApplication::sendEvent(Widget, &Notch);
        if (Notch.isAccepted()) {
            return Widget;
        }
        if (Widget->isWindow()) {
            break;
        }
    }
    return nullptr;
}

// The windows on the screen but the dialog and the room's: a box, a menu.
int OtherWindowsShown(const QWidget* Dialog, const QWidget* Room) {
    int Others = 0;
    for (const QWidget* Window : QApplication::topLevelWidgets()) {
        Others += Window->isVisible() && Window != Dialog && Window != Room;
    }
    return Others;
}

// The run of device pixels of Colour from At going by Step, as on the screen.
int RunOf(const QImage& Screen, QPoint At, QPoint Step, QRgb Colour) {
    int Run = 0;
    while (Screen.rect().contains(At) && (Screen.pixel(At) & 0xFFFFFF) == (Colour & 0xFFFFFF)) {
        ++Run;
        At += Step;
    }
    return Run;
}

} // namespace

class ProjectorTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void f11_and_the_menu_open_one_window_of_the_picture();
    void it_starts_with_the_last_figure_whole_data();
    void it_starts_with_the_last_figure_whole();
    void it_shows_every_command_and_clear_at_once();
    void one_replay_is_shown_in_both();
    void its_own_factor_and_place_with_the_same_gestures();
    void full_screen_and_escape();
    void closing_it_leaves_the_dialog_and_closing_the_dialog_closes_it();
    void it_is_sized_for_the_back_of_a_room_data();
    void it_is_sized_for_the_back_of_a_room();
    void it_names_the_figure_drawn_and_its_points_data();
    void it_names_the_figure_drawn_and_its_points();
    void the_name_follows_the_change_the_picture_keeps();
    void the_name_reads_from_the_back_of_the_room_data();
    void the_name_reads_from_the_back_of_the_room();
    void f6_in_it_shows_the_check_there_data();
    void f6_in_it_shows_the_check_there();
    void a_long_check_scrolls_in_it();
    void the_check_goes_when_the_picture_moves_on();
    void f6_in_the_dialog_stays_a_box();
    void its_keys_never_reach_the_dialogs_fields_data();
    void its_keys_never_reach_the_dialogs_fields();
    void closed_it_is_gone_for_a_screen_reader();
    void resized_during_a_paused_replay_the_step_is_in_sight_at_once();
    void the_wheel_keeps_the_pixel_from_the_real_size_in_a_large_window();
    void full_screen_fits_the_figure_again_unless_the_person_zoomed_data();
    void full_screen_fits_the_figure_again_unless_the_person_zoomed();
    void a_narrow_window_wraps_the_readout_s_lines();
    void the_readout_shows_its_label_s_own_painting();

private:
    void Draw(int Figure, const FieldTexts& Fields);
    ProjectorWindow* Open();
    void Press(QWidget* Where, Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier);
    // A key pressed in the room's window as a person presses it there: to what has its keyboard.
    void PressInRoom(ProjectorWindow* Room, Qt::Key Key,
                     Qt::KeyboardModifiers Modifiers = Qt::NoModifier);
    // What the check says of the last change in the dialog's box, as F6 there shows it.
    QString DialogsCheck();

    std::unique_ptr<TForm1> Form;
    PictureView* View = nullptr;
};

void ProjectorTest::init() {
    Form = ShowNewWindow();
    QVERIFY(Form);
    View = ViewOf(Form->Image1);
}

void ProjectorTest::cleanup() {
    if (QWidget* Popup = QApplication::activePopupWidget()) {
        Popup->close();
    }
    Form.reset();
}

void ProjectorTest::Draw(int Figure, const FieldTexts& Fields) {
    DrawFigure(*Form, Figure, Fields);
}

void ProjectorTest::Press(QWidget* Where, Qt::Key Key, Qt::KeyboardModifiers Modifiers) {
    QTest::keyClick(Where, Key, Modifiers);
}

void ProjectorTest::PressInRoom(ProjectorWindow* Room, Qt::Key Key,
                                Qt::KeyboardModifiers Modifiers) {
    QWidget* Focus = QApplication::focusWidget();
    QTest::keyClick(Focus && Focus->window() == Room ? Focus : Room, Key, Modifiers);
}

QString ProjectorTest::DialogsCheck() {
    ReportBoxes Boxes;
    Press(Form->EdX1->Handle(), Qt::Key_F6);
    if (!QTest::qWaitFor([&] { return !Boxes.Boxes.isEmpty(); }, 2000)) {
        return "no box";
    }
    return Boxes.Boxes.front().Text;
}

ProjectorWindow* ProjectorTest::Open() {
    Press(Form->EdX1->Handle(), Qt::Key_F11);
    ProjectorWindow* Room = ProjectorOf(View);
    if (Room && !QTest::qWaitForWindowExposed(Room)) {
        return nullptr;
    }
    return Room;
}

void ProjectorTest::f11_and_the_menu_open_one_window_of_the_picture() {
    Draw(3, {"10", "10", "30", "14", "20"});
    ProjectorWindow* Room = Open();
    QVERIFY(Room);
    QVERIFY(Room->windowTitle().startsWith("Figuras: vista"));
    // Whole on the dialog's screen, however small that screen is.
    const QRect Screen = Room->screen()->availableGeometry();
    QVERIFY2(Screen.contains(Room->frameGeometry()),
             qPrintable(QString("%1 x %2 on %3 x %4")
                            .arg(Room->frameGeometry().width())
                            .arg(Room->frameGeometry().height())
                            .arg(Screen.width())
                            .arg(Screen.height())));
    // Resizable, unlike the dialog.
    QVERIFY(Room->minimumSize() != Room->maximumSize());
    QVERIFY(Room->View()->Style().FromAfar);
    QVERIFY(Room->isActiveWindow() || QApplication::activeWindow() == Room);
    // F11 in the dialog again, and the menu's item, bring the same window to the front.
    Form->Handle()->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), Form->Handle());
    Press(Form->EdX1->Handle(), Qt::Key_F11);
    QCOMPARE(ProjectorOf(View), Room);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Room));
    QMenu* Menu = RightClickMenu(View, QPoint(320, 240));
    QVERIFY(Menu);
    QAction* Item = MenuItem(Menu, "Ver em grande");
    QVERIFY(Item && Item->isEnabled());
    Item->trigger();
    Menu->close();
    QCOMPARE(ProjectorOf(View), Room);
    const QWidgetList Windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(Windows.begin(), Windows.end(),
                           [](const QWidget* Window) {
                               return Window->isVisible() &&
                                      Window->objectName() == "figuras-vista";
                           }),
             1);
    // The same picture, pixel for pixel at its factor.
    const QString Differences = ViewDifferences(Room->View(), Form->Image1->Canvas->Bitmap());
    QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
}

void ProjectorTest::it_starts_with_the_last_figure_whole_data() {
    QTest::addColumn<int>("figure");
    QTest::addColumn<FieldTexts>("fields");
    QTest::addColumn<QRect>("bounds");
    // The pixels the figure covers, in the picture's columns and rows; nothing drawn yet, the
    // whole picture.
    QTest::newRow("the worked parallelogram")
        << 3 << FieldTexts{"10", "10", "30", "14", "20"} << QRect(10, 465, 21, 5);
    QTest::newRow("a large rectangle")
        << 0 << FieldTexts{"50", "30", "500", "400", "300"} << QRect(50, 79, 451, 371);
    QTest::newRow("a rectangle 200 wide")
        << 0 << FieldTexts{"100", "100", "299", "159", "300"} << QRect(100, 320, 200, 60);
    QTest::newRow("nothing yet") << -1 << FieldTexts{} << QRect(0, 0, 640, 480);
}

void ProjectorTest::it_starts_with_the_last_figure_whole() {
    QFETCH(int, figure);
    QFETCH(FieldTexts, fields);
    QFETCH(QRect, bounds);
    if (figure >= 0) {
        Draw(figure, fields);
    }
    ProjectorWindow* Room = Open();
    QVERIFY(Room);
    PictureView* Big = Room->View();
    // The largest of the factors at which the figure's cells fit the window's device pixels.
    const QSize Device = Big->size() * Big->devicePixelRatioF();
    const int Scale = std::max(1, static_cast<int>(Big->devicePixelRatioF()));
    int factor = 1;
    for (const int Factor : {2, 4, 8, 16, 32}) {
        if (bounds.width() * Factor * Scale <= Device.width() &&
            bounds.height() * Factor * Scale <= Device.height()) {
            factor = Factor;
        }
    }
    QCOMPARE(Big->Factor(), factor);
    // Whole in the view, and centred on it, within a cell.
    const int Cell = Big->CellSize();
    const QRect Cells(bounds.topLeft() * Cell - Big->Origin(), bounds.size() * Cell);
    QVERIFY(QRect(QPoint(), Device).contains(Cells) || factor == 1);
    // Its middle at the view's, as far as the picture's edges let the view go.
    const auto Axis = [&](int Middle, int Picture, int Side) {
        return Picture * Cell <= Side ? -(Side - Picture * Cell) / 2
                                      : std::clamp(Middle - Side / 2, 0, Picture * Cell - Side);
    };
    const QPoint Middle =
        (bounds.topLeft() * 2 + QPoint(bounds.width(), bounds.height())) * Cell / 2;
    const QPoint Expected(Axis(Middle.x(), 640, Device.width()),
                          Axis(Middle.y(), 480, Device.height()));
    const QPoint Off = Big->Origin() - Expected;
    QVERIFY2(std::abs(Off.x()) <= Cell && std::abs(Off.y()) <= Cell,
             qPrintable(QString("origin %1, %2, not %3, %4")
                            .arg(Big->Origin().x())
                            .arg(Big->Origin().y())
                            .arg(Expected.x())
                            .arg(Expected.y())));
}

void ProjectorTest::it_shows_every_command_and_clear_at_once() {
    ProjectorWindow* Room = Open();
    QVERIFY(Room);
    // Painted again for each, and then as the picture is.
    int Paints = Room->View()->PaintCount();
    const auto ShowsThePicture = [&] {
        if (!QTest::qWaitFor([&] { return Room->View()->PaintCount() > Paints; }, 2000)) {
            return QString("not painted again");
        }
        Paints = Room->View()->PaintCount();
        return ViewDifferences(Room->View(), Form->Image1->Canvas->Bitmap());
    };
    Draw(0, {"50", "30", "500", "400", "300"});
    QCOMPARE(ShowsThePicture(), QString());
    Draw(3, {"10", "10", "30", "14", "20"});
    QCOMPARE(ShowsThePicture(), QString());
    ClickButton(Form->BitBtn1); // the clear button
    QCOMPARE(ShowsThePicture(), QString());
    ClickOption(Form->RadioButton2); // "Apaga Imagem"
    Draw(3, {"100", "100", "300", "140", "200"});
    QCOMPARE(ShowsThePicture(), QString());
}

// F5 in the dialog; its keys pressed in the projector's window drive the same replay, which both
// views show, step for step.
void ProjectorTest::one_replay_is_shown_in_both() {
    Draw(3, {"10", "10", "30", "14", "20"});
    ProjectorWindow* Room = Open();
    QVERIFY(Room);
    PictureView* Big = Room->View();
    Press(Form->EdX1->Handle(), Qt::Key_F5);
    QVERIFY(View->Replay());
    QCOMPARE(Big->Replay(), View->Replay());
    Press(Big, Qt::Key_Space);
    QVERIFY(View->Replay()->Paused());
    for (int Step = 0; Step < 24; ++Step) {
        Press(Big, Qt::Key_Right);
    }
    QCOMPARE(View->Replay()->Position(), 24);
    QCOMPARE(Readout(Big)->text(), Readout(View)->text());
    QVERIFY(Readout(Big)->text().startsWith("Passo 24 de 44"));
    const QString Differences = ViewDifferences(Big, View->Replay()->Picture());
    QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
    QVERIFY(!Big->MarkerBounds().isEmpty());
    // The step in sight in the projector's view, at its own factor.
    const QRect Cell = Big->MarkerBounds();
    QVERIFY(QRect(QPoint(), Big->size() * Big->devicePixelRatioF()).contains(Cell));
    // Shift+F5 in it starts the guessing replay, shown in both too.
    Press(Big, Qt::Key_F5, Qt::ShiftModifier);
    QVERIFY(View->Replay()->Guessing());
    QCOMPARE(Big->Replay(), View->Replay());
    Press(Big, Qt::Key_Escape);
    QVERIFY(!View->Replay());
    QVERIFY(!Big->Replay());
    QApplication::processEvents();
    QCOMPARE(ViewDifferences(Big, Form->Image1->Canvas->Bitmap()), QString());
}

void ProjectorTest::its_own_factor_and_place_with_the_same_gestures() {
    Draw(0, {"50", "30", "500", "400", "300"});
    ProjectorWindow* Room = Open();
    QVERIFY(Room);
    PictureView* Big = Room->View();
    QCOMPARE(Big->Factor(), 1);
    Wheel(Big, QPoint(200, 200), 2);
    QCOMPARE(Big->Factor(), 4);
    QCOMPARE(View->Factor(), 1);
    Press(Big, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(Big->Factor(), 8);
    QCOMPARE(View->Factor(), 1);
    const QPoint Before = Big->Origin();
    Drag(Big, QPoint(300, 300), QPoint(250, 200));
    QVERIFY(Big->Origin() != Before);
    Press(Form->EdX1->Handle(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(View->Factor(), 2);
    QCOMPARE(Big->Factor(), 8);
    Press(Big, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(Big->Factor(), 1);
    QMenu* Menu = RightClickMenu(Big, QPoint(100, 100));
    QVERIFY(Menu);
    QVERIFY(MenuItem(Menu, "Rever passo a passo")->isEnabled());
    MenuItem(Menu, "Ampliar")->trigger();
    Menu->close();
    QCOMPARE(Big->Factor(), 2);
    QCOMPARE(View->Factor(), 2);
}

void ProjectorTest::full_screen_and_escape() {
    Draw(3, {"10", "10", "30", "14", "20"});
    ProjectorWindow* Room = Open();
    QVERIFY(Room);
    PictureView* Big = Room->View();
    Press(Big, Qt::Key_F5);
    Press(Big, Qt::Key_F11);
    QTRY_VERIFY(Room->isFullScreen());
    // Escape leaves the full screen first; the replay goes on.
    Press(Big, Qt::Key_Escape);
    QTRY_VERIFY(!Room->isFullScreen());
    QVERIFY(View->Replay());
    Press(Big, Qt::Key_Escape);
    QVERIFY(!View->Replay());
}

void ProjectorTest::closing_it_leaves_the_dialog_and_closing_the_dialog_closes_it() {
    Draw(3, {"10", "10", "30", "14", "20"});
    ProjectorWindow* Room = Open();
    QVERIFY(Room);
    Press(Form->EdX1->Handle(), Qt::Key_F5);
    Press(Form->EdX1->Handle(), Qt::Key_Space);
    Press(Form->EdX1->Handle(), Qt::Key_Right);
    QPointer<ProjectorWindow> Gone = Room;
    Room->close();
    QTRY_VERIFY(!Gone);
    QVERIFY(!ProjectorOf(View));
    // The dialog as it was: its replay where it stood.
    QVERIFY(View->Replay());
    QCOMPARE(View->Replay()->Position(), 1);
    Press(Form->EdX1->Handle(), Qt::Key_Right);
    QCOMPARE(View->Replay()->Position(), 2);

    Room = Open();
    QVERIFY(Room);
    Gone = Room;
    Form->Handle()->close();
    QTRY_VERIFY(!Gone || !Gone->isVisible());
}

void ProjectorTest::it_is_sized_for_the_back_of_a_room_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("stroke");
    QTest::newRow("1280 x 720") << QSize(1280, 720) << 2;
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 3;
}

// At the worked parallelogram's 24th step, 16x and 32x: the readout's lines, the ideal line, the
// marker's rings and the outlines of the rule's two pixels, measured on the screen.
void ProjectorTest::it_is_sized_for_the_back_of_a_room() {
    QFETCH(QSize, size);
    QFETCH(int, stroke);
    Draw(3, {"10", "10", "30", "14", "20"});
    ProjectorWindow* Room = Open();
    QVERIFY(Room);
    PictureView* Big = Room->View();
    const qreal Ratio = Big->devicePixelRatioF();
    // At least that many device pixels, whatever the density: a denser screen has more of them.
    const int Wide = stroke;
    // The replay first, then the window made larger, as a teacher drags it.
    Press(Big, Qt::Key_F5);
    Press(Big, Qt::Key_Space);
    for (int Step = 0; Step < 24; ++Step) {
        Press(Big, Qt::Key_Right);
    }
    Room->resize(size);
    QTRY_COMPARE(Room->size(), size);
    Press(Big, Qt::Key_0, Qt::ControlModifier);
    // The wheel over the middle of pixel (15, 467), where the real size shows it.
    const int Real = Big->CellSize();
    const QPointF Over = QPointF(15.5 * Real - Big->Origin().x(), 467.5 * Real - Big->Origin().y());
    Wheel(Big, (Over / Ratio).toPoint(), 4);
    QCOMPARE(Big->Factor(), 16);
    // The readout: each line at least a 28th of the window's height.
    const QLabel* Label = Readout(Big);
    QVERIFY(Label && Label->isVisible());
    QVERIFY2(QFontMetrics(Label->font()).lineSpacing() * 28 >= size.height(),
             qPrintable(QString::number(QFontMetrics(Label->font()).lineSpacing())));
    // Its whole text in the window, in a box just its size in the room's own font.
    QVERIFY(Big->rect().contains(Label->geometry()));
    QCOMPARE(Label->size(), Label->sizeHint());
    const auto CellAt = [&](QPoint Pixel) {
        const int Cell = Big->CellSize();
        return QRect(QPoint(Pixel.x() * Cell, Pixel.y() * Cell) - Big->Origin(), QSize(Cell, Cell));
    };
    // The marker around (11, 469): white, then its colour, going left from the cell; in a row
    // near the cell's top, away from the ideal line, which crosses its middle.
    const auto Ring = [&](const QImage& Screen) {
        const QRect Step = CellAt({11, 469});
        const QPoint Left(Step.left() - 1, Step.top() + 1);
        const int White = RunOf(Screen, Left, {-1, 0}, 0xFFFFFF);
        return std::pair{
            White, RunOf(Screen, Left - QPoint(White, 0), {-1, 0}, PictureView::MarkerColour)};
    };
    // The chosen of the two pixels, (12, 468), outlined solid, the other, (12, 469), dashed: how
    // wide each is at its right side, which faces neither the step nor the other.
    const auto Outlines = [&](const QImage& Screen) {
        const QRect Chosen = CellAt({12, 468});
        const int Solid = RunOf(Screen, QPoint(Chosen.right(), Chosen.center().y()), {-1, 0},
                                PictureView::ChoiceColour);
        // Across a dash of the right side, where no dash of the top or bottom side runs along.
        const QRect Other = CellAt({12, 469});
        int Dashed = Other.width();
        for (int Y = Other.top(); Y <= Other.bottom(); ++Y) {
            if (const int Run =
                    RunOf(Screen, QPoint(Other.right(), Y), {-1, 0}, PictureView::ChoiceColour);
                Run > 0) {
                Dashed = std::min(Dashed, Run);
            }
        }
        return std::pair{Solid, Dashed};
    };
    {
        // At 16x the cells are small for the strokes: the ring keeps within the outer quarter
        // of the cells next to the step's, where the outlines of the two pixels keep off; still
        // wider than the dialog's at the same factor: two device pixels of each at least.
        const QImage Screen = Big->grab().toImage();
        const int Quarter = Big->CellSize() / 4;
        const auto [White, Coloured] = Ring(Screen);
        QVERIFY2(White >= 2 && Coloured >= 2 && White + Coloured <= Quarter,
                 qPrintable(QString("%1 + %2").arg(White).arg(Coloured)));
        const auto [Solid, Dashed] = Outlines(Screen);
        QVERIFY2(Dashed >= 2 && Solid == 2 * Dashed,
                 qPrintable(QString("%1, %2").arg(Solid).arg(Dashed)));
        // The ideal line, across it where it crosses the middle of column 15.
        const int X = 15 * Big->CellSize() + Big->CellSize() / 2 - Big->Origin().x();
        int Across = 0;
        for (int Y = 0; Y < Screen.height(); ++Y) {
            Across += (Screen.pixel(X, Y) & 0xFFFFFF) == (PictureView::LineColour & 0xFFFFFF);
        }
        QVERIFY2(Across >= Wide, qPrintable(QString::number(Across)));
    }
    // At 32x they have room: the outlines a stroke and two, the ring a stroke white and more.
    Wheel(Big, (Over / Ratio).toPoint(), 1);
    QCOMPARE(Big->Factor(), 32);
    const QImage Screen = Big->grab().toImage();
    const auto [White, Coloured] = Ring(Screen);
    QVERIFY2(White >= Wide && Coloured >= Wide,
             qPrintable(QString("%1 + %2").arg(White).arg(Coloured)));
    const auto [Solid, Dashed] = Outlines(Screen);
    QVERIFY2(Dashed >= Wide && Solid == 2 * Dashed,
             qPrintable(QString("%1, %2").arg(Solid).arg(Dashed)));
}

// A teacher pauses the replay at 16x and makes the window smaller: the step's cell is in the
// view as soon as the window has its new size, before any key.
void ProjectorTest::resized_during_a_paused_replay_the_step_is_in_sight_at_once() {
    Draw(3, {"10", "10", "30", "14", "20"});
    ProjectorWindow* Room = Open();
    QVERIFY(Room);
    PictureView* Big = Room->View();
    Room->resize(1024, 640);
    QTRY_COMPARE(Room->size(), QSize(1024, 640));
    Press(Big, Qt::Key_F5);
    Press(Big, Qt::Key_Space);
    for (int Step = 0; Step < 24; ++Step) {
        Press(Big, Qt::Key_Right);
    }
    // 16x about the top-left corner; the view follows the step to its middle.
    Press(Big, Qt::Key_0, Qt::ControlModifier);
    Wheel(Big, QPoint(0, 0), 4);
    QCOMPARE(Big->Factor(), 16);
    const auto InSight = [&] {
        const int Cell = Big->CellSize();
        const QRect Step(QPoint(11 * Cell, 469 * Cell) - Big->Origin(), QSize(Cell, Cell));
        return QRect(QPoint(), Big->size() * Big->devicePixelRatioF()).contains(Step);
    };
    QVERIFY(InSight());
    for (const QSize Size : {QSize(400, 300), QSize(300, 700), QSize(900, 200)}) {
        Room->resize(Size);
        QTRY_COMPARE(Room->size(), Size);
        QVERIFY2(InSight(), qPrintable(QString("%1 x %2").arg(Size.width()).arg(Size.height())));
    }
    QCOMPARE(View->Replay()->Position(), 24);
}

// From the real size, where the picture sits centred in a window larger than it, one notch of
// the wheel: at 2x the picture is still smaller than the window, and the pixel under the pointer
// stays under it.
void ProjectorTest::the_wheel_keeps_the_pixel_from_the_real_size_in_a_large_window() {
    Draw(3, {"10", "10", "30", "14", "20"});
    ProjectorWindow* Room = Open();
    QVERIFY(Room);
    PictureView* Big = Room->View();
    Room->resize(1920, 1080);
    QTRY_COMPARE(Room->size(), QSize(1920, 1080));
    Press(Big, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(Big->Factor(), 1);
    const qreal Ratio = Big->devicePixelRatioF();
    // X 175 Y 215: column 175, row 264, and others where the picture at 2x stays whole in the
    // window with them in place (by its edges the view goes as far as that).
    for (const QPoint Near : {QPoint(175, 264), QPoint(100, 250), QPoint(450, 260)}) {
        Press(Big, Qt::Key_0, Qt::ControlModifier);
        const int Real = Big->CellSize();
        const QPoint Pointer =
            ((QPointF(Near * Real) - QPointF(Big->Origin())) / Ratio).toPoint() + QPoint(1, 1);
        const QPoint Device(static_cast<int>(std::floor(Pointer.x() * Ratio)),
                            static_cast<int>(std::floor(Pointer.y() * Ratio)));
        const QPoint Pixel = Big->PixelAt(Device);
        QVERIFY((Pixel - Near).manhattanLength() <= 4);
        Wheel(Big, Pointer, 1);
        QCOMPARE(Big->Factor(), 2);
        QCOMPARE(Big->PixelAt(Device), Pixel);
    }
}

void ProjectorTest::full_screen_fits_the_figure_again_unless_the_person_zoomed_data() {
    QTest::addColumn<QString>("gesture");
    QTest::newRow("as it opened") << "";
    QTest::newRow("zoomed with the wheel") << "wheel";
    QTest::newRow("zoomed with the keys") << "keys";
    QTest::newRow("dragged") << "drag";
}

// The window made full screen, and back: each time at the largest factor at which the last figure
// fits its new size, as when it opened; but once the person has zoomed or dragged the view, it
// keeps their factor. The window system gives the new size after the new state, as the headless
// platform does too (the screen's, 800 x 600 device pixels).
void ProjectorTest::full_screen_fits_the_figure_again_unless_the_person_zoomed() {
    QFETCH(QString, gesture);
    Draw(0, {"100", "100", "149", "119", "300"}); // 50 x 20
    ProjectorWindow* Room = Open();
    QVERIFY(Room);
    PictureView* Big = Room->View();
    const auto Fitting = [&] {
        const QSize Device = Big->size() * Big->devicePixelRatioF();
        const int Scale = std::max(1, static_cast<int>(Big->devicePixelRatioF()));
        int Factor = 1;
        for (const int Each : {2, 4, 8, 16, 32}) {
            if (50 * Each * Scale <= Device.width() && 20 * Each * Scale <= Device.height()) {
                Factor = Each;
            }
        }
        return Factor;
    };
    const QSize Windowed = Big->size();
    QCOMPARE(Big->Factor(), Fitting());
    QVERIFY(Big->Factor() > 1);
    if (gesture == "wheel") {
        Wheel(Big, QPoint(100, 100), -1);
    } else if (gesture == "keys") {
        Press(Big, Qt::Key_Minus, Qt::ControlModifier);
    } else if (gesture == "drag") {
        const QPoint Before = Big->Origin();
        Drag(Big, QPoint(100, 100), QPoint(60, 70));
        QVERIFY(Big->Origin() != Before);
    }
    const int Chosen = Big->Factor();
    const bool Keeps = !gesture.isEmpty();
    const auto Factor = [&](const char* When) {
        return QString("%1: %2x, %3 x %4")
            .arg(When)
            .arg(Big->Factor())
            .arg(Big->width())
            .arg(Big->height());
    };
    Press(Big, Qt::Key_F11);
    QTRY_VERIFY(Room->isFullScreen());
    if (!QTest::qWaitFor([&] { return Big->size() != Windowed; }, 2000)) {
        QSKIP("full screen leaves the window's size as it was on this platform");
    }
    if (Keeps) {
        QTRY_VERIFY2(Big->Factor() == Chosen, qPrintable(Factor("full screen")));
    } else {
        // (On a screen where the figure fits the window at the same factor, as under Wine's
        // 1,280 x 800, that shows no change; the headless screen's does.)
        QTRY_VERIFY2(Big->Factor() == Fitting(), qPrintable(Factor("full screen")));
    }
    Press(Big, Qt::Key_F11);
    QTRY_VERIFY(!Room->isFullScreen());
    QTRY_COMPARE(Big->size(), Windowed);
    QTRY_VERIFY2(Big->Factor() == Chosen, qPrintable(Factor("back")));
}

// In a window 420 x 700 the readout's lines are wrapped at their words: the box inside the view,
// every word whole in it, as many lines as the words need at its width.
void ProjectorTest::a_narrow_window_wraps_the_readout_s_lines() {
    Draw(3, {"10", "10", "30", "14", "20"});
    ProjectorWindow* Room = Open();
    QVERIFY(Room);
    PictureView* Big = Room->View();
    Room->resize(420, 700);
    QTRY_COMPARE(Room->size(), QSize(420, 700));
    Press(Big, Qt::Key_F5);
    Press(Big, Qt::Key_Space);
    for (int Step = 0; Step < 25; ++Step) { // past a pixel that moved, its longest line
        Press(Big, Qt::Key_Right);
    }
    QLabel* Label = Readout(Big);
    QVERIFY(Label && Label->isVisible());
    const QString Text = Label->text();
    QVERIFY2(Text.contains("o seguinte fica na linha"), qPrintable(Text));
    QVERIFY2(Big->rect().contains(Label->geometry()), qPrintable(QString("%1, %2, %3 x %4")
                                                                     .arg(Label->x())
                                                                     .arg(Label->y())
                                                                     .arg(Label->width())
                                                                     .arg(Label->height())));
    // The words laid out a line at a time in the label's width, as a person would.
    const QFontMetrics Metrics(Label->font());
    const int Width = Label->contentsRect().width() - 2 * Label->margin() - Label->indent();
    int Lines = 0;
    for (const QString& Line : Text.split('\n')) {
        QString Now;
        ++Lines;
        for (const QString& Word : Line.split(' ', Qt::SkipEmptyParts)) {
            QVERIFY2(Metrics.horizontalAdvance(Word) <= Width, qPrintable(Word));
            const QString Longer = Now.isEmpty() ? Word : Now + ' ' + Word;
            if (!Now.isEmpty() && Metrics.horizontalAdvance(Longer) > Width) {
                ++Lines;
                Now = Word;
            } else {
                Now = Longer;
            }
        }
    }
    QVERIFY2(Lines > Text.count('\n') + 1, "nothing to wrap");
    QVERIFY2(Label->contentsRect().height() >= Lines * Metrics.lineSpacing(),
             qPrintable(QString("%1 lines in %2").arg(Lines).arg(Label->contentsRect().height())));
    // The dialog's readout of the same step, at the dialog's size, on lines of its own.
    QCOMPARE(Readout(View)->text(), Text);
    QVERIFY(!Readout(View)->wordWrap());
    QCOMPARE(Readout(View)->size(), Readout(View)->sizeHint());
}

void ProjectorTest::it_names_the_figure_drawn_and_its_points_data() {
    QTest::addColumn<int>("figure");
    QTest::addColumn<FieldTexts>("fields");
    QTest::addColumn<bool>("openedAfter");
    QTest::addColumn<QString>("line");
    QTest::newRow("a parallelogram, then the window")
        << 3 << FieldTexts{"50", "30", "500", "400", "300"} << true
        << "Paralelogramo · (50, 30) (500, 400) · X3 300";
    QTest::newRow("the window, then a parallelogram")
        << 3 << FieldTexts{"50", "30", "500", "400", "300"} << false
        << "Paralelogramo · (50, 30) (500, 400) · X3 300";
    // The rectangle takes no X3, whatever its field holds.
    QTest::newRow("a rectangle") << 0 << FieldTexts{"50", "30", "500", "400", "300"} << false
                                 << "Rectangulo · (50, 30) (500, 400)";
    QTest::newRow("a trapezoid") << 4 << FieldTexts{"100", "100", "300", "140", "250"} << false
                                 << "Trapézio · (100, 100) (300, 140) · X3 250";
    // Written as the notice or as a class's routine draws it: the command named it all the same.
    QTest::newRow("a chevron") << 5 << FieldTexts{"10", "10", "60", "40", "30"} << false
                               << "Divisa · (10, 10) (60, 40) · X3 30";
    // The points as the routine was given them.
    QTest::newRow("a field with a leading zero") << 1 << FieldTexts{"010", "20", "100", "200", "50"}
                                                 << false << "Triangulo · (10, 20) (100, 200)";
}

// As the command ends, the line above the room's picture and its title name the figure and the
// points it was drawn with; before any, neither names anything.
void ProjectorTest::it_names_the_figure_drawn_and_its_points() {
    QFETCH(int, figure);
    QFETCH(FieldTexts, fields);
    QFETCH(bool, openedAfter);
    QFETCH(QString, line);
    ProjectorWindow* Room = nullptr;
    if (!openedAfter) {
        Room = Open();
        QVERIFY(Room);
        QCOMPARE(Room->windowTitle(), QString("Figuras: vista"));
        QCOMPARE(ShownLine(Room), QString());
    }
    Draw(figure, fields);
    if (openedAfter) {
        Room = Open();
        QVERIFY(Room);
    }
    QCOMPARE(ShownLine(Room), line);
    QCOMPARE(Room->windowTitle(), "Figuras: vista · " + line);
}

// The line speaks of the change the picture keeps, never of the fields: an X3 typed and not
// drawn, points the command rejects, an undo and a redo (in either window), a clear.
void ProjectorTest::the_name_follows_the_change_the_picture_keeps() {
    ProjectorWindow* Room = Open();
    QVERIFY(Room);
    const QString Parallelogram = "Paralelogramo · (10, 10) (30, 14) · X3 20";
    const QString Rectangle = "Rectangulo · (50, 30) (500, 400)";
    const auto Names = [&](const QString& Line) {
        return ShownLine(Room) == Line &&
               Room->windowTitle() ==
                   (Line.isEmpty() ? QString("Figuras: vista") : "Figuras: vista · " + Line);
    };
    Draw(3, {"10", "10", "30", "14", "20"});
    QVERIFY(Names(Parallelogram));
    TypeInto(Form->EdX3, "25");
    QVERIFY(Names(Parallelogram));
    // X3 beyond X2: rejected, under "Desenha por Cima" nothing changes.
    TypeInto(Form->EdX3, "35");
    ClickButton(Form->Desenha);
    QVERIFY(Names(Parallelogram));
    Draw(0, {"50", "30", "500", "400", "300"});
    QVERIFY(Names(Rectangle));
    Press(Form->EdX1->Handle(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(Names(Parallelogram));
    Press(Form->EdX1->Handle(), Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(Names(Rectangle));
    Room->Raise();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Room));
    PressInRoom(Room, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(Names(Parallelogram));
    PressInRoom(Room, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(Names(Rectangle));
    // A clear is a change of no figure: no line, and the picture has the whole window.
    ClickButton(Form->BitBtn1);
    QVERIFY(Names(QString()));
    QTRY_COMPARE(Room->View()->geometry(), Room->rect());
    Press(Form->EdX1->Handle(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(Names(Rectangle));
    QTRY_VERIFY(Room->View()->y() > 0);
    // Back before the first command: none again.
    Press(Form->EdX1->Handle(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(Names(Parallelogram));
    Press(Form->EdX1->Handle(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(Names(QString()));
}

void ProjectorTest::the_name_reads_from_the_back_of_the_room_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("whole");
    // At the window's first size, and as a teacher drags it; too narrow for the line at its
    // height, it is set smaller, never cut.
    QTest::newRow("as it opens") << QSize() << true;
    QTest::newRow("1280 x 720") << QSize(1280, 720) << true;
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << true;
    QTest::newRow("300 x 500") << QSize(300, 500) << false;
}

void ProjectorTest::the_name_reads_from_the_back_of_the_room() {
    QFETCH(QSize, size);
    QFETCH(bool, whole);
    Draw(3, {"50", "30", "500", "400", "300"});
    ProjectorWindow* Room = Open();
    QVERIFY(Room);
    if (size.isValid()) {
        Room->resize(size);
        QTRY_COMPARE(Room->size(), size);
    }
    QApplication::processEvents();
    const QLabel* Line = FigureLabel(Room);
    QVERIFY(Line && Line->isVisible());
    PictureView* Big = Room->View();
    // Above the picture, never over its cells; the picture below it to the window's bottom.
    QVERIFY(Room->rect().contains(Line->geometry()));
    QVERIFY2(Line->geometry().bottom() < Big->geometry().top(),
             qPrintable(QString("line to %1, picture from %2")
                            .arg(Line->geometry().bottom())
                            .arg(Big->geometry().top())));
    QCOMPARE(Big->geometry().bottom(), Room->rect().bottom());
    // Its whole text in sight.
    const QFontMetrics Metrics(Line->font());
    QVERIFY2(Metrics.horizontalAdvance(Line->text()) <= Line->contentsRect().width(),
             qPrintable(QString("%1 in %2")
                            .arg(Metrics.horizontalAdvance(Line->text()))
                            .arg(Line->contentsRect().width())));
    QVERIFY(Metrics.height() <= Line->contentsRect().height());
    if (!whole) {
        return;
    }
    // A 28th of the window's height, as the readout's lines are.
    QVERIFY2(Metrics.lineSpacing() * 28 >= Room->height(),
             qPrintable(QString::number(Metrics.lineSpacing())));
    Hover(Big, QPoint(Big->width() / 2, Big->height() / 2));
    const QLabel* Pixel = Readout(Big);
    QVERIFY(Pixel && Pixel->isVisible());
    QCOMPARE(Line->font().pixelSize(), Pixel->font().pixelSize());
}

void ProjectorTest::f6_in_it_shows_the_check_there_data() {
    QTest::addColumn<bool>("fromTheMenu");
    QTest::addColumn<bool>("replaying");
    // A key that closes it; 0 for a click on it, -1 for a click on the picture beside it.
    QTest::addColumn<int>("closing");
    QTest::newRow("F6, closed by Escape") << false << false << int(Qt::Key_Escape);
    QTest::newRow("F6 during a replay, closed by a click") << false << true << 0;
    QTest::newRow("F6, closed by a click on the picture") << false << false << -1;
    QTest::newRow("F6, closed by F6") << false << false << int(Qt::Key_F6);
    QTest::newRow("F6 during a replay, closed by F5") << false << true << int(Qt::Key_F5);
    QTest::newRow("the menu's item, closed by a digit") << true << false << int(Qt::Key_5);
    QTest::newRow("the menu's item during a replay, closed by Enter")
        << true << true << int(Qt::Key_Return);
}

// In the room's window the check says what it found there, at its readout's size, over its
// picture; no box comes up on any screen. A key or a click closes it and does nothing more: the
// picture, the fields, the view's factor and place are as they were, and a replay, ended first
// as in the dialog, stays ended.
void ProjectorTest::f6_in_it_shows_the_check_there() {
    QFETCH(bool, fromTheMenu);
    QFETCH(bool, replaying);
    QFETCH(int, closing);
    Draw(3, {"10", "10", "30", "14", "20"});
    const QString Expected = DialogsCheck();
    QVERIFY2(Expected.startsWith("base: certa"), qPrintable(Expected));
    ProjectorWindow* Room = Open();
    QVERIFY(Room);
    PictureView* Big = Room->View();
    if (replaying) {
        PressInRoom(Room, Qt::Key_F5);
        PressInRoom(Room, Qt::Key_Space);
        PressInRoom(Room, Qt::Key_Right);
        QVERIFY(View->Replay());
    }
    const QImage Picture = Form->Image1->Canvas->Bitmap().copy();
    const QStringList Fields = FieldsNow(*Form);
    ReportBoxes Boxes;
    if (fromTheMenu) {
        QMenu* Menu = RightClickMenu(Big, QPoint(100, 100));
        QVERIFY(Menu);
        QAction* Item = MenuItem(Menu, "Conferir os lados");
        QVERIFY(Item && Item->isEnabled());
        Item->trigger();
        Menu->close();
    } else {
        PressInRoom(Room, Qt::Key_F6);
    }
    QVERIFY(!View->Replay());
    const RoomReport* Report = ReportOf(Big);
    QVERIFY(Report);
    QCOMPARE(Report->Text(), Expected);
    QVERIFY(Big->rect().contains(Report->geometry()));
    const auto* Text = Report->findChild<QLabel*>(QStringLiteral("figuras-relatorio-texto"));
    QVERIFY(Text && Text->isVisible());
    QVERIFY2(QFontMetrics(Text->font()).lineSpacing() * 28 >= Room->height(),
             qPrintable(QString::number(QFontMetrics(Text->font()).lineSpacing())));
    // Short, it shows whole: nothing to scroll.
    QCOMPARE(Report->Scroll()->verticalScrollBar()->maximum(), 0);
    QVERIFY(Report->Scroll()->viewport()->rect().contains(Text->geometry()));
    QTest::qWait(50);
    QCOMPARE(Boxes.Boxes.size(), 0);
    QCOMPARE(Boxes.Others, 0);
    QCOMPARE(OtherWindowsShown(Form->Handle(), Room), 0);
    // The readout steps aside while it shows.
    Hover(Big, QPoint(5, 5));
    QVERIFY(!Readout(Big) || !Readout(Big)->isVisible());
    const int Factor = Big->Factor();
    const QPoint Origin = Big->Origin();
    if (closing > 0) {
        PressInRoom(Room, Qt::Key(closing));
    } else if (closing == 0) {
        QTest::mouseClick(const_cast<QLabel*>(Text), Qt::LeftButton);
    } else {
        QTest::mouseClick(Big, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }
    QVERIFY(!ReportOf(Big));
    QVERIFY(!View->Replay());
    QCOMPARE(Form->Image1->Canvas->Bitmap(), Picture);
    QCOMPARE(FieldsNow(*Form), Fields);
    QCOMPARE(Big->Factor(), Factor);
    QCOMPARE(Big->Origin(), Origin);
    QCOMPARE(Boxes.Boxes.size(), 0);
    QApplication::processEvents();
    QCOMPARE(ViewDifferences(Big, Picture), QString());
}

// A class's routine that declares forty short sides: the check's 30 lines and "e mais 10 lados",
// more than the window holds. It scrolls with the keys and the wheel, fits the window as it is
// made smaller, and every line can be brought into sight.
void ProjectorTest::a_long_check_scrolls_in_it() {
    CallEventHandler([](TObject*) {}, nullptr);
    CallEventHandler(
        [this](TObject*) {
            TCanvas* Canvas = Form->Image1->Canvas;
            for (int Row = 10; Row < 50; ++Row) {
                Canvas->BeginSide({10, Row, 14, Row}, "traço " + std::to_string(Row - 9));
                for (int X = 10; X <= 14; ++X) {
                    Canvas->SetPixel(X, Row, clBlack);
                }
            }
        },
        nullptr);
    const QString Expected = DialogsCheck();
    QVERIFY2(Expected.endsWith("e mais 10 lados"), qPrintable(Expected));
    ProjectorWindow* Room = Open();
    QVERIFY(Room);
    PictureView* Big = Room->View();
    PressInRoom(Room, Qt::Key_F6);
    const RoomReport* Report = ReportOf(Big);
    QVERIFY(Report);
    QCOMPARE(Report->Text(), Expected);
    for (const QSize Size : {Room->size(), QSize(1280, 720), QSize(480, 300)}) {
        Room->resize(Size);
        QTRY_COMPARE(Room->size(), Size);
        QApplication::processEvents();
        QVERIFY(ReportOf(Big));
        const int Factor = Big->Factor();
        QVERIFY(Big->rect().contains(Report->geometry()));
        const auto* Text = Report->findChild<QLabel*>(QStringLiteral("figuras-relatorio-texto"));
        QVERIFY(QFontMetrics(Text->font()).lineSpacing() * 28 >= Room->height());
        // Its lines wrapped to its width, none cut at the side.
        QVERIFY(Text->width() <= Report->Scroll()->viewport()->width());
        QCOMPARE(Text->height(), Text->heightForWidth(Text->width()));
        QScrollBar* Bar = Report->Scroll()->verticalScrollBar();
        QVERIFY(Bar->maximum() > 0);
        PressInRoom(Room, Qt::Key_Home);
        QCOMPARE(Bar->value(), 0);
        PressInRoom(Room, Qt::Key_Down);
        QVERIFY(Bar->value() > 0);
        PressInRoom(Room, Qt::Key_PageDown);
        const int Paged = Bar->value();
        PressInRoom(Room, Qt::Key_PageUp);
        QVERIFY(Bar->value() < Paged);
        // The last line, "e mais 10 lados", in sight at the end: the text's foot at the foot of
        // what shows it.
        PressInRoom(Room, Qt::Key_End);
        QCOMPARE(Bar->value(), Bar->maximum());
        QCOMPARE(Text->geometry().bottom(), Report->Scroll()->viewport()->height() - 1);
        // A notch of the wheel over it: the scroll area scrolls, nothing reaches the picture.
        const QPoint Over = Report->mapToGlobal(Report->rect().center());
        QWidget* Under = Big->childAt(Big->mapFromGlobal(Over));
        QVERIFY(Under && Report->isAncestorOf(Under));
        QCOMPARE(WheelUnder(Under, Over), Report->Scroll()->viewport());
        QVERIFY(Bar->value() < Bar->maximum());
        // At the top, where it scrolls no more, the report takes it still.
        PressInRoom(Room, Qt::Key_Home);
        QCOMPARE(WheelUnder(Under, Over), static_cast<const QWidget*>(Report));
        QVERIFY(ReportOf(Big));
        // The wheel over it never zoomed the picture underneath.
        QCOMPARE(Big->Factor(), Factor);
    }
    PressInRoom(Room, Qt::Key_Escape);
    QVERIFY(!ReportOf(Big));
}

// What it said was of the last change: a new one, or a replay started from the dialog, takes
// the room's window back to the picture.
void ProjectorTest::the_check_goes_when_the_picture_moves_on() {
    Draw(3, {"10", "10", "30", "14", "20"});
    ProjectorWindow* Room = Open();
    QVERIFY(Room);
    PictureView* Big = Room->View();
    PressInRoom(Room, Qt::Key_F6);
    QVERIFY(ReportOf(Big));
    Draw(0, {"50", "30", "500", "400", "300"});
    QVERIFY(!ReportOf(Big));
    Room->Raise();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Room));
    PressInRoom(Room, Qt::Key_F6);
    QVERIFY(ReportOf(Big));
    Press(Form->EdX1->Handle(), Qt::Key_F5);
    QVERIFY(View->Replay());
    QTRY_VERIFY(!ReportOf(Big));
    QCOMPARE(Big->Replay(), View->Replay());
}

// F6 in the dialog is the box it always was, on the dialog, with the room's window open.
void ProjectorTest::f6_in_the_dialog_stays_a_box() {
    Draw(0, {"50", "30", "500", "400", "300"});
    ProjectorWindow* Room = Open();
    QVERIFY(Room);
    Form->Handle()->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), Form->Handle());
    ReportBoxes Boxes;
    Press(Form->EdX1->Handle(), Qt::Key_F6);
    QTRY_COMPARE(Boxes.Boxes.size(), 1);
    QCOMPARE(Boxes.Boxes[0].Title, QString("Conferir os lados"));
    QCOMPARE(Boxes.Boxes[0].Text,
             QString("base: certa (451 pixels)\ntopo: certa (451 pixels)\n"
                     "lado esquerdo: certa (371 pixels)\nlado direito: certa (371 pixels)\n"
                     "ponto 1: certa (1 pixel)\nponto 2: certa (1 pixel)"));
    QVERIFY(!Room->Report());
}

void ProjectorTest::its_keys_never_reach_the_dialogs_fields_data() {
    QTest::addColumn<bool>("replaying");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // What is typed into a field, and Enter, which draws in the dialog.
    std::vector<FieldKey> Keys(FieldKeys.begin(), FieldKeys.end());
    Keys.push_back({"Enter", Qt::Key_Return, Qt::NoModifier});
    for (const bool Replaying : {true, false}) {
        for (const auto& Key : Keys) {
            QTest::newRow(qPrintable(QString("%1, %2").arg(
                Key.Name, Replaying ? "a replay on the screen" : "no replay")))
                << Replaying << int(Key.Key) << int(Key.Modifiers);
        }
    }
}

// The keyboard in the dialog's last field, the room's window made active, a key typed there:
// no field of the dialog changes, no box comes up, and a replay stays where it was.
void ProjectorTest::its_keys_never_reach_the_dialogs_fields() {
    QFETCH(bool, replaying);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QGuiApplication::clipboard()->setText("99");
    Draw(3, {"10", "10", "30", "14", "20"});
    auto* Field = static_cast<QLineEdit*>(Form->EdX3->Handle());
    Field->setFocus();
    Field->setCursorPosition(1);
    ProjectorWindow* Room = Open();
    QVERIFY(Room);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Room));
    if (replaying) {
        PressInRoom(Room, Qt::Key_F5);
        PressInRoom(Room, Qt::Key_Space);
        PressInRoom(Room, Qt::Key_Right);
        QVERIFY(View->Replay() && View->Replay()->Paused());
    }
    const int Position = View->Replay() ? View->Replay()->Position() : 0;
    const QStringList Fields = FieldsNow(*Form);
    const QImage Picture = Form->Image1->Canvas->Bitmap().copy();
    ReportBoxes Boxes;
    CollectedErrors Errors;
    PressInRoom(Room, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTest::qWait(20);
    QCOMPARE(FieldsNow(*Form), Fields);
    QCOMPARE(Field->cursorPosition(), 1);
    QCOMPARE(Form->Image1->Canvas->Bitmap(), Picture);
    QVERIFY(Errors.Messages.isEmpty());
    QCOMPARE(Boxes.Boxes.size(), 0);
    QCOMPARE(Boxes.Others, 0);
    QCOMPARE(OtherWindowsShown(Form->Handle(), Room), 0);
    QCOMPARE(View->Replay() != nullptr, replaying);
    if (replaying) {
        QCOMPARE(View->Replay()->Position(), Position);
        QVERIFY(View->Replay()->Paused());
    }
}

// Closed, the window leaves the application's accessible children, as a screen reader asks for
// them, and its own interface is gone.
void ProjectorTest::closed_it_is_gone_for_a_screen_reader() {
    Draw(3, {"10", "10", "30", "14", "20"});
    ProjectorWindow* Room = Open();
    QVERIFY(Room);
    Room->resize(1280, 720);
    PictureView* Big = Room->View();
    Hover(Big, QPoint(100, 100));
    PressInRoom(Room, Qt::Key_F6);
    QVERIFY(ReportOf(Big));
    QAccessibleInterface* Application = QAccessible::queryAccessibleInterface(qApp);
    QVERIFY(Application);
    const auto Named = [&](const QString& Start) {
        QStringList Names;
        for (int Index = 0; Index < Application->childCount(); ++Index) {
            const QAccessibleInterface* Child = Application->child(Index);
            if (Child && Child->text(QAccessible::Name).startsWith(Start) &&
                !Child->state().invisible) {
                Names << Child->text(QAccessible::Name);
            }
        }
        return Names;
    };
    QCOMPARE(Named("Figuras: vista").size(), 1);
    QAccessibleInterface* Own = QAccessible::queryAccessibleInterface(Room);
    QVERIFY(Own);
    const QAccessible::Id Id = QAccessible::uniqueId(Own);
    QPointer<ProjectorWindow> Gone = Room;
    Room->close();
    QTRY_VERIFY(!Gone);
    QCOMPARE(Named("Figuras: vista"), QStringList());
    QCOMPARE(Named("Figuras"), QStringList{"Figuras"});
    QVERIFY(!QAccessible::accessibleInterface(Id));
}

// The readout's label, painted again and again over the room's view (as a drag or a zoom paints
// it), shows the pixels a label of its text, font, colours and frame paints itself, and its new
// text once the pointer moves.
void ProjectorTest::the_readout_shows_its_label_s_own_painting() {
    Draw(3, {"10", "10", "30", "14", "20"});
    ProjectorWindow* Room = Open();
    QVERIFY(Room);
    Room->resize(1280, 720);
    PictureView* Big = Room->View();
    // The pixel beside one, whose text is as long: the label keeps its size, not its text.
    const int Cell = std::max(1, static_cast<int>(Big->CellSize() / Big->devicePixelRatioF()));
    QString Before;
    for (const QPoint At : {QPoint(100, 100), QPoint(100 + Cell, 100)}) {
        Hover(Big, At);
        QLabel* Shown = Readout(Big);
        QVERIFY(Shown && Shown->isVisible());
        QVERIFY(Shown->text() != Before);
        Before = Shown->text();
        QLabel Own(Shown->text());
        Own.setTextFormat(Shown->textFormat());
        Own.setFont(Shown->font());
        Own.setPalette(Shown->palette());
        Own.setMargin(Shown->margin());
        Own.setFrameStyle(Shown->frameStyle());
        Own.setWordWrap(Shown->wordWrap());
        Own.setAlignment(Shown->alignment());
        Own.setAutoFillBackground(true);
        Own.resize(Shown->size());
        Own.setAttribute(Qt::WA_DontShowOnScreen);
        Own.show();
        const qreal Ratio = Big->devicePixelRatioF();
        const QImage Expected = Own.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect Where(Shown->geometry().topLeft() * Ratio, Expected.size());
        for (int Paint = 0; Paint < 2; ++Paint) {
            const QImage Screen = Big->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(Screen.copy(Where), Expected);
        }
    }
}

QTEST_MAIN(ProjectorTest)
#include "ProjectorTest.moc"
