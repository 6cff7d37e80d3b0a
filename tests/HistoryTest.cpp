// Undo and redo of the picture's changes, as a person gives them: Ctrl+Z, Ctrl+Shift+Z and
// Ctrl+Y from a field, and the picture's menu, after each kind of change; the history's limits;
// and what the replay, the table and the check speak of after an undo.

#include "platform/Application.h"
#include "steps/ChangeHistory.h"
#include "steps/ChangeRecord.h"
#include "steps/CheckText.h"
#include "steps/SideCheck.h"
#include "steps/StepSides.h"
#include "steps/StepsTable.h"
#include "support/CommandOracle.h"
#include "support/Gestures.h"
#include "support/PictureCheck.h"
#include "support/ReportBoxes.h"
#include "support/ShippedFigures.h"
#include "support/ShownWindow.h"
#include "support/ViewCheck.h"
#include "view/PictureView.h"
#include "view/ProjectorWindow.h"
#include "view/Replay.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTest>

#include <vector>

class HistoryTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void every_kind_of_change_is_undone_and_redone_from_a_field();
    void the_menu_names_what_it_would_undo_and_redo();
    void a_new_change_drops_what_could_be_redone();
    void what_sets_no_pixel_is_no_change();
    void the_history_keeps_the_last_hundred_changes();
    void a_change_too_long_for_its_steps_is_kept_whole();
    void a_routine_the_canvas_ended_is_undone_whole();
    void past_its_memory_the_oldest_changes_go();
    void any_way_back_and_forth_keeps_every_change_it_holds();
    void after_an_undo_the_replay_the_table_and_the_check_are_of_the_change_before();
    void a_replay_under_way_ends_first();
    void the_room_s_window_undoes_and_names_the_same_changes();
    void the_record_keeps_a_cleared_figure_in_runs();

private:
    PictureView* View() const;
    QImage Picture() const { return Form->Image1->Canvas->Bitmap().copy(); }
    // The picture as the screen last showed it, at the real size: what the window system was
    // given, not the view painted anew.
    QImage OnScreen() const;
    const ChangeHistory& History() const { return *Form->Image1->Canvas->History(); }
    // Ctrl+Z, Ctrl+Shift+Z or Ctrl+Y with the keyboard in the field X1.
    void Undo();
    void Redo(bool WithY = false);
    // The menu's first two items as it names them now, and whether they can act.
    struct Named {
        QString Undo, Redo;
        bool CanUndo, CanRedo;
    };
    Named MenuNames();
    // Whatever the window shows but the picture, which undo and redo leave as they are.
    QStringList Window() const;
    // An event that calls SetPixel Calls times, along the picture's rows from its top.
    void LongEvent(int Calls, TColor Colour);

    std::unique_ptr<TForm1> Form;
};

void HistoryTest::init() {
    Form = ShowNewWindow();
    QVERIFY(Form);
}

void HistoryTest::cleanup() {
    if (QWidget* Popup = QApplication::activePopupWidget()) {
        Popup->close();
    }
    Form.reset();
}

PictureView* HistoryTest::View() const { return static_cast<PictureView*>(Form->Image1->Handle()); }

void HistoryTest::Undo() { QTest::keyClick(Form->EdX1->Handle(), Qt::Key_Z, Qt::ControlModifier); }

void HistoryTest::Redo(bool WithY) {
    if (WithY) {
        QTest::keyClick(Form->EdX1->Handle(), Qt::Key_Y, Qt::ControlModifier);
    } else {
        QTest::keyClick(Form->EdX1->Handle(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }
}

QImage HistoryTest::OnScreen() const {
    QWidget* Shown = View();
    const QPoint At = Shown->mapTo(Shown->window(), QPoint());
    return Shown->screen()
        ->grabWindow(Shown->window()->winId(), At.x(), At.y(), 640, 480)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

HistoryTest::Named HistoryTest::MenuNames() {
    QMenu* Menu = RightClickMenu(View(), View()->rect().center());
    if (!Menu) {
        return {};
    }
    const QList<QAction*> Items = Menu->actions();
    Named Now{Items[0]->text(), Items[1]->text(), Items[0]->isEnabled(), Items[1]->isEnabled()};
    Menu->close();
    return Now;
}

QStringList HistoryTest::Window() const {
    QStringList Shown;
    for (TEdit* Field : FieldControls(*Form)) {
        Shown << QString::fromStdString(Field->GetText());
    }
    Shown << QString::number(Form->Figura->GetItemIndex())
          << QString::fromStdString(Form->Figura->GetText())
          << QString::number(Form->RadioButton1->GetChecked())
          << QString::fromStdString(Form->Mensagem->GetText());
    return Shown;
}

void HistoryTest::LongEvent(int Calls, TColor Colour) {
    CallEventHandler(
        [this, Calls, Colour](TObject*) {
            TCanvas* Canvas = Form->Image1->Canvas;
            for (int Call = 0; Call < Calls; ++Call) {
                Canvas->SetPixel(Call % 640, Call / 640, Colour);
            }
        },
        nullptr);
}

void HistoryTest::every_kind_of_change_is_undone_and_redone_from_a_field() {
    // Each change as a person makes it, and the picture it leaves.
    std::vector<QImage> Pictures{Picture()};
    std::vector<QString> Names;
    const auto Made = [&](const char* Name) {
        Pictures.push_back(Picture());
        Names.push_back(QString::fromUtf8(Name));
    };
    DrawFigure(*Form, 0, {"0", "0", "639", "479", ""});
    QCOMPARE(PictureDifferences(*Form->Image1->Canvas, LargestRectangle()), std::string());
    Made("Desfazer Rectangulo");
    ClickButton(Form->BitBtn1);
    Made("Desfazer a limpeza");
    DrawFigure(*Form, 3, {"120", "30", "500", "400", "300"});
    Made("Desfazer Paralelogramo");
    ClickOption(Form->RadioButton2);
    DrawFigure(*Form, 3, {"10", "10", "200", "100", "60"});
    Made("Desfazer Paralelogramo");
    // Rejected points under "Apaga Imagem" still clear.
    DrawFigure(*Form, 3, {"10", "10", "200", "100", "5"});
    Made("Desfazer a limpeza");
    DrawFigure(*Form, 0, {"50", "30", "500", "400", ""});
    Made("Desfazer Rectangulo");
    if (ShippedFigure(1)) {
        // The notice of a figure the class has not written yet.
        DrawFigure(*Form, 1, {"50", "30", "500", "400", ""});
        Made("Desfazer Triangulo");
    }
    // A text that is not a number stops the command after its clear.
    {
        ReportBoxes Boxes;
        TypeInto(Form->EdX1, "abc");
        ClickButton(Form->Desenha);
        QTRY_COMPARE(Boxes.Boxes.size(), 1);
    }
    Made("Desfazer a limpeza");
    for (std::size_t Index = 1; Index < Pictures.size(); ++Index) {
        QVERIFY2(Pictures[Index] != Pictures[Index - 1], qPrintable(Names[Index - 1]));
    }

    // Back through all of them and forward again, the window but its picture as it was.
    const QStringList Shown = Window();
    for (std::size_t Index = Pictures.size() - 1; Index > 0; --Index) {
        QCOMPARE(MenuNames().Undo, Names[Index - 1]);
        Undo();
        QVERIFY2(Picture() == Pictures[Index - 1], qPrintable(Names[Index - 1]));
        QTRY_VERIFY2(OnScreen() == Pictures[Index - 1], qPrintable(Names[Index - 1]));
        QCOMPARE(Window(), Shown);
    }
    QCOMPARE(MenuNames().CanUndo, false);
    Undo(); // nothing: the picture as the window first showed it
    QVERIFY(Picture() == Pictures.front());
    for (std::size_t Index = 1; Index < Pictures.size(); ++Index) {
        QCOMPARE(MenuNames().Redo, QString(Names[Index - 1]).replace("Desfazer", "Refazer"));
        Redo(Index % 2 == 0);
        QVERIFY2(Picture() == Pictures[Index], qPrintable(Names[Index - 1]));
        QTRY_VERIFY2(OnScreen() == Pictures[Index], qPrintable(Names[Index - 1]));
        QCOMPARE(Window(), Shown);
    }
    QCOMPARE(MenuNames().CanRedo, false);
    // The field's own undo gave way: what was typed in it is still there.
    QCOMPARE(Form->EdX1->GetText(), "abc");
    QCOMPARE(qobject_cast<QLineEdit*>(Form->EdX1->Handle())->text(), "abc");
}

void HistoryTest::the_menu_names_what_it_would_undo_and_redo() {
    Named Now = MenuNames();
    QCOMPARE(Now.Undo, "Desfazer");
    QCOMPARE(Now.Redo, "Refazer");
    QVERIFY(!Now.CanUndo && !Now.CanRedo);
    DrawFigure(*Form, 3, {"120", "30", "500", "400", "300"});
    const QImage Drawn = Picture();
    QMenu* Menu = RightClickMenu(View(), View()->rect().center());
    QVERIFY(Menu);
    QCOMPARE(Menu->actions()[0]->shortcut(), QKeySequence("Ctrl+Z"));
    QCOMPARE(Menu->actions()[1]->shortcut(), QKeySequence("Ctrl+Shift+Z"));
    QVERIFY(Menu->actions()[2]->isSeparator());
    Menu->actions()[0]->trigger();
    Menu->close();
    QVERIFY(Picture() != Drawn);
    Now = MenuNames();
    QCOMPARE(Now.Undo, "Desfazer");
    QCOMPARE(Now.Redo, "Refazer Paralelogramo");
    QVERIFY(!Now.CanUndo && Now.CanRedo);
    Menu = RightClickMenu(View(), View()->rect().center());
    Menu->actions()[1]->trigger();
    Menu->close();
    QVERIFY(Picture() == Drawn);
    QCOMPARE(MenuNames().Undo, "Desfazer Paralelogramo");
}

void HistoryTest::a_new_change_drops_what_could_be_redone() {
    DrawFigure(*Form, 0, {"10", "10", "100", "100", ""});
    DrawFigure(*Form, 0, {"20", "20", "200", "200", ""});
    const QImage Second = Picture();
    Undo();
    QCOMPARE(History().Redoable(), std::size_t{1});
    DrawFigure(*Form, 3, {"120", "30", "500", "400", "300"});
    QCOMPARE(History().Redoable(), std::size_t{0});
    Redo();
    QVERIFY(Picture() != Second);
    Undo();
    Undo();
    Undo(); // the first rectangle, then the start: the second is no more
    Redo();
    Redo();
    QVERIFY(Picture() != Second);
    QCOMPARE(MenuNames().Undo, "Desfazer Paralelogramo");
}

void HistoryTest::what_sets_no_pixel_is_no_change() {
    DrawFigure(*Form, 0, {"10", "10", "100", "100", ""});
    // Under "Desenha por Cima": rejected points, and a text that is not a number.
    DrawFigure(*Form, 3, {"10", "10", "200", "100", "5"});
    {
        ReportBoxes Boxes;
        TypeInto(Form->EdX1, "abc");
        ClickButton(Form->Desenha);
        QTRY_COMPARE(Boxes.Boxes.size(), 1);
    }
    // A rectangle drawn over itself sets pixels that had their colour: a change still.
    DrawFigure(*Form, 0, {"10", "10", "100", "100", ""});
    QCOMPARE(History().Undoable(), std::size_t{2});
    Undo();
    QCOMPARE(MenuNames().Undo, "Desfazer Rectangulo");
}

void HistoryTest::the_history_keeps_the_last_hundred_changes() {
    std::vector<QImage> Pictures{Picture()};
    for (int Change = 0; Change < 105; ++Change) {
        DrawFigure(*Form, 0,
                   {QString::number(Change).toStdString(), "5",
                    QString::number(Change + 100).toStdString(), "300", ""});
        Pictures.push_back(Picture());
    }
    QCOMPARE(History().Undoable(), ChangeHistory::MostChanges);
    for (int Back = 1; Back <= 100; ++Back) {
        Undo();
        QVERIFY2(Picture() == Pictures[105 - static_cast<std::size_t>(Back)],
                 qPrintable(QString::number(Back)));
    }
    // The five oldest went.
    QCOMPARE(MenuNames().CanUndo, false);
    Undo();
    QVERIFY(Picture() == Pictures[5]);
    for (int Forward = 6; Forward <= 105; ++Forward) {
        Redo();
    }
    QVERIFY(Picture() == Pictures.back());
}

void HistoryTest::a_change_too_long_for_its_steps_is_kept_whole() {
    DrawFigure(*Form, 3, {"120", "30", "500", "400", "300"});
    const QImage Drawn = Picture();
    const QString Table = StepsTable(*Form->Image1->Canvas->LastChange(), Drawn.size());
    LongEvent(ChangeRecord::Capacity + 100, clBlue);
    const QImage Long = Picture();
    QVERIFY(!Form->Image1->Canvas->LastChange());
    Undo();
    QVERIFY(Picture() == Drawn);
    // The change before is the last one again, step by step.
    QVERIFY(Form->Image1->Canvas->LastChange());
    QCOMPARE(StepsTable(*Form->Image1->Canvas->LastChange(), Drawn.size()), Table);
    Redo();
    QVERIFY(Picture() == Long);
    QVERIFY(!Form->Image1->Canvas->LastChange());
    Undo();
    Undo();
    QVERIFY(Picture() != Drawn);
    Redo();
    Redo();
    QVERIFY(Picture() == Long);
}

// A routine that never ends, ended by the canvas: the person reads why in the error box, and
// the pixels it set are one change, which Ctrl+Z takes back whole and Ctrl+Shift+Z makes again.
void HistoryTest::a_routine_the_canvas_ended_is_undone_whole() {
    DrawFigure(*Form, 3, {"120", "30", "500", "400", "300"});
    const QImage Drawn = Picture();
    ReportBoxes Reports;
    CallEventHandler(
        [this](TObject*) {
            TCanvas* Canvas = Form->Image1->Canvas;
            for (int Call = 0;; ++Call) {
                Canvas->SetPixel(Call % 640, 200 + Call / 640 % 10, clBlue);
            }
        },
        nullptr);
    QCOMPARE(Reports.Boxes.size(), 1);
    QCOMPARE(Reports.Boxes.front().Text,
             QString("A figura não terminou: pôs mais de 4 915 200 pixels."));
    const QImage Ended = Picture();
    for (int Row = 200; Row < 210; ++Row) {
        for (int Column = 0; Column < 640; ++Column) {
            QCOMPARE(Form->Image1->Canvas->GetPixel(Column, Row), clBlue);
        }
    }
    Undo();
    QVERIFY(Picture() == Drawn);
    Redo();
    QVERIFY(Picture() == Ended);
}

void HistoryTest::past_its_memory_the_oldest_changes_go() {
    // Each change too long for its steps keeps a whole picture: 64 MiB hold about fifty.
    std::vector<QImage> Pictures{Picture()};
    for (int Change = 0; Change < 70; ++Change) {
        LongEvent(ChangeRecord::Capacity + 1 + Change, Change % 2 ? clRed : clBlue);
        Pictures.push_back(Picture());
    }
    const std::size_t Kept = History().Undoable();
    QVERIFY2(Kept < 70 && Kept > 40, qPrintable(QString::number(Kept)));
    QVERIFY(History().ChangesBytes() <= ChangeHistory::MostBytes);
    // Every change kept is undone in turn, each back to exactly the picture before it, on the
    // screen too; going back and forth costs none of them.
    std::size_t Back = 0;
    while (MenuNames().CanUndo) {
        Undo();
        ++Back;
        QVERIFY2(Picture() == Pictures[70 - Back], qPrintable(QString::number(Back)));
        QVERIFY(History().ChangesBytes() <= ChangeHistory::MostBytes);
        if (Back % 10 == 0) {
            const QString Differences = ViewDifferences(Form->Image1);
            QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
            Redo();
            QVERIFY(Picture() == Pictures[70 - Back + 1]);
            Undo();
        }
    }
    QCOMPARE(Back, Kept);
    while (History().Redoable() > 0) {
        Redo();
        --Back;
        QVERIFY2(Picture() == Pictures[70 - Back], qPrintable(QString::number(Back)));
    }
    const QString Differences = ViewDifferences(Form->Image1);
    QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
    QCOMPARE(History().Undoable(), Kept);
}

// A class's session of heavy changes (pixels past what the record keeps step by step, filled
// areas, the whole picture cleared) mixed with undos and redos, in an order of its own: an undo
// or a redo never costs another change, and every change the history holds is undone in turn,
// back to exactly the picture before it.
void HistoryTest::any_way_back_and_forth_keeps_every_change_it_holds() {
    const auto Hash = [this] {
        const QImage& Now = Form->Image1->Canvas->Bitmap();
        return qHashBits(Now.constBits(), static_cast<std::size_t>(Now.sizeInBytes()));
    };
    // The pictures after each change the history holds, the first the one before them all; and
    // those after the changes undone, the next to redo last.
    std::vector<std::size_t> Done{Hash()};
    DrawFigure(*Form, 0, {"100", "100", "300", "200", ""});
    Done.push_back(Hash());
    std::vector<std::size_t> Undone;
    std::uint32_t Seed = 2027;
    const auto Next = [&Seed](std::uint32_t Below) {
        Seed = Seed * 1664525u + 1013904223u;
        return (Seed >> 8) % Below;
    };
    const TColor Colours[] = {clRed, clBlue, clBlack, clGreen};
    for (int Turn = 0; Turn < 400; ++Turn) {
        const std::uint32_t What = Next(10);
        const std::size_t Holds = History().Undoable() + History().Redoable();
        const std::size_t Takes = History().ChangesBytes();
        if (What < 3) {
            Undo();
            if (Done.size() > 1) {
                Undone.push_back(Done.back());
                Done.pop_back();
            }
            QCOMPARE(History().Undoable() + History().Redoable(), Holds);
            QCOMPARE(History().ChangesBytes(), Takes);
        } else if (What < 5) {
            Redo();
            if (!Undone.empty()) {
                Done.push_back(Undone.back());
                Undone.pop_back();
            }
            QCOMPARE(History().Undoable() + History().Redoable(), Holds);
            QCOMPARE(History().ChangesBytes(), Takes);
        } else {
            const TColor Colour = Colours[Next(4)];
            if (What < 8) {
                LongEvent(ChangeRecord::Capacity + 1 + static_cast<int>(Next(5000)), Colour);
            } else {
                const int Left = static_cast<int>(Next(400));
                const int Top = static_cast<int>(Next(300));
                const bool Clears = What == 9;
                CallEventHandler(
                    [this, Left, Top, Clears, Colour](TObject*) {
                        TCanvas* Canvas = Form->Image1->Canvas;
                        Canvas->Brush.Color = Clears ? clWhite : Colour;
                        Canvas->FillRect(Clears ? TRect(0, 0, 640, 480)
                                                : TRect(Left, Top, Left + 240, Top + 180));
                    },
                    nullptr);
            }
            Undone.clear();
            Done.push_back(Hash());
            // The oldest go only for a new change, and only as far as it needs: what is left
            // is within a change (a whole picture, the largest) of the memory it may take.
            if (History().Undoable() + 1 < Done.size() &&
                History().Undoable() < ChangeHistory::MostChanges) {
                QVERIFY(History().ChangesBytes() + 1363149 > ChangeHistory::MostBytes);
            }
            Done.erase(Done.begin(),
                       Done.end() - static_cast<std::ptrdiff_t>(History().Undoable()) - 1);
        }
        QCOMPARE(History().Undoable(), Done.size() - 1);
        QCOMPARE(History().Redoable(), Undone.size());
        QVERIFY2(Hash() == Done.back(), qPrintable(QString::number(Turn)));
        QVERIFY(History().ChangesBytes() <= ChangeHistory::MostBytes);
    }
    while (Done.size() > 1) {
        Undo();
        Done.pop_back();
        QVERIFY(Hash() == Done.back());
    }
    const QString Differences = ViewDifferences(Form->Image1);
    QVERIFY2(Differences.isEmpty(), qPrintable(Differences));
}

void HistoryTest::after_an_undo_the_replay_the_table_and_the_check_are_of_the_change_before() {
    DrawFigure(*Form, 3, {"120", "30", "500", "400", "300"});
    const QString Table = StepsTable(*Form->Image1->Canvas->LastChange(), Picture().size());
    const StepSides Before(*Form->Image1->Canvas->LastChange());
    const QString Report = CheckReport(Before, SideCheck(Before));
    const int Steps = Form->Image1->Canvas->LastChange()->StepCount();
    DrawFigure(*Form, 0, {"10", "10", "100", "100", ""});
    const QString Rectangle = StepsTable(*Form->Image1->Canvas->LastChange(), Picture().size());
    Undo();
    QMenu* Menu = RightClickMenu(View(), View()->rect().center());
    QVERIFY(Menu);
    MenuItem(Menu, "Copiar os passos")->trigger();
    Menu->close();
    QCOMPARE(QGuiApplication::clipboard()->text(), Table);
    const StepSides After(*Form->Image1->Canvas->LastChange());
    QCOMPARE(CheckReport(After, SideCheck(After)), Report);
    QTest::keyClick(Form->EdX1->Handle(), Qt::Key_F5);
    QVERIFY(View()->Replay());
    QCOMPARE(View()->Replay()->Steps(), Steps);
    QTest::keyClick(Form->EdX1->Handle(), Qt::Key_End);
    QVERIFY(View()->Replay()->Picture() == Picture());
    QTest::keyClick(Form->EdX1->Handle(), Qt::Key_Escape);
    // Back to the start, nothing is left to replay; forward, the rectangle is.
    Undo();
    QVERIFY(!Form->Image1->Canvas->LastChange());
    QVERIFY(!MenuItem(RightClickMenu(View(), View()->rect().center()), "Rever passo a passo")
                 ->isEnabled());
    QApplication::activePopupWidget()->close();
    Redo();
    Redo();
    QCOMPARE(StepsTable(*Form->Image1->Canvas->LastChange(), Picture().size()), Rectangle);
}

void HistoryTest::a_replay_under_way_ends_first() {
    DrawFigure(*Form, 0, {"10", "10", "100", "100", ""});
    const QImage First = Picture();
    DrawFigure(*Form, 3, {"120", "30", "500", "400", "300"});
    QTest::keyClick(Form->EdX1->Handle(), Qt::Key_F5);
    QTest::keyClick(Form->EdX1->Handle(), Qt::Key_Right);
    QVERIFY(View()->Replay());
    Undo();
    QVERIFY(!View()->Replay());
    QVERIFY(Picture() == First);
}

void HistoryTest::the_room_s_window_undoes_and_names_the_same_changes() {
    DrawFigure(*Form, 0, {"10", "10", "100", "100", ""});
    const QImage First = Picture();
    DrawFigure(*Form, 3, {"120", "30", "500", "400", "300"});
    const QImage Second = Picture();
    ShowProjector(View());
    PictureView* Room = ProjectorOf(View())->View();
    QVERIFY(QTest::qWaitForWindowExposed(Room->window()));
    QTest::keyClick(Room, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(Picture() == First);
    QMenu* Menu = RightClickMenu(Room, Room->rect().center());
    QVERIFY(Menu);
    QCOMPARE(Menu->actions()[0]->text(), "Desfazer Rectangulo");
    QCOMPARE(Menu->actions()[1]->text(), "Refazer Paralelogramo");
    Menu->actions()[1]->trigger();
    Menu->close();
    QVERIFY(Picture() == Second);
}

void HistoryTest::the_record_keeps_a_cleared_figure_in_runs() {
    ClickOption(Form->RadioButton2);
    DrawFigure(*Form, 0, {"0", "0", "639", "479", ""});
    DrawFigure(*Form, 0, {"0", "0", "639", "479", ""});
    // The clear kept the largest rectangle it covered in runs, not its 1.2 MB of pixels.
    QVERIFY2(Form->Image1->Canvas->LastChange()->Bytes() < 200 * 1024,
             qPrintable(QString::number(Form->Image1->Canvas->LastChange()->Bytes())));
    Undo();
    QCOMPARE(PictureDifferences(*Form->Image1->Canvas, LargestRectangle()), std::string());
}

QTEST_MAIN(HistoryTest)
#include "HistoryTest.moc"
