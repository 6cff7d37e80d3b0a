#include "support/CommandOracle.h"
#include "support/Gestures.h"
#include "support/PictureCheck.h"
#include "support/ShownWindow.h"
#include "support/SystemFonts.h"
#include "window/Diagramas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

namespace {

// The bytes are read as UTF-8, as QString reads the literals they are compared with, so accented
// texts such as "definição" match.
QString Text(const TControl* Control) { return QString::fromStdString(Control->GetText()); }

// Colour is given without alpha, as 0x808080: the mask removes the pixel's alpha before comparing,
// so a value such as 0xFF808080 would never match. Only fully opaque pixels count, which leaves
// out half-transparent edges.
bool HasColour(const QImage& Image, QRgb Colour) {
    for (int Y = 0; Y < Image.height(); ++Y) {
        for (int X = 0; X < Image.width(); ++X) {
            if (qAlpha(Image.pixel(X, Y)) == 255 && (Image.pixel(X, Y) & 0xFFFFFF) == Colour) {
                return true;
            }
        }
    }
    return false;
}

// True when the image has a strongly red pixel (red well above green and blue).
bool HasRed(const QImage& Image) {
    for (int Y = 0; Y < Image.height(); ++Y) {
        for (int X = 0; X < Image.width(); ++X) {
            const QColor C = Image.pixelColor(X, Y);
            // All three channels are tested so that no grey passes: 0x808080 has red 128 and fails
            // the first bound, while a lighter grey with red above 150 has green and blue just as
            // high and fails the others.
            if (C.alpha() > 128 && C.red() > 150 && C.green() < 90 && C.blue() < 90) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function, and before each row of one that has a _data
    // slot; cleanup() follows in the same way.
    void init();
    void cleanup();

    void window_is_a_fixed_dialog_with_only_a_close_button();
    void first_appearance_data();
    void first_appearance();
    void first_state();
    void texts_are_never_clipped();
    void every_control_shows_the_window_font();
    void message_label_keeps_its_width_and_fits_every_text();
    void clear_button_shows_a_red_cross_and_its_greyed_form();
    void enter_in_each_coordinate_field_draws_data();
    void enter_in_each_coordinate_field_draws();
    void typing_in_the_figure_box_then_desenha_is_an_error();
    void tab_visits_the_controls_in_order_data();
    void tab_visits_the_controls_in_order();
    void escape_leaves_the_window_open();

private:
    // Members are destroyed in reverse order, so the collector goes before the window, the same
    // order cleanup() keeps.
    std::unique_ptr<TForm1> Form;
    std::unique_ptr<CollectedErrors> Errors;
};

void WindowTest::init() {
    Form = ShowNewWindow();
    QVERIFY(Form);
    Errors = std::make_unique<CollectedErrors>();
}

// A message collected during the test fails it here, even when all the test's own checks passed.
// The text shown lists the messages one to a line.
void WindowTest::cleanup() {
    QVERIFY2(Errors->Messages.isEmpty(), qPrintable(Errors->Messages.join('\n')));
    Errors.reset();
    Form.reset();
}

void WindowTest::window_is_a_fixed_dialog_with_only_a_close_button() {
    QWidget* Window = Form->Handle();
    QCOMPARE(Text(Form.get()), QString("Figuras"));
    QCOMPARE(Window->size(), QSize(876, 493));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(Window->minimumSize(), QSize(876, 493));
    QCOMPARE(Window->maximumSize(), QSize(876, 493));
    QCOMPARE(Window->pos(), QPoint(106, 145));
    const Qt::WindowFlags Flags = Window->windowFlags();
    // The type is compared as a whole, not with testFlag: Qt::Tool and Qt::SplashScreen contain
    // the bits of Qt::Dialog too and would pass a flag test.
    QCOMPARE(Flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(Flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!Flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!Flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!Flags.testFlag(Qt::WindowContextHelpButtonHint));
}

// Every control of the window by its name, the window itself as "Form1".
TControl* ControlNamed(TForm1& F, const QString& Name) {
    // The table is filled from F on each call, because each data row has a new window and pointers
    // kept from an earlier one would dangle. The names must match the row names and parent names
    // of first_appearance_data().
    const std::pair<const char*, TControl*> Controls[] = {
        {"Form1", &F},
        {"Image1", F.Image1},
        {"Panel1", F.Panel1},
        {"Desenha", F.Desenha},
        {"Figura", F.Figura},
        {"GroupBox1", F.GroupBox1},
        {"Label1", F.Label1},
        {"Label2", F.Label2},
        {"EdX1", F.EdX1},
        {"EdY1", F.EdY1},
        {"GroupBox2", F.GroupBox2},
        {"Label3", F.Label3},
        {"Label4", F.Label4},
        {"EdX2", F.EdX2},
        {"EdY2", F.EdY2},
        {"GroupBox3", F.GroupBox3},
        {"Label5", F.Label5},
        {"EdX3", F.EdX3},
        {"RadioGroup1", F.RadioGroup1},
        {"RadioButton1", F.RadioButton1},
        {"RadioButton2", F.RadioButton2},
        {"BitBtn1", F.BitBtn1},
        {"Mensagens", F.Mensagens},
        {"Mensagem", F.Mensagem},
    };
    for (const auto& [ControlName, Control] : Controls) {
        if (Name == QLatin1String(ControlName)) {
            return Control;
        }
    }
    // A mistyped name in a row ends here, and first_appearance() checks for null before it uses
    // the result.
    return nullptr;
}

// Every control: its parent, place, caption (none for the picture and the panel) and whether it
// shows at first.
void WindowTest::first_appearance_data() {
    // The row's name is the control to look up, and the place is relative to the parent in this
    // column, not to the window.
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("shown");
    const auto Row = [](const char* Name, const char* Parent, QPoint Place, const char* Caption,
                        bool Shown = true) {
        QTest::newRow(Name) << QString(Parent) << Place << QString(Caption) << Shown;
    };
    Row("Image1", "Form1", {228, 6}, "");
    Row("Panel1", "Form1", {6, 6}, "");
    Row("Desenha", "Panel1", {72, 448}, "Desenha");
    Row("Figura", "Panel1", {24, 16}, "Rectangulo");
    Row("GroupBox1", "Panel1", {24, 48}, "Ponto 1");
    Row("Label1", "GroupBox1", {24, 20}, "X1");
    Row("Label2", "GroupBox1", {24, 44}, "Y1");
    // The fields of this group stand at 88 and those of the other two at 89. Places are compared
    // exactly, so evening out the rows without moving the controls fails the test.
    Row("EdX1", "GroupBox1", {88, 16}, "50");
    Row("EdY1", "GroupBox1", {88, 40}, "30");
    Row("GroupBox2", "Panel1", {24, 128}, "Ponto 2");
    Row("Label3", "GroupBox2", {24, 20}, "X2");
    Row("Label4", "GroupBox2", {24, 44}, "Y2");
    Row("EdX2", "GroupBox2", {89, 16}, "500");
    Row("EdY2", "GroupBox2", {89, 40}, "400");
    Row("GroupBox3", "Panel1", {24, 208}, "Ponto 3", false);
    // This label and the field below are marked as shown although their group is hidden:
    // GetVisible() is expected to give the control's own setting, not whether it can be seen on
    // the screen.
    Row("Label5", "GroupBox3", {24, 20}, "X3");
    Row("EdX3", "GroupBox3", {89, 16}, "300");
    Row("RadioGroup1", "Panel1", {24, 267}, "Estilo");
    // The options and the clear button are children of Panel1, not of the frame drawn around them.
    // Inside RadioGroup1, which stands at (24, 267), this place would read (16, 16).
    Row("RadioButton1", "Panel1", {40, 283}, "Desenha por Cima");
    Row("RadioButton2", "Panel1", {40, 302}, "Apaga Imagem");
    Row("BitBtn1", "Panel1", {163, 291}, "");
    Row("Mensagens", "Panel1", {24, 336}, "Mensagens");
    Row("Mensagem", "Mensagens", {8, 16}, DiagramaRectangulo);
}

void WindowTest::first_appearance() {
    QFETCH(QString, parent);
    QFETCH(QPoint, place);
    QFETCH(QString, caption);
    QFETCH(bool, shown);
    // The row's name doubles as the key of the control.
    TControl* Control = ControlNamed(*Form, QTest::currentDataTag());
    TControl* Parent = ControlNamed(*Form, parent);
    QVERIFY(Control != nullptr && Parent != nullptr);
    QCOMPARE(static_cast<TControl*>(Control->GetParent()), Parent);
    // The parent is checked twice, once as the control reports it and once in the Qt widget tree,
    // since the two could drift apart.
    QCOMPARE(Control->Handle()->parentWidget(), Parent->Handle());
    QCOMPARE(QPoint(Control->GetLeft(), Control->GetTop()), place);
    if (Control != Form->Image1 && Control != Form->Panel1) {
        QCOMPARE(Text(Control), caption);
    }
    QCOMPARE(Control->GetVisible(), shown);
}

void WindowTest::first_state() {
    QCOMPARE(Form->Image1->GetWidth(), 640);
    QCOMPARE(Form->Image1->GetHeight(), 480);
    // An empty string means the pictures agree; otherwise the text says what differs and becomes
    // the failure message.
    const std::string Differences = PictureDifferences(*Form->Image1->Canvas, {});
    QVERIFY2(Differences.empty(), Differences.c_str());

    // The cast is not checked at run time, so it holds only while the handle of Figura really is a
    // QComboBox.
    auto* Box = static_cast<QComboBox*>(Form->Figura->Handle());
    QStringList Items;
    for (int I = 0; I < Box->count(); ++I) {
        Items << Box->itemText(I);
    }
    QCOMPARE(Items, QStringList({"Rectangulo", "Triangulo", "Losango", "Paralelogramo", "Trapézio",
                                 "Divisa"}));
    QCOMPARE(Form->Figura->GetItemIndex(), 0);
    QVERIFY(Box->isEditable());

    QVERIFY(Form->RadioButton1->GetChecked());
    QVERIFY(!Form->RadioButton2->GetChecked());
    QVERIFY(static_cast<QPushButton*>(Form->Desenha->Handle())->isDefault());
    QVERIFY(!static_cast<QPushButton*>(Form->BitBtn1->Handle())->isDefault());

    // Pressing "Desenha" at once draws the rectangle from (50, 30) to (500, 400).
    TForm1 Reference;
    // The four numbers are the first contents of EdX1, EdY1, EdX2 and EdY2 in
    // first_appearance_data(). If those defaults change, these must change with them.
    Reference.DesenhaRectangulo(50, 30, 500, 400);
    ClickButton(Form->Desenha);
    QCOMPARE(Text(Form->Mensagem), QString("Figura \nDesenhada"));
    const std::string Drawn = PictureDifferences(*Form->Image1->Canvas, *Reference.Image1->Canvas);
    QVERIFY2(Drawn.empty(), Drawn.c_str());
}

// Each caption fits in its control at the window's fonts, and the clear button covers no caption.
void WindowTest::texts_are_never_clipped() {
    QWidget* Window = Form->Handle();
    const QFontInfo WindowFont(Window->font());
    // Where the families of the same metrics are missing, another font stands in, maybe smaller.
    if (!ExpectedWindowFamily().isEmpty()) {
        QCOMPARE(WindowFont.family(), ExpectedWindowFamily());
        QCOMPARE(WindowFont.pixelSize(), 11);
    }

    // Item 3, counting from 0, is "Paralelogramo", the figure that brings up the group of the
    // third point. Without it the loop below would skip that group as invisible.
    PickItem(Form->Figura, 3); // every control shows
    for (QWidget* Widget : Window->findChildren<QWidget*>()) {
        // findChildren also returns parts Qt makes for itself, such as the container of the combo
        // box's list; those and widgets in a window of their own are left out.
        if (!Widget->isVisible() || Widget->inherits("QComboBoxPrivateContainer") ||
            Widget->window() != Window) {
            continue;
        }
        // QGroupBox has no sizeHint of its own, and the one from QWidget is invalid without a
        // layout, so it would fit anywhere. The minimum hint takes the title into account.
        const QSize Needed =
            Widget->inherits("QGroupBox") ? Widget->minimumSizeHint() : Widget->sizeHint();
        // A property the widget lacks reads as an empty string, so the sum is whichever of the two
        // the widget has.
        const QString Caption =
            Widget->property("text").toString() + Widget->property("title").toString();
        // Edit fields have a "text" property as well, but they can scroll, so only labels, buttons
        // and frames must show their whole text.
        if (!Caption.isEmpty() &&
            (Widget->inherits("QLabel") || Widget->inherits("QAbstractButton") ||
             Widget->inherits("QGroupBox"))) {
            QVERIFY2(Needed.width() <= Widget->width() && Needed.height() <= Widget->height(),
                     qPrintable(QString("%1 \"%2\" needs %3 x %4, has %5 x %6")
                                    .arg(Widget->metaObject()->className())
                                    .arg(Caption)
                                    .arg(Needed.width())
                                    .arg(Needed.height())
                                    .arg(Widget->width())
                                    .arg(Widget->height())));
        }
        // Direct children of the window are not held to this check; deeper ones must lie wholly
        // inside their parent.
        if (Widget->parentWidget() != nullptr && Widget->parentWidget() != Window) {
            QVERIFY2(Widget->parentWidget()->rect().contains(Widget->geometry()),
                     qPrintable(Widget->objectName() + " lies outside its parent"));
        }
    }
    const QRect Button = Form->BitBtn1->Handle()->geometry();
    const QSize Glyph = static_cast<QPushButton*>(Form->BitBtn1->Handle())->iconSize();
    // An icon of 18 x 18 needs a button of at least 22 x 22, which leaves 2 pixels on each side
    // when centred.
    QVERIFY(Glyph.width() + 4 <= Button.width() && Glyph.height() + 4 <= Button.height());
    for (TControl* Option : {Form->RadioButton1, Form->RadioButton2}) {
        // These rectangles can be compared directly because the options, the button and the frame
        // share the parent Panel1, and geometry() is relative to the parent.
        QVERIFY(!Option->Handle()->geometry().intersects(Button));
    }
    QVERIFY(Form->RadioGroup1->Handle()->geometry().contains(Button));
}

// The window's font reaches every control, the ones inside the frames too, but the message
// label, which has a fixed-pitch font of its own; the toolkit's own parts follow it.
void WindowTest::every_control_shows_the_window_font() {
    QWidget* Window = Form->Handle();
    const QFontInfo WindowFont(Window->font());
    for (QWidget* Widget : Window->findChildren<QWidget*>()) {
        const QFontInfo Used(Widget->font());
        const bool Own = Widget == Form->Mensagem->Handle();
        // The inequality acts as an exclusive or. For the message label Own is true, so its font
        // must differ in family or size; for any other widget Own is false, so both must match.
        QVERIFY2(Own != (Used.family() == WindowFont.family() &&
                         Used.pixelSize() == WindowFont.pixelSize()),
                 qPrintable(QString("%1 \"%2\" shows %3 %4 px")
                                .arg(Widget->metaObject()->className())
                                .arg(Widget->property("text").toString() +
                                     Widget->property("title").toString())
                                .arg(Used.family())
                                .arg(Used.pixelSize())));
    }
    QVERIFY(QFontInfo(Form->Mensagem->Handle()->font()).fixedPitch());
}

void WindowTest::message_label_keeps_its_width_and_fits_every_text() {
    auto* Label = static_cast<QLabel*>(Form->Mensagem->Handle());
    const QFontInfo Font(Label->font());
    QVERIFY(Font.fixedPitch());
    QCOMPARE(Font.family(), ExpectedMessageFamily());
    QCOMPARE(Font.pixelSize(), 11);
    QVERIFY(!Label->wordWrap());
    const char* const Texts[] = {DiagramaRectangulo,
                                 DiagramaTriangulo,
                                 DiagramaLosango,
                                 DiagramaParalelogramo,
                                 DiagramaTrapezio,
                                 DiagramaDivisa,
                                 "",
                                 "Figura \nDesenhada",
                                 "Figura Desenhada",
                                 "Erro na definição\ndos pontos da figura"};
    for (const char* Caption : Texts) {
        Form->Mensagem->SetText(Caption);
        QCOMPARE(Form->Mensagem->GetWidth(), 150);
        QVERIFY(Form->Mensagem->GetHeight() >= 30 && Form->Mensagem->GetHeight() <= 80);
        QVERIFY2(Label->sizeHint().width() <= 150 && Label->sizeHint().height() <= 80, Caption);
        QVERIFY(Form->Mensagens->Handle()->rect().contains(Label->geometry()));
    }
    // The same text again takes its size anew once the font is another, or the label was moved
    // to another size.
    Form->Mensagem->SetText(DiagramaRectangulo);
    const QSize Sized = Label->size();
    QFont Larger = Label->font();
    Larger.setPixelSize(14);
    Label->setFont(Larger);
    Form->Mensagem->SetText(DiagramaRectangulo);
    QVERIFY(Label->height() > Sized.height());
    Form->Mensagem->SetFont("Courier New", 11);
    Form->Mensagem->SetText(DiagramaRectangulo);
    QCOMPARE(Label->size(), Sized);
    Label->resize(150, 30);
    Form->Mensagem->SetText(DiagramaRectangulo);
    QCOMPARE(Label->size(), Sized);
}

void WindowTest::clear_button_shows_a_red_cross_and_its_greyed_form() {
    auto* Button = static_cast<QPushButton*>(Form->BitBtn1->Handle());
    QCOMPARE(Button->text(), QString());
    QCOMPARE(Button->iconSize(), QSize(18, 18));
    const QImage Normal = Button->icon().pixmap(18, 18, QIcon::Normal).toImage();
    const QImage Disabled = Button->icon().pixmap(18, 18, QIcon::Disabled).toImage();
    QVERIFY(HasRed(Normal));
    QCOMPARE(qAlpha(Normal.pixel(0, 0)), 0); // the olive background is not shown
    QVERIFY(!HasRed(Disabled));
    QVERIFY(HasColour(Disabled, 0x808080));
    QCOMPARE(qAlpha(Disabled.pixel(0, 17)), 0);

    // grab() paints the button itself, so this checks which form of the icon is really drawn,
    // where the checks above only look at what the icon holds.
    QVERIFY(HasRed(Button->grab().toImage()));
    Form->BitBtn1->SetEnabled(false);
    QVERIFY(!HasRed(Button->grab().toImage()));
}

void WindowTest::enter_in_each_coordinate_field_draws_data() {
    // The number is an index into FieldControls(), so the rows rely on that list's order being X1,
    // Y1, X2, Y2, X3.
    QTest::addColumn<int>("field");
    QTest::newRow("EdX1") << 0;
    QTest::newRow("EdY1") << 1;
    QTest::newRow("EdX2") << 2;
    QTest::newRow("EdY2") << 3;
    QTest::newRow("EdX3") << 4;
}

void WindowTest::enter_in_each_coordinate_field_draws() {
    QFETCH(int, field);
    // All rows use the figure with a third point, because EdX3 is hidden for the one chosen at
    // first.
    PickItem(Form->Figura, 3);

    PressEnter(FieldControls(*Form)[field]);

    // Enter in a field leaves this text on one line, while the button in first_state() leaves it
    // broken in two; the tests hold each to its own form.
    QCOMPARE(Text(Form->Mensagem), QString("Figura Desenhada"));
    TForm1 Reference;
    Reference.DesenhaParalelogramo(50, 30, 500, 400, 300);
    const std::string Differences =
        PictureDifferences(*Form->Image1->Canvas, *Reference.Image1->Canvas);
    QVERIFY2(Differences.empty(), Differences.c_str());
}

void WindowTest::typing_in_the_figure_box_then_desenha_is_an_error() {
    PickItem(Form->Figura, 3);
    // Makes sure the group is there to begin with, so that finding it hidden after the typing
    // proves something.
    QVERIFY(Form->GroupBox3->GetVisible());

    // One letter longer than a real item, so the text matches none and the index must fall to -1
    // although an item was chosen before.
    TypeInto(Form->Figura, "Paralelogramos");

    QCOMPARE(Form->Figura->GetItemIndex(), -1);
    QCOMPARE(Text(Form->Mensagem), QString());
    QVERIFY(!Form->GroupBox3->GetVisible());

    ClickButton(Form->Desenha);

    QCOMPARE(Text(Form->Mensagem), QString("Erro na definição\ndos pontos da figura"));
    // The refused drawing must leave the picture as it was at the start, the same comparison
    // first_state() makes.
    const std::string Differences = PictureDifferences(*Form->Image1->Canvas, {});
    QVERIFY2(Differences.empty(), Differences.c_str());
}

void WindowTest::tab_visits_the_controls_in_order_data() {
    QTest::addColumn<bool>("ponto3");
    QTest::addColumn<bool>("apagaImagem");
    QTest::newRow("two points, Desenha por Cima") << false << false;
    QTest::newRow("three points, Apaga Imagem") << true << true;
}

void WindowTest::tab_visits_the_controls_in_order() {
    QFETCH(bool, ponto3);
    QFETCH(bool, apagaImagem);
    if (ponto3) {
        PickItem(Form->Figura, 3);
    }
    if (apagaImagem) {
        ClickOption(Form->RadioButton2);
    }
    // The first entry is where the focus is set by hand, and each later one is a press of Tab.
    // Desenha is added again at the end to show that the order closes into a ring: 8 presses with
    // two points, 9 with three.
    std::vector<TControl*> Expected = {Form->Desenha, Form->Figura, Form->EdX1,
                                       Form->EdY1,    Form->EdX2,   Form->EdY2};
    // Of the two options, Tab reaches the chosen one.
    Expected.push_back(apagaImagem ? static_cast<TControl*>(Form->RadioButton2)
                                   : static_cast<TControl*>(Form->RadioButton1));
    // EdX3 comes after the option, not after EdY2, although its group lies above the options on
    // the panel.
    if (ponto3) {
        Expected.push_back(Form->EdX3);
    }
    Expected.push_back(Form->BitBtn1);
    Expected.push_back(Form->Desenha);

    Form->Desenha->Handle()->setFocus();
    // Focus can arrive only once the window is active, which may take some turns of the event
    // loop, so this waits instead of comparing at once.
    QTRY_COMPARE(QApplication::focusWidget(), Form->Desenha->Handle());
    for (std::size_t I = 1; I < Expected.size(); ++I) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* Focus = QApplication::focusWidget();
        // A widget may pass its focus on to another through a proxy; the chain is followed to its
        // end before comparing.
        while (Focus != nullptr && Focus->focusProxy() != nullptr) {
            Focus = Focus->focusProxy();
        }
        QWidget* Want = Expected[I]->Handle();
        // A part directly inside the wanted control, such as the edit field of an editable combo
        // box, counts as the control. Losing the focus altogether fails with "nothing" instead of
        // dereferencing null.
        QVERIFY2(Focus == Want || (Focus != nullptr && Focus->parentWidget() == Want),
                 qPrintable(QString("step %1: focus on %2")
                                .arg(I)
                                .arg(Focus ? Focus->metaObject()->className() : "nothing")));
    }
}

void WindowTest::escape_leaves_the_window_open() {
    // A QDialog closes on Escape by default, and a key that a field does not use goes on to its
    // parents, so pressing it in a field tries the window's handling too.
    QTest::keyClick(Form->EdX1->Handle(), Qt::Key_Escape);
    QVERIFY(Form->Handle()->isVisible());
}

// Makes the QApplication the widgets need and runs the slots. The .moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
