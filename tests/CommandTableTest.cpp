// The table of the picture's commands, as a person meets it: the menu in its order, each key the
// menu names acting from a field that has the keyboard, the replay's key line, and the docs'
// table of keys, which is made from the table.
#include "support/Gestures.h"
#include "support/ReportBoxes.h"
#include "support/SaveAnswers.h"
#include "support/ShownWindow.h"
#include "support/ViewCheck.h"

#include "platform/Application.h"
#include "view/CommandTable.h"
#include "view/PictureView.h"
#include "view/Replay.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

const QString DocsPath = QStringLiteral(FIGURAS_SOURCE_DIR "/docs/using.md");
const QString TableBegins = QStringLiteral("<!-- keys: made from view/CommandTable.cpp -->\n");
const QString TableEnds = QStringLiteral("<!-- keys: end -->\n");

QString Where(KeysOf Keys) {
    switch (Keys) {
    case KeysOf::Dialog:
        return QStringLiteral("the dialog");
    case KeysOf::Room:
        return QStringLiteral("*Ver em grande*'s window");
    case KeysOf::Both:
        break;
    }
    return QStringLiteral("either window");
}

// The docs' table of keys, as the table of commands makes it.
QString DocsTable() {
    QString Table = TableBegins + QStringLiteral("| keys | menu item | where | what they do |\n"
                                                 "|---|---|---|---|\n");
    for (const PictureCommand& Command : PictureCommandTable()) {
        if (Command.Keys.empty()) {
            continue;
        }
        const QString Item =
            Command.Text.isEmpty() ? QString() : QLatin1Char('*') + Command.Text + QLatin1Char('*');
        Table += QStringLiteral("| %1 | %2 | %3 | %4 |\n")
                     .arg(KeyNames(Command, QStringLiteral(", ")), Item, Where(Command.Where),
                          QString::fromUtf8(Command.Does));
    }
    return Table + TableEnds;
}

} // namespace

class CommandTableTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void the_menu_is_the_table_in_its_order();
    void each_key_the_menu_names_acts_from_a_field_data();
    void each_key_the_menu_names_acts_from_a_field();
    void the_replay_s_key_line_names_its_keys();
    void the_docs_table_of_keys_is_the_table();

private:
    std::unique_ptr<TForm1> Form;
    PictureView* View = nullptr;
    QImage Before, After;
};

void CommandTableTest::init() {
    Form = ShowNewWindow();
    QVERIFY(Form);
    View = ViewOf(Form->Image1);
    Before = Form->Image1->Canvas->Bitmap().copy();
    DrawFigure(*Form, 0, {"10", "10", "100", "60", ""});
    After = Form->Image1->Canvas->Bitmap().copy();
    QVERIFY(After != Before);
}

void CommandTableTest::cleanup() {
    if (QWidget* Popup = QApplication::activePopupWidget()) {
        Popup->close();
    }
    Form.reset();
}

void CommandTableTest::the_menu_is_the_table_in_its_order() {
    QMenu* Menu = RightClickMenu(View, QPoint(View->width() / 2, View->height() / 2));
    QVERIFY(Menu);
    QStringList Items;
    for (const QAction* Action : Menu->actions()) {
        Items << (Action->isSeparator() ? QStringLiteral("|") : Action->objectName());
    }
    QCOMPARE(Items, QStringList({"desfazer",
                                 "refazer",
                                 "|",
                                 "ampliar",
                                 "reduzir",
                                 "tamanho-real",
                                 "|",
                                 "grelha",
                                 "linhas",
                                 "conferir",
                                 "ver-em-grande",
                                 "adivinhar",
                                 "|",
                                 "guardar-imagem",
                                 "guardar-vista",
                                 "guardar-passos",
                                 "copiar-vista",
                                 "copiar-imagem",
                                 "rever-passos",
                                 "copiar-passos"}));
    // Its last four, as a person reads them.
    QStringList Last;
    for (qsizetype Index = Menu->actions().size() - 4; Index < Menu->actions().size(); ++Index) {
        Last << Menu->actions().at(Index)->text();
    }
    QCOMPARE(Last, QStringList({"Copiar vista", "Copiar imagem", "Rever passo a passo",
                                "Copiar os passos"}));
    QCOMPARE(Menu->actions().front()->text(), QString("Desfazer Rectangulo"));
    Menu->close();
}

void CommandTableTest::each_key_the_menu_names_acts_from_a_field_data() {
    QTest::addColumn<QString>("item");
    for (const char* Item :
         {"desfazer", "refazer", "ampliar", "reduzir", "tamanho-real", "conferir", "ver-em-grande",
          "adivinhar", "guardar-imagem", "rever-passos"}) {
        QTest::newRow(Item) << QString(Item);
    }
}

void CommandTableTest::each_key_the_menu_names_acts_from_a_field() {
    QFETCH(QString, item);
    QMenu* Menu = RightClickMenu(View, QPoint(View->width() / 2, View->height() / 2));
    QVERIFY(Menu);
    const auto* Action = Menu->findChild<QAction*>(item);
    QVERIFY(Action);
    const QKeySequence Keys = Action->shortcut();
    Menu->close();
    QVERIFY2(!Keys.isEmpty(), qPrintable(item));
    // The keys pressed in a field that has the keyboard, as a person would.
    QLineEdit* Field = static_cast<QLineEdit*>(Form->EdX1->Handle());
    Field->setFocus();
    const QString Typed = Field->text();
    const auto Press = [&] { QTest::keySequence(Field, Keys); };
    const auto Picture = [this] { return Form->Image1->Canvas->Bitmap(); };
    QTemporaryDir Work;
    if (item == "desfazer") {
        Press();
        QVERIFY(Picture() == Before);
    } else if (item == "refazer") {
        QTest::keyClick(Field, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(Picture() == Before);
        Press();
        QVERIFY(Picture() == After);
    } else if (item == "ampliar") {
        Press();
        QCOMPARE(View->Factor(), 2);
    } else if (item == "reduzir" || item == "tamanho-real") {
        View->ZoomBy(2);
        QCOMPARE(View->Factor(), 4);
        Press();
        QCOMPARE(View->Factor(), item == "reduzir" ? 2 : 1);
    } else if (item == "conferir") {
        ReportBoxes Boxes;
        Press();
        QTRY_COMPARE(Boxes.Boxes.size(), 1);
        QCOMPARE(Boxes.Boxes[0].Title, QString("Conferir os lados"));
    } else if (item == "ver-em-grande") {
        Press();
        QVERIFY(ProjectorOf(View));
    } else if (item == "adivinhar" || item == "rever-passos") {
        Press();
        QVERIFY(View->Replay());
        QCOMPARE(View->Replay()->Guessing(), item == "adivinhar");
    } else if (item == "guardar-imagem") {
        const QString Path = QDir(Work.path()).filePath("guardada.png");
        Answers Person(Path);
        Press();
        QCOMPARE(Person.Dialogs, 1);
        QVERIFY(QFile::exists(Path));
    } else {
        QFAIL("no check for this item");
    }
    QCOMPARE(Field->text(), Typed);
}

void CommandTableTest::the_replay_s_key_line_names_its_keys() {
    CommandState Now;
    Now.Replaying = true;
    QCOMPARE(ReplayKeyLine(Now),
             QString("Espaço: pausa · ← →: um passo · + −: ritmo · Esc: termina"));
    Now.Faults = true;
    QCOMPARE(ReplayKeyLine(Now), QString("Espaço: pausa · ← →: um passo · + −: ritmo · F: falha "
                                         "seguinte · Esc: termina"));
}

void CommandTableTest::the_docs_table_of_keys_is_the_table() {
    QFile Docs(DocsPath);
    QVERIFY2(Docs.open(QIODevice::ReadOnly), qPrintable(DocsPath));
    QString Text = QString::fromUtf8(Docs.readAll());
    Docs.close();
    const qsizetype Begins = Text.indexOf(TableBegins);
    const qsizetype Ends = Text.indexOf(TableEnds, Begins);
    QVERIFY2(Begins >= 0 && Ends > Begins, "docs/using.md has no table of keys");
    const QString Shown = Text.mid(Begins, Ends + TableEnds.size() - Begins);
    if (Shown != DocsTable() && qEnvironmentVariableIsSet("FIGURAS_WRITE_DOCS")) {
        Text.replace(Begins, Shown.size(), DocsTable());
        QVERIFY(Docs.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Docs.write(Text.toUtf8());
        return;
    }
    QVERIFY2(Shown == DocsTable(),
             qPrintable(QStringLiteral("docs/using.md's table of keys is not the table of "
                                       "commands; run this test with FIGURAS_WRITE_DOCS=1 to "
                                       "write it:\n") +
                        DocsTable()));
}

QTEST_MAIN(CommandTableTest)
#include "CommandTableTest.moc"
