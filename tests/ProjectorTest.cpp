// The window for the back of a room, "Figuras: vista", as a teacher uses it: opened with F11 or
// the picture's menu, live while the dialog draws and replays, with its own factor and place,
// the replay's keys, and everything drawn over the picture sized to be seen from afar.
#include "support/CommandOracle.h"
#include "support/Gestures.h"
#include "support/ShownWindow.h"
#include "support/ViewCheck.h"

#include "platform/Canvas.h"
#include "view/PictureView.h"
#include "view/ProjectorWindow.h"
#include "view/Replay.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

QLabel* Readout(PictureView* View) {
    return View->findChild<QLabel*>(QStringLiteral("figuras-readout"));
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

private:
    void Draw(int Figure, const FieldTexts& Fields);
    ProjectorWindow* Open();
    void Press(QWidget* Where, Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier);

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

ProjectorWindow* ProjectorTest::Open() {
    Press(Form->EdX1->Handle(), Qt::Key_F11);
    ProjectorWindow* Room = View->Projector();
    if (Room && !QTest::qWaitForWindowExposed(Room)) {
        return nullptr;
    }
    return Room;
}

void ProjectorTest::f11_and_the_menu_open_one_window_of_the_picture() {
    Draw(3, {"10", "10", "30", "14", "20"});
    ProjectorWindow* Room = Open();
    QVERIFY(Room);
    QCOMPARE(Room->windowTitle(), QString("Figuras: vista"));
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
    QVERIFY(Room->View()->ForTheRoom());
    QVERIFY(Room->isActiveWindow() || QApplication::activeWindow() == Room);
    // F11 in the dialog again, and the menu's item, bring the same window to the front.
    Form->Handle()->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), Form->Handle());
    Press(Form->EdX1->Handle(), Qt::Key_F11);
    QCOMPARE(View->Projector(), Room);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Room));
    QMenu* Menu = RightClickMenu(View, QPoint(320, 240));
    QVERIFY(Menu);
    QAction* Item = MenuItem(Menu, "Ver em grande");
    QVERIFY(Item && Item->isEnabled());
    Item->trigger();
    Menu->close();
    QCOMPARE(View->Projector(), Room);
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
    QVERIFY(!View->Projector());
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

// At the worked parallelogram's 24th step, 16x: the readout's lines, the ideal line, the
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
    const QImage Screen = Big->grab().toImage();
    const int Cell = Big->CellSize();
    const auto CellAt = [&](QPoint Pixel) {
        return QRect(QPoint(Pixel.x() * Cell, Pixel.y() * Cell) - Big->Origin(), QSize(Cell, Cell));
    };
    // The marker around (11, 469): white, then its colour, going left from the cell's middle row.
    const QRect Step = CellAt({11, 469});
    // A row near the cell's top, away from the ideal line, which crosses its middle.
    const QPoint Left(Step.left() - 1, Step.top() + 1);
    const int White = RunOf(Screen, Left, {-1, 0}, 0xFFFFFF);
    QVERIFY2(White >= Wide, qPrintable(QString::number(White)));
    QVERIFY(RunOf(Screen, Left - QPoint(White, 0), {-1, 0}, PictureView::MarkerColour) >= 2 * Wide);
    // The chosen of the two pixels, (12, 468), outlined solid, twice the stroke; the other dashed,
    // a stroke wide.
    const QRect Chosen = CellAt({12, 468});
    QVERIFY(RunOf(Screen, QPoint(Chosen.right(), Chosen.top() + 1), {-1, 0},
                  PictureView::ChoiceColour) >= 2 * Wide);
    const QRect Other = CellAt({12, 469});
    int Thickest = 0;
    for (int Y = Other.top(); Y <= Other.bottom(); ++Y) {
        Thickest = std::max(
            Thickest, RunOf(Screen, QPoint(Other.right(), Y), {-1, 0}, PictureView::ChoiceColour));
    }
    QVERIFY2(Thickest >= Wide, qPrintable(QString::number(Thickest)));
    // The ideal line, across it where it crosses the middle of column 15.
    const int X = 15 * Cell + Cell / 2 - Big->Origin().x();
    int Across = 0;
    for (int Y = 0; Y < Screen.height(); ++Y) {
        Across += (Screen.pixel(X, Y) & 0xFFFFFF) == (PictureView::LineColour & 0xFFFFFF);
    }
    QVERIFY2(Across >= Wide, qPrintable(QString::number(Across)));
}

QTEST_MAIN(ProjectorTest)
#include "ProjectorTest.moc"
