// The check of a figure's sides, held against a working of its own: a student's triangle, right
// and with each fault a class makes, checked in the box, the readout and the copied table; every
// shipped figure right over the extremes of what the draw command accepts and over random point
// sets; and the check's item and keys in the window.
#include "app/PointSets.h"
#include "fixtures/StudentTriangle.h"
#include "support/Gestures.h"
#include "support/ReportBoxes.h"
#include "support/ShownWindow.h"
#include "support/ViewCheck.h"

#include "platform/Application.h"
#include "steps/ChangeRecord.h"
#include "steps/CheckText.h"
#include "steps/SideCheck.h"
#include "steps/StepSides.h"
#include "steps/StepsTable.h"
#include "view/PictureView.h"
#include "view/Replay.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <vector>

Q_DECLARE_METATYPE(StudentFault)

namespace {

constexpr int Bottom = 479;

// The guide's worked triangle, (10, 10, 60, 40): the base's 51 pixels, then each slanted side
// from an end of the base to the apex (35, 40), 25 columns by 30 rows, driven by rows.
constexpr int X1 = 10, Y1 = 10, X2 = 60, Y2 = 40;

struct OwnSide {
    QString Name;
    QLine Ends; // in device columns and rows
    int First = 0, End = 0;
};

// The check, worked out on its own in floating point: the verdict a step should have ("sim",
// "não", or "" for a pixel of no side), where the ideal segment is at each of the side's columns
// (rows), and which ones have no pixel of the change within half a pixel.
struct OwnCheck {
    std::vector<QString> Verdicts;
    std::vector<std::vector<int>> OffLine; // a side's steps (indices) off the line or beyond it
    std::vector<std::vector<int>> Again;
    std::vector<std::vector<int>> Missing; // columns, or device rows
    // The steps where the replay stops for a gap: each side's first step past a missing column
    // (row), as the side goes, or its last where nothing comes after.
    std::set<int> GapStops;
};

bool ByColumns(QLine Ends) { return std::abs(Ends.dx()) > std::abs(Ends.dy()); }

// Where the segment is along the minor coordinate at a major one.
double IdealAt(QLine Ends, int Major) {
    const bool Columns = ByColumns(Ends);
    const double M1 = Columns ? Ends.x1() : Ends.y1(), M2 = Columns ? Ends.x2() : Ends.y2();
    const double N1 = Columns ? Ends.y1() : Ends.x1(), N2 = Columns ? Ends.y2() : Ends.x2();
    return M1 == M2 ? N1 : N1 + (Major - M1) * (N2 - N1) / (M2 - M1);
}

OwnCheck CheckOnItsOwn(const ChangeRecord& Record, const std::vector<OwnSide>& Sides) {
    OwnCheck Own;
    Own.Verdicts.assign(static_cast<std::size_t>(Record.StepCount()), QString());
    std::set<std::pair<int, int>> Set;
    for (int Index = 0; Index < Record.StepCount(); ++Index) {
        Set.insert({Record.StepAt(Index).At.x(), Record.StepAt(Index).At.y()});
    }
    for (const OwnSide& Side : Sides) {
        const bool Columns = ByColumns(Side.Ends);
        const int From = Columns ? std::min(Side.Ends.x1(), Side.Ends.x2())
                                 : std::min(Side.Ends.y1(), Side.Ends.y2());
        const int To = Columns ? std::max(Side.Ends.x1(), Side.Ends.x2())
                               : std::max(Side.Ends.y1(), Side.Ends.y2());
        std::vector<int> OffLine, Again, Missing;
        std::set<int> Seen;
        for (int Index = Side.First; Index < Side.End; ++Index) {
            const QPoint At = Record.StepAt(Index).At;
            const int Major = Columns ? At.x() : At.y(), Minor = Columns ? At.y() : At.x();
            const bool On = Major >= From && Major <= To &&
                            std::abs(Minor - IdealAt(Side.Ends, Major)) <= 0.5 + 1e-9;
            const bool Twice = !Seen.insert(Major).second;
            if (!On) {
                OffLine.push_back(Index);
            } else if (Twice) {
                Again.push_back(Index);
            }
            Own.Verdicts[static_cast<std::size_t>(Index)] = On && !Twice ? "sim" : "não";
        }
        // Along the side, from its first end.
        const int Start = Columns ? Side.Ends.x1() : Side.Ends.y1();
        for (int Major = Start; Major >= From && Major <= To; Major += Start == From ? 1 : -1) {
            const double Ideal = IdealAt(Side.Ends, Major);
            bool Found = false;
            for (const int Minor :
                 {static_cast<int>(std::floor(Ideal)), static_cast<int>(std::ceil(Ideal))}) {
                Found = Found ||
                        (std::abs(Minor - Ideal) <= 0.5 + 1e-9 &&
                         Set.contains(Columns ? std::pair{Major, Minor} : std::pair{Minor, Major}));
            }
            if (!Found) {
                Missing.push_back(Major);
                const int Way = Start == From ? 1 : -1;
                int Stop = Side.End - 1;
                for (int Index = Side.First; Index < Side.End; ++Index) {
                    const QPoint At = Record.StepAt(Index).At;
                    if (((Columns ? At.x() : At.y()) - Major) * Way > 0) {
                        Stop = Index;
                        break;
                    }
                }
                if (Side.End > Side.First) {
                    Own.GapStops.insert(Stop);
                }
            }
        }
        Own.OffLine.push_back(OffLine);
        Own.Again.push_back(Again);
        Own.Missing.push_back(Missing);
    }
    return Own;
}

// The triangle's sides as the fixture draws them, with its steps.
std::vector<OwnSide> TriangleSides(StudentFault Fault) {
    const int Base = Bottom - Y1, Top = Bottom - Y2, Middle = (X1 + X2) / 2;
    const int Slanted = Fault == StudentFault::EndOneShort ? 30 : 31;
    const int Left = Fault == StudentFault::SideTwice ? 2 * Slanted : Slanted;
    std::vector<OwnSide> Sides;
    if (Fault != StudentFault::SideNotDeclared) {
        Sides.push_back({"base", QLine(X1, Base, X2, Base), 0, 51});
    }
    Sides.push_back({"lado esquerdo", QLine(X1, Base, Middle, Top), 51, 51 + Left});
    Sides.push_back({"lado direito", QLine(X2, Base, Middle, Top), 51 + Left, 51 + Left + Slanted});
    return Sides;
}

// "passos 57, 61, 63, 70 e mais 5", as the check names steps.
QString Steps(const std::vector<int>& Indices) {
    QStringList Numbers;
    for (std::size_t I = 0; I < Indices.size() && I < 4; ++I) {
        Numbers << QString::number(Indices[I] + 1);
    }
    QString Text = Indices.size() == 1 ? "passo " : "passos ";
    if (Indices.size() > 4) {
        return Text + Numbers.join(", ") + QString(" e mais %1").arg(Indices.size() - 4);
    }
    const QString Last = Numbers.takeLast();
    return Text + (Numbers.isEmpty() ? Last : Numbers.join(", ") + " e " + Last);
}

QString Pixels(std::size_t Count) {
    return Count == 1 ? QString("1 pixel") : QString("%1 pixels").arg(Count);
}

} // namespace

class SideCheckTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void a_student_s_triangle_is_checked_side_by_side_data();
    void a_student_s_triangle_is_checked_side_by_side();
    void the_box_names_each_fault_s_side_and_steps_data();
    void the_box_names_each_fault_s_side_and_steps();
    void the_readout_says_why_a_step_is_off_the_line();
    void the_marker_and_the_line_follow_a_side_leaning_left();
    void a_side_with_an_end_outside_the_picture_is_a_fault_data();
    void a_side_with_an_end_outside_the_picture_is_a_fault();
    void every_shipped_figure_passes_the_check_data();
    void every_shipped_figure_passes_the_check();
    void the_check_is_greyed_until_a_command_changed_the_picture();
    void f6_and_the_menu_show_the_check_in_a_box();
    void f_goes_to_the_next_faulty_step_of_a_replay();
    void the_readout_names_each_faulty_step_data();
    void the_readout_names_each_faulty_step();

private:
    const ChangeRecord& Drawn(const std::function<void()>& Draw);
    const ChangeRecord& DrawnTriangle(StudentFault Fault);
    void Press(Qt::Key Key) { QTest::keyClick(Form->Desenha->Handle(), Key); }

    std::unique_ptr<TForm1> Form;
    PictureView* View = nullptr;
};

void SideCheckTest::init() {
    Form = ShowNewWindow();
    QVERIFY(Form);
    View = ViewOf(Form->Image1);
}

void SideCheckTest::cleanup() {
    if (QWidget* Popup = QApplication::activePopupWidget()) {
        Popup->close();
    }
    Form.reset();
}

const ChangeRecord& SideCheckTest::Drawn(const std::function<void()>& Draw) {
    CallEventHandler([](TObject*) {}, nullptr);
    CallEventHandler([&Draw](TObject*) { Draw(); }, nullptr);
    return *Form->Image1->Canvas->LastChange();
}

const ChangeRecord& SideCheckTest::DrawnTriangle(StudentFault Fault) {
    return Drawn([this, Fault] {
        TCanvas* Canvas = Form->Image1->Canvas;
        DrawStudentTriangle(*Canvas, X1, Y1, X2, Y2, Fault);
    });
}

void SideCheckTest::a_student_s_triangle_is_checked_side_by_side_data() {
    QTest::addColumn<StudentFault>("fault");
    QTest::newRow("right") << StudentFault::None;
    QTest::newRow("an end one pixel short") << StudentFault::EndOneShort;
    QTest::newRow("truncated instead of rounded") << StudentFault::Truncated;
    QTest::newRow("the minor step the wrong way") << StudentFault::MinorWrongWay;
    QTest::newRow("a side drawn twice") << StudentFault::SideTwice;
    QTest::newRow("the decision value started wrong") << StudentFault::DecisionStartedWrong;
    QTest::newRow("a side never declared") << StudentFault::SideNotDeclared;
}

// Every step's verdict in the copied table, and the check as a whole, as the working of the
// test's own finds them.
void SideCheckTest::a_student_s_triangle_is_checked_side_by_side() {
    QFETCH(StudentFault, fault);
    const ChangeRecord& Record = DrawnTriangle(fault);
    const std::vector<OwnSide> Sides = TriangleSides(fault);
    QCOMPARE(Record.StepCount(), Sides.back().End);
    const OwnCheck Own = CheckOnItsOwn(Record, Sides);
    const QStringList Table = StepsTable(Record, QSize(640, 480)).split('\n');
    QCOMPARE(Table[0].section('\t', 9, 9), QString("confere"));
    bool AllRight = fault == StudentFault::None;
    for (int Index = 0; Index < Record.StepCount(); ++Index) {
        QCOMPARE(Table[Index + 1].section('\t', 9, 9),
                 Own.Verdicts[static_cast<std::size_t>(Index)]);
        AllRight = AllRight && Own.Verdicts[static_cast<std::size_t>(Index)] == "sim";
    }
    const StepSides Named(Record);
    const SideCheck Check(Named);
    QCOMPARE(Check.AllRight(), AllRight);
    // Each fault shows where the test's own working says it is, and only there.
    for (std::size_t Side = 0; Side < Sides.size(); ++Side) {
        const SideCheck::SideVerdict& Verdict = Check.Sides()[Side];
        std::vector<int> OffLine = Verdict.OffLine;
        OffLine.insert(OffLine.end(), Verdict.Beyond.begin(), Verdict.Beyond.end());
        std::sort(OffLine.begin(), OffLine.end());
        QCOMPARE(OffLine, Own.OffLine[Side]);
        QCOMPARE(Verdict.Again, Own.Again[Side]);
        QCOMPARE(Verdict.Missing, Own.Missing[Side]);
    }
    if (fault != StudentFault::None) {
        QVERIFY(!AllRight);
    }
}

void SideCheckTest::the_box_names_each_fault_s_side_and_steps_data() {
    QTest::addColumn<StudentFault>("fault");
    QTest::addColumn<QString>("box");
    QTest::newRow("right") << StudentFault::None
                           << "base: certa (51 pixels)\nlado esquerdo: certa (31 pixels)\n"
                              "lado direito: certa (31 pixels)";
    // Neither slanted side sets the apex, and no other side does.
    QTest::newRow("an end one pixel short")
        << StudentFault::EndOneShort
        << "base: certa (51 pixels)\nlado esquerdo: falta a linha Y 40\n"
           "lado direito: falta a linha Y 40";
    // The second pass lands on the first, row for row.
    QTest::newRow("a side drawn twice")
        << StudentFault::SideTwice
        << "base: certa (51 pixels)\n"
           "lado esquerdo: 31 pixels numa linha que já tinha um (passos 83, 84, 85, 86 e mais 27)\n"
           "lado direito: certa (31 pixels)";
    QTest::newRow("a side never declared")
        << StudentFault::SideNotDeclared
        << "lado esquerdo: certa (31 pixels)\nlado direito: certa (31 pixels)\n"
           "51 pixels sem lado declarado (passos 1, 2, 3, 4 e mais 47): não conferidos";
    // These three: what the working of the test's own finds, in the box's words.
    QTest::newRow("truncated instead of rounded") << StudentFault::Truncated << QString();
    QTest::newRow("the minor step the wrong way") << StudentFault::MinorWrongWay << QString();
    QTest::newRow("the decision value started wrong")
        << StudentFault::DecisionStartedWrong << QString();
}

void SideCheckTest::the_box_names_each_fault_s_side_and_steps() {
    QFETCH(StudentFault, fault);
    QFETCH(QString, box);
    const ChangeRecord& Record = DrawnTriangle(fault);
    if (box.isEmpty()) {
        const std::vector<OwnSide> Sides = TriangleSides(fault);
        const OwnCheck Own = CheckOnItsOwn(Record, Sides);
        QStringList Lines;
        for (std::size_t Side = 0; Side < Sides.size(); ++Side) {
            QStringList Faults;
            if (!Own.OffLine[Side].empty()) {
                Faults << QString("%1 fora da linha ideal (%2)")
                              .arg(Pixels(Own.OffLine[Side].size()), Steps(Own.OffLine[Side]));
            }
            const std::vector<int>& Missing = Own.Missing[Side];
            QStringList Rows;
            for (std::size_t I = 0; I < Missing.size() && I < 4; ++I) {
                Rows << QString("Y %1").arg(Bottom - Missing[I]);
            }
            if (Missing.size() == 1) {
                Faults << "falta a linha " + Rows[0];
            } else if (Missing.size() > 4) {
                Faults << QString("faltam %1 linhas (%2 e mais %3)")
                              .arg(Missing.size())
                              .arg(Rows.join(", "))
                              .arg(Missing.size() - 4);
            } else if (!Missing.empty()) {
                const QString Last = Rows.takeLast();
                Faults << "faltam as linhas " + Rows.join(", ") + " e " + Last;
            }
            Lines << Sides[Side].Name + ": " +
                         (Faults.isEmpty() ? QString("certa (%1)")
                                                 .arg(Pixels(static_cast<std::size_t>(
                                                     Sides[Side].End - Sides[Side].First)))
                                           : Faults.join("; "));
        }
        box = Lines.join('\n');
        QVERIFY2(box.contains("fora da linha ideal"), qPrintable(box));
    }
    const StepSides Sides(Record);
    QCOMPARE(CheckReport(Sides, SideCheck(Sides)), box);
}

// The first pixel off the truncated left side is its second: at row Y 11, 25/30 of a pixel right
// of column 10, where the rule, rounding, puts column 11; its value there is 2·25 − 30 at the
// first pixel, + 2·25 − 2·30 as that one moved on: 10.
void SideCheckTest::the_readout_says_why_a_step_is_off_the_line() {
    DrawnTriangle(StudentFault::Truncated);
    Press(Qt::Key_F5);
    QVERIFY(View->Replay());
    Press(Qt::Key_F);
    QVERIFY(View->Replay()->Paused());
    QCOMPARE(View->Replay()->Position(), 53);
    const auto* Readout = View->findChild<QLabel*>(QStringLiteral("figuras-readout"));
    QVERIFY(Readout && Readout->isVisible());
    const QStringList Lines = Readout->text().split('\n');
    QCOMPARE(Lines[0], QString("Passo 53 de 113: X 10  Y 11   coluna 10, linha 468   verde"));
    QCOMPARE(Lines[1], QString("lado esquerdo"));
    QCOMPARE(Lines[2], QString("Dx = 25, Dy = 30"));
    QCOMPARE(Lines[3], QString("p = 20 + 2·Dx − 2·Dy = 10 > 0: o seguinte avança uma coluna"));
    QCOMPARE(Lines[4], QString("fora da linha ideal: a 0,8 pixel; a regra punha X 11, Y 11"));
    QVERIFY(Lines.last().contains("F: falha seguinte"));
    // The table says the same of that step.
    Press(Qt::Key_Escape);
    QMenu* Menu = RightClickMenu(View, QPoint(320, 240));
    QVERIFY(Menu);
    MenuItem(Menu, "Copiar os passos")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text().split('\n')[53],
             QString("53\tpixel\t10\t11\t10\t468\tverde\tlado esquerdo\t10\tnão\t25\t30\t"
                     "20 + 2·Dx − 2·Dy = 10"));
}

// The right side of the student's triangle leans left, drawn up the screen from (60, 469) to the
// apex (35, 439), by rows: on the screen, at 16x, the midpoint the rule looks at after each pixel
// is half a column left of it, a row up, and the ideal line runs through the side.
void SideCheckTest::the_marker_and_the_line_follow_a_side_leaning_left() {
    DrawnTriangle(StudentFault::None);
    const qreal Ratio = View->devicePixelRatioF();
    Wheel(View, (QPointF(55, 463) / Ratio).toPoint(), 4);
    QCOMPARE(View->Factor(), 16);
    Press(Qt::Key_F5);
    Press(Qt::Key_Space);
    constexpr int RightSide = 82; // the index of its first step: after the base's 51 and 31
    int Column = 60, Value = 2 * 25 - 30;
    for (int K = 0; K < 30; ++K) {
        while (View->Replay()->Position() < RightSide + K + 1) {
            Press(Qt::Key_Right);
        }
        const QImage Screen = View->grab().toImage();
        const double Cell = View->CellSize();
        const auto Count = [&](QPointF Pixel, int Reach, QRgb Colour) {
            const QPoint Point(
                static_cast<int>(std::floor((Pixel.x() + 0.5) * Cell - View->Origin().x())),
                static_cast<int>(std::floor((Pixel.y() + 0.5) * Cell - View->Origin().y())));
            int Seen = 0;
            for (int Y = Point.y() - Reach; Y <= Point.y() + Reach; ++Y) {
                for (int X = Point.x() - Reach; X <= Point.x() + Reach; ++X) {
                    Seen += Screen.rect().contains(X, Y) &&
                            (Screen.pixel(X, Y) & 0xFFFFFF) == (Colour & 0xFFFFFF);
                }
            }
            return Seen;
        };
        const auto Lined = [&](QPointF Pixel, int Reach) {
            return Count(Pixel, Reach, PictureView::LineColour);
        };
        const int Row = 469 - K;
        QCOMPARE(View->Replay()->StepArea().topLeft(), QPoint(Column, Row));
        // The midpoint's square, 4 x 4 device pixels at least at 16x, half a column left.
        const QRgb Midpoint = PictureView::MidpointColour;
        QVERIFY2(Count(QPointF(Column - 0.5, Row - 1), 3, Midpoint) >= 16,
                 qPrintable(QString::number(K)));
        QVERIFY2(Count(QPointF(Column + 0.5, Row - 1), 3, Midpoint) == 0,
                 qPrintable(QString::number(K)));
        // The line, where the segment crosses the row.
        QVERIFY(Lined(QPointF(60 - 25.0 * K / 30, Row), 1) > 0);
        if (Value > 0) {
            --Column;
            Value += 2 * 25 - 2 * 30;
        } else {
            Value += 2 * 25;
        }
    }
}

void SideCheckTest::a_side_with_an_end_outside_the_picture_is_a_fault_data() {
    QTest::addColumn<QLine>("ends");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("readout");
    QTest::newRow("a column too far")
        << QLine(10, 469, 700, 439) << "uma ponta fora da imagem: de (10, 10) a (700, 40)"
        << "fora do lado: uma das suas pontas está fora da imagem";
    // As a routine's unset variables may give: longer than the 2¹⁵ pixels the rule reaches.
    QTest::newRow("ends no picture has")
        << QLine(-2000000000, 2000000000, 2000000000, -2000000000)
        << "mais de 32 768 pixels de comprido: não se confere"
        << "lado direito: mais de 32 768 pixels de comprido: não se confere";
    QTest::newRow("one past the rule's reach")
        << QLine(0, 469, 32769, 469) << "mais de 32 768 pixels de comprido: não se confere"
        << "lado direito: mais de 32 768 pixels de comprido: não se confere";
    QTest::newRow("at the rule's reach")
        << QLine(0, 469, 32768, 469) << "uma ponta fora da imagem: de (0, 10) a (32768, 10)"
        << "fora do lado: uma das suas pontas está fora da imagem";
}

// Its pixels are all faults, nothing of its rule is told, and the window shows and replays it.
void SideCheckTest::a_side_with_an_end_outside_the_picture_is_a_fault() {
    QFETCH(QLine, ends);
    QFETCH(QString, said);
    QFETCH(QString, readout);
    const ChangeRecord& Record = Drawn([&] {
        TCanvas* Canvas = Form->Image1->Canvas;
        Canvas->BeginSide({ends.x1(), ends.y1(), ends.x2(), ends.y2()}, "lado direito");
        for (int X = 10; X < 14; ++X) {
            Canvas->SetPixel(X, 469, clGreen);
        }
    });
    const StepSides Sides(Record);
    const SideCheck Check(Sides);
    QCOMPARE(Check.Sides().front().Beyond, (std::vector<int>{0, 1, 2, 3}));
    QCOMPARE(CheckReport(Sides, Check), "lado direito: " + said);
    QCOMPARE(FaultLines(Sides, Check), QStringList("lado direito: " + said));
    const QStringList Table = StepsTable(Record, QSize(640, 480)).split('\n');
    QCOMPARE(Table[1], QString("1\tpixel\t10\t10\t10\t469\tverde\tlado direito\t\tnão\t\t\t"));
    QVERIFY(!Sides.MidpointAfter(0));
    // Replayed magnified, with the lines on, to its last step.
    Wheel(View, QPoint(12, 469), 4);
    QMenu* Menu = RightClickMenu(View, QPoint(12, 469));
    MenuItem(Menu, "Linhas ideais")->trigger();
    Press(Qt::Key_F5);
    Press(Qt::Key_F);
    QCOMPARE(View->Replay()->Position(), 1); // its first pixel already
    Press(Qt::Key_End);
    QVERIFY(!View->grab().toImage().isNull());
    const auto* Readout = View->findChild<QLabel*>(QStringLiteral("figuras-readout"));
    QVERIFY2(Readout->text().split('\n').contains(readout), qPrintable(Readout->text()));
}

void SideCheckTest::every_shipped_figure_passes_the_check_data() {
    QTest::addColumn<int>("figure");
    QTest::newRow("Rectangulo") << 0;
    QTest::newRow("Paralelogramo") << 3;
}

// Over every corner of what the draw command accepts (X1 and Y1 at both ends of their ranges,
// X2, Y2 and X3 at both ends of theirs), and over figuras-conferir's own sets.
void SideCheckTest::every_shipped_figure_passes_the_check() {
    QFETCH(int, figure);
    const bool Parallelogram = figure == 3;
    std::vector<PointSet> Sets = PointSetsFor(figure);
    const int MaxX1 = Parallelogram ? 637 : 638, Width = Parallelogram ? 2 : 1;
    for (const int P1X : {0, MaxX1}) {
        for (const int P1Y : {0, 478}) {
            for (const int P2X : {P1X + Width, 639}) {
                for (const int P2Y : {P1Y + 1, 479}) {
                    for (const int P3X : {P1X + 1, P2X - 1}) {
                        Sets.push_back({P1X, P1Y, P2X, P2Y, Parallelogram ? P3X : 0});
                    }
                }
            }
        }
    }
    for (const PointSet& P : Sets) {
        const ChangeRecord& Record = Drawn([&] {
            if (Parallelogram) {
                Form->DesenhaParalelogramo(P[0], P[1], P[2], P[3], P[4]);
            } else {
                Form->DesenhaRectangulo(P[0], P[1], P[2], P[3]);
            }
        });
        const StepSides Sides(Record);
        QVERIFY2(SideCheck(Sides).AllRight(),
                 qPrintable(QString::fromStdString(Describe(figure, P)) + ": " +
                            CheckReport(Sides, SideCheck(Sides))));
    }
}

void SideCheckTest::the_check_is_greyed_until_a_command_changed_the_picture() {
    QMenu* Menu = RightClickMenu(View, QPoint(320, 240));
    QVERIFY(Menu);
    QVERIFY(!MenuItem(Menu, "Conferir os lados")->isEnabled());
    Menu->close();
    ReportBoxes Boxes;
    Press(Qt::Key_F6);
    QVERIFY(Boxes.Boxes.isEmpty());
    ClickButton(Form->Desenha);
    Menu = RightClickMenu(View, QPoint(320, 240));
    QVERIFY(MenuItem(Menu, "Conferir os lados")->isEnabled());
    Menu->close();
}

void SideCheckTest::f6_and_the_menu_show_the_check_in_a_box() {
    ClickButton(Form->Desenha); // the rectangle (50, 30)-(500, 400)
    ReportBoxes Boxes;
    Press(Qt::Key_F6);
    QTRY_COMPARE(Boxes.Boxes.size(), 1);
    QCOMPARE(Boxes.Boxes[0].Title, QString("Conferir os lados"));
    QCOMPARE(Boxes.Boxes[0].Text,
             QString("base: certa (451 pixels)\ntopo: certa (451 pixels)\n"
                     "lado esquerdo: certa (371 pixels)\nlado direito: certa (371 pixels)\n"
                     "ponto 1: certa (1 pixel)\nponto 2: certa (1 pixel)"));
    QCOMPARE(Boxes.Boxes[0].LabelFormat, Qt::PlainText);
    // From the menu, during a replay: the replay ends first, and the box speaks of the last change.
    DrawnTriangle(StudentFault::EndOneShort);
    Press(Qt::Key_F5);
    QVERIFY(View->Replay());
    QMenu* Menu = RightClickMenu(View, QPoint(320, 240));
    MenuItem(Menu, "Conferir os lados")->trigger();
    QTRY_COMPARE(Boxes.Boxes.size(), 2);
    QVERIFY(!View->Replay());
    QCOMPARE(Boxes.Boxes[1].Text, QString("base: certa (51 pixels)\n"
                                          "lado esquerdo: falta a linha Y 40\n"
                                          "lado direito: falta a linha Y 40"));
}

// F steps to each faulty step in turn, paused, and stays on the last one; on a change the check
// finds right it does nothing.
void SideCheckTest::f_goes_to_the_next_faulty_step_of_a_replay() {
    const ChangeRecord& Record = DrawnTriangle(StudentFault::MinorWrongWay);
    const OwnCheck Own = CheckOnItsOwn(Record, TriangleSides(StudentFault::MinorWrongWay));
    std::vector<int> Faulty;
    for (std::size_t Index = 0; Index < Own.Verdicts.size(); ++Index) {
        if (Own.Verdicts[Index] == "não") {
            Faulty.push_back(static_cast<int>(Index) + 1);
        }
    }
    QVERIFY(Faulty.size() > 2);
    Press(Qt::Key_F5);
    for (const int Step : Faulty) {
        Press(Qt::Key_F);
        QVERIFY(View->Replay()->Paused());
        QCOMPARE(View->Replay()->Position(), Step);
    }
    Press(Qt::Key_F);
    QCOMPARE(View->Replay()->Position(), Faulty.back());
    // Home goes back to the first step; F from there finds the first fault again.
    Press(Qt::Key_Home);
    Press(Qt::Key_F);
    QCOMPARE(View->Replay()->Position(), Faulty.front());
    Press(Qt::Key_Escape);

    ClickButton(Form->Desenha);
    Press(Qt::Key_F5);
    Press(Qt::Key_Space);
    const int Shown = View->Replay()->Position();
    Press(Qt::Key_F);
    QCOMPARE(View->Replay()->Position(), Shown);
    // The key line offers F only where there is a fault to go to.
    const auto* Readout = View->findChild<QLabel*>(QStringLiteral("figuras-readout"));
    QVERIFY(!Readout->text().contains("F:"));
    // The key went to the replay, not to a field.
    QCOMPARE(Form->EdX1->GetText(), String("50"));
}

void SideCheckTest::the_readout_names_each_faulty_step_data() {
    a_student_s_triangle_is_checked_side_by_side_data();
}

// Each stop of F is a step the working of the test's own finds faulty, and the readout names its
// side and says what is wrong with it; a pixel of no side is said to be not checked.
void SideCheckTest::the_readout_names_each_faulty_step() {
    QFETCH(StudentFault, fault);
    const ChangeRecord& Record = DrawnTriangle(fault);
    const std::vector<OwnSide> Sides = TriangleSides(fault);
    const OwnCheck Own = CheckOnItsOwn(Record, Sides);
    Press(Qt::Key_F5);
    const auto Readout = [this] {
        const auto* Label = View->findChild<QLabel*>(QStringLiteral("figuras-readout"));
        return Label ? Label->text().split('\n') : QStringList();
    };
    if (fault == StudentFault::SideNotDeclared) {
        Press(Qt::Key_Right);
        QVERIFY(Readout().contains("sem lado declarado: não conferido"));
    }
    for (std::size_t Side = 0; Side < Sides.size(); ++Side) {
        for (int Index = Sides[Side].First; Index < Sides[Side].End; ++Index) {
            const bool Gap = Own.GapStops.contains(Index);
            if (Own.Verdicts[static_cast<std::size_t>(Index)] != "não" && !Gap) {
                continue;
            }
            Press(Qt::Key_F);
            QCOMPARE(View->Replay()->Position(), Index + 1);
            const QStringList Lines = Readout();
            QVERIFY(Lines[1].startsWith(Sides[Side].Name));
            if (Gap) {
                QVERIFY2(std::any_of(Lines.begin(), Lines.end(),
                                     [](const QString& Line) {
                                         return Line.startsWith("antes deste passo falta") ||
                                                Line.startsWith("depois deste passo falta");
                                     }),
                         qPrintable(Lines.join(" / ")));
                if (Own.Verdicts[static_cast<std::size_t>(Index)] != "não") {
                    continue;
                }
            }
            const bool Again = std::find(Own.Again[Side].begin(), Own.Again[Side].end(), Index) !=
                               Own.Again[Side].end();
            const QString Said = Again ? QString("a linha Y %1 já tem um pixel do lado")
                                             .arg(Bottom - Record.StepAt(Index).At.y())
                                       : QString("fora da linha ideal: a ");
            QVERIFY2(std::any_of(Lines.begin(), Lines.end(),
                                 [&](const QString& Line) { return Line.startsWith(Said); }),
                     qPrintable(Lines.join(" / ")));
        }
    }
    // And no more.
    const int Last = View->Replay()->Position();
    Press(Qt::Key_F);
    QCOMPARE(View->Replay()->Position(), Last);
}

QTEST_MAIN(SideCheckTest)
#include "SideCheckTest.moc"
