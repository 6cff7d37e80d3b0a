// Every letter of every caption, every character a field shows, and every character the picture's
// readout writes, is drawn whole in its font as Windows draws it: the toolkit draws each glyph
// from a mask it cuts from what GDI draws, and where the font engine's idea of a glyph's box is
// narrower than GDI's ink, a column of the letter is lost (a capital I vanishes). Each character
// is drawn by the toolkit as a control draws it, and by GDI itself with room to spare, and must
// have every column of ink GDI gives it. The readout's arrows and signs must be its font's own,
// too: one the toolkit takes from a fallback font is drawn faint, in another face.
// Runs on the Windows platform (under Wine, on a display of its own).
#include "support/ReadoutTexts.h"
#include "support/ShownWindow.h"
#include "support/ViewCheck.h"

#include "view/PictureView.h"
#include "view/ReadoutFont.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSet>
#include <QTest>
#include <QWidget>

#include <windows.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <set>
#include <vector>

namespace {

// Darker than this is ink, whatever the smoothing; paler, down to the second, is the edge of a
// glyph, which the toolkit blends paler than GDI does (a column that GDI inks at 124 grey it may
// draw at 152); a column the toolkit lost has no ink at all.
constexpr int InkBelow = 140;
constexpr int EdgeBelow = 224;

// A square with room to spare round a glyph of the font, and the baseline in it.
int RoomFor(const QFont& Font) { return std::max(48, 2 * QFontMetrics(Font).height()); }
int BaselineIn(int Room) { return Room * 2 / 3; }

// The columns that hold a pixel darker than Below.
std::set<int> InkColumns(const QImage& Image, int Below) {
    std::set<int> Columns;
    for (int Y = 0; Y < Image.height(); ++Y) {
        for (int X = 0; X < Image.width(); ++X) {
            if (qGray(Image.pixel(X, Y)) < Below) {
                Columns.insert(X);
            }
        }
    }
    return Columns;
}

QImage DrawnByTheToolkit(const QFont& Font, QChar Letter) {
    const int Room = RoomFor(Font);
    QImage Image(Room, Room, QImage::Format_RGB32);
    Image.fill(Qt::white);
    QPainter Painter(&Image);
    Painter.setFont(Font);
    Painter.setPen(Qt::black);
    Painter.drawText(Room / 4, BaselineIn(Room), QString(Letter));
    return Image;
}

// GDI's own drawing of the letter, in the same family, size and smoothing as the toolkit asks.
QImage DrawnByGdi(const QFont& Font, QChar Letter) {
    const int Room = RoomFor(Font);
    BITMAPINFO Info{};
    Info.bmiHeader.biSize = sizeof Info.bmiHeader;
    Info.bmiHeader.biWidth = Room;
    Info.bmiHeader.biHeight = -Room;
    Info.bmiHeader.biPlanes = 1;
    Info.bmiHeader.biBitCount = 32;
    Info.bmiHeader.biCompression = BI_RGB;
    void* Bits = nullptr;
    HDC Dc = CreateCompatibleDC(nullptr);
    HBITMAP Bitmap = CreateDIBSection(Dc, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
    HGDIOBJ OldBitmap = SelectObject(Dc, Bitmap);
    BOOL Smoothing = FALSE;
    SystemParametersInfoW(SPI_GETFONTSMOOTHING, 0, &Smoothing, 0);
    const QFontInfo Used(Font);
    const std::wstring Family = Used.family().toStdWString();
    HFONT Handle = CreateFontW(
        -Used.pixelSize(), 0, 0, 0, Used.bold() ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
        Smoothing ? ANTIALIASED_QUALITY : NONANTIALIASED_QUALITY, DEFAULT_PITCH, Family.c_str());
    HGDIOBJ OldFont = SelectObject(Dc, Handle);
    RECT All{0, 0, Room, Room};
    FillRect(Dc, &All, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(Dc, RGB(0, 0, 0));
    SetBkMode(Dc, TRANSPARENT);
    SetTextAlign(Dc, TA_BASELINE | TA_LEFT);
    const wchar_t Text = static_cast<wchar_t>(Letter.unicode());
    TextOutW(Dc, Room / 4, BaselineIn(Room), &Text, 1);
    GdiFlush();
    const QImage Image =
        QImage(static_cast<const uchar*>(Bits), Room, Room, Room * 4, QImage::Format_RGB32).copy();
    SelectObject(Dc, OldFont);
    DeleteObject(Handle);
    SelectObject(Dc, OldBitmap);
    DeleteObject(Bitmap);
    DeleteDC(Dc);
    return Image;
}

// What each control shows, in its font: captions, the figure list's items, and what a field may
// hold.
QList<QPair<QFont, QString>> Texts(QWidget* Window) {
    QList<QPair<QFont, QString>> Found;
    for (QWidget* Widget : Window->findChildren<QWidget*>()) {
        QString Text;
        if (const auto* Label = qobject_cast<QLabel*>(Widget)) {
            Text = Label->text();
        } else if (const auto* Button = qobject_cast<QAbstractButton*>(Widget)) {
            Text = Button->text();
        } else if (const auto* Frame = qobject_cast<QGroupBox*>(Widget)) {
            Text = Frame->title();
        } else if (const auto* List = qobject_cast<QComboBox*>(Widget)) {
            for (int I = 0; I < List->count(); ++I) {
                Text += List->itemText(I);
            }
        } else if (qobject_cast<QLineEdit*>(Widget)) {
            Text = QStringLiteral("-+0123456789");
        }
        if (!Text.isEmpty()) {
            Found.append({Widget->font(), Text});
        }
    }
    return Found;
}

// Where a character of Text is not drawn whole in Font, what is wrong; empty where all are. Seen
// holds what was checked already, and Checked counts it.
QString NotDrawnWhole(const QFont& Font, const QString& Text, QSet<QString>& Seen, int& Checked) {
    for (const QChar Letter : Text) {
        const QString Key = QFontInfo(Font).family() + QString::number(Font.pixelSize()) + Letter;
        if (Letter.isSpace() || Seen.contains(Key)) {
            continue;
        }
        Seen.insert(Key);
        // Both drawn from the same point: each column GDI inks must show the toolkit's ink.
        const std::set<int> Gdi = InkColumns(DrawnByGdi(Font, Letter), InkBelow);
        const std::set<int> Toolkit = InkColumns(DrawnByTheToolkit(Font, Letter), EdgeBelow);
        if (Gdi.empty()) {
            return QString("GDI draws no ink for %1 in %2")
                .arg(WithCodePoints(Letter), QFontInfo(Font).family());
        }
        std::vector<int> Lost;
        std::set_difference(Gdi.begin(), Gdi.end(), Toolkit.begin(), Toolkit.end(),
                            std::back_inserter(Lost));
        if (!Lost.empty()) {
            return QString("%1 in %2 %3 px: %4 of the %5 columns GDI inks have no ink")
                .arg(WithCodePoints(Letter))
                .arg(QFontInfo(Font).family())
                .arg(QFontInfo(Font).pixelSize())
                .arg(Lost.size())
                .arg(Gdi.size());
        }
        ++Checked;
    }
    return {};
}

} // namespace

class CaptionGlyphsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void every_letter_is_drawn_whole();
    void the_readout_s_characters_are_its_font_s_and_drawn_whole_data();
    void the_readout_s_characters_are_its_font_s_and_drawn_whole();
};

void CaptionGlyphsTest::every_letter_is_drawn_whole() {
    const std::unique_ptr<TForm1> Form = ShowNewWindow();
    QVERIFY(Form);
    int Checked = 0;
    QSet<QString> Seen;
    for (const auto& [Font, Text] : Texts(Form->Handle())) {
        const QString Fault = NotDrawnWhole(Font, Text, Seen, Checked);
        QVERIFY2(Fault.isEmpty(), qPrintable(Fault));
    }
    QVERIFY(Checked > 30);
}

void CaptionGlyphsTest::the_readout_s_characters_are_its_font_s_and_drawn_whole_data() {
    // As the readout first shows, and sized to a line of a projector's full-HD screen.
    QTest::addColumn<int>("linePixels");
    QTest::newRow("as shown") << 0;
    QTest::newRow("a 39 px line") << 39;
}

void CaptionGlyphsTest::the_readout_s_characters_are_its_font_s_and_drawn_whole() {
    QFETCH(int, linePixels);
    const std::unique_ptr<TForm1> Form = ShowNewWindow();
    QVERIFY(Form);
    PictureView* View = ViewOf(Form->Image1);
    const QLabel* Readout = ShownReadout(View);
    QVERIFY(Readout);
    const QFont Font = linePixels > 0 ? ReadoutFont(View->font(), linePixels) : Readout->font();
    const QString Missing = MissingFrom(Font, ReadoutTexts());
    QVERIFY2(
        Missing.isEmpty(),
        qPrintable(QString("%1 lacks %2").arg(QFontInfo(Font).family(), WithCodePoints(Missing))));
    int Checked = 0;
    QSet<QString> Seen;
    const QString Fault = NotDrawnWhole(Font, ReadoutTexts().join(QString()), Seen, Checked);
    QVERIFY2(Fault.isEmpty(), qPrintable(Fault));
}

QTEST_MAIN(CaptionGlyphsTest)
#include "CaptionGlyphsTest.moc"
