// How the window meets the desktop: the toolkit's own texts are Portuguese, a screen reader can
// name every control a person works with, and the desktop can match the window to its entry.
#include "support/ShownWindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTextDocumentFragment>

#include <memory>
#include <utility>

namespace {

QString AccessibleText(TControl* Control, QAccessible::Text What) {
    QAccessibleInterface* Accessible = QAccessible::queryAccessibleInterface(Control->Handle());
    return Accessible ? Accessible->text(What) : QString();
}

} // namespace

class DesktopIntegrationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void a_fields_context_menu_speaks_portuguese();
    void a_screen_reader_hears_each_control_by_name();
    void the_picture_is_described();
    void the_clear_button_says_what_it_does_when_pointed_at();
    void the_window_names_its_desktop_entry();

private:
    std::unique_ptr<TForm1> Form;
};

void DesktopIntegrationTest::init() {
    Application->Initialize();
    Form = ShowNewWindow();
    QVERIFY(Form);
}

void DesktopIntegrationTest::cleanup() { Form.reset(); }

void DesktopIntegrationTest::a_fields_context_menu_speaks_portuguese() {
    QWidget* Field = Form->EdX1->Handle();
    const QPoint Inside = Field->rect().center();
    // What the right mouse button asks of the field.
    QContextMenuEvent RightClick(QContextMenuEvent::Mouse, Inside, Field->mapToGlobal(Inside));
    QApplication::sendEvent(Field, &RightClick);

    auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(Menu);
    QStringList Entries;
    for (const QAction* Action : Menu->actions()) {
        if (!Action->isSeparator()) {
            Entries << Action->text().section('\t', 0, 0); // without its shortcut
        }
    }
    Menu->close();
    QCOMPARE(Entries, QStringList({"&Desfazer", "&Refazer", "Cor&tar", "&Copiar", "Co&lar",
                                   "Apagar", "Seleccionar Tudo"}));
}

void DesktopIntegrationTest::a_screen_reader_hears_each_control_by_name() {
    // Each field is named by its caption; the picture and the glyph-only button have their own.
    const std::pair<TControl*, QString> Named[] = {{Form->EdX1, "X1"},
                                                   {Form->EdY1, "Y1"},
                                                   {Form->EdX2, "X2"},
                                                   {Form->EdY2, "Y2"},
                                                   {Form->EdX3, "X3"},
                                                   {Form->Image1, "Imagem"},
                                                   {Form->BitBtn1, "Apaga a imagem"},
                                                   {Form->Desenha, "Desenha"}};
    for (const auto& [Control, Name] : Named) {
        QCOMPARE(AccessibleText(Control, QAccessible::Name), Name);
    }
}

void DesktopIntegrationTest::the_picture_is_described() {
    QCOMPARE(AccessibleText(Form->Image1, QAccessible::Description),
             QStringLiteral("A imagem de 640 × 480 pixels onde os contornos das figuras são "
                            "desenhados, pixel a pixel."));
}

void DesktopIntegrationTest::the_clear_button_says_what_it_does_when_pointed_at() {
    QWidget* Button = Form->BitBtn1->Handle();
    QCOMPARE(QTextDocumentFragment::fromHtml(Button->toolTip()).toPlainText(),
             QStringLiteral("Apaga a imagem"));
}

void DesktopIntegrationTest::the_window_names_its_desktop_entry() {
    // So that a desktop shows the entry's name and icon for the window, on Wayland too.
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("pt.figuras.Figuras"));
}

QTEST_MAIN(DesktopIntegrationTest)
#include "DesktopIntegrationTest.moc"
