// Every letter of every caption, and every character a field shows, is drawn whole in the window's
// fonts as Windows draws them: the toolkit draws each glyph from a mask it cuts from what GDI
// draws, and where the font engine's idea of a glyph's box is narrower than GDI's ink, a column of
// the letter is lost (a capital I vanishes). Each character is drawn by the toolkit as a control
// draws it, and by GDI itself with room to spare, and must have every column of ink GDI gives it.
// Runs on the Windows platform (under Wine, on a display of its own).
#include "support/ShownWindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSet>
#include <QTest>
#include <QWidget>

#include <windows.h>

#include <memory>
#include <set>

namespace {

constexpr int Room = 48;
constexpr int Baseline = 32;
constexpr int InkBelow = 140; // darker than this is ink, whatever the smoothing

bool IsInk(QRgb Pixel) { return qGray(Pixel) < InkBelow; }

// The columns that hold ink, from the first one's.
std::set<int> InkColumns(const QImage& Image) {
    std::set<int> Columns;
    for (int Y = 0; Y < Image.height(); ++Y) {
        for (int X = 0; X < Image.width(); ++X) {
            if (IsInk(Image.pixel(X, Y))) {
                Columns.insert(X);
            }
        }
    }
    std::set<int> FromFirst;
    for (const int X : Columns) {
        FromFirst.insert(X - *Columns.begin());
    }
    return FromFirst;
}

QImage DrawnByTheToolkit(const QFont& Font, QChar Letter) {
    QImage Image(Room, Room, QImage::Format_RGB32);
    Image.fill(Qt::white);
    QPainter Painter(&Image);
    Painter.setFont(Font);
    Painter.setPen(Qt::black);
    Painter.drawText(Room / 4, Baseline, QString(Letter));
    return Image;
}

// GDI's own drawing of the letter, in the same family, size and smoothing as the toolkit asks.
QImage DrawnByGdi(const QFont& Font, QChar Letter) {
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
    TextOutW(Dc, Room / 4, Baseline, &Text, 1);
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

} // namespace

class CaptionGlyphsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void every_letter_is_drawn_whole();
};

void CaptionGlyphsTest::every_letter_is_drawn_whole() {
    const std::unique_ptr<TForm1> Form = ShowNewWindow();
    QVERIFY(Form);
    int Checked = 0;
    QSet<QString> Seen;
    for (const auto& [Font, Text] : Texts(Form->Handle())) {
        for (const QChar Letter : Text) {
            const QString Key =
                QFontInfo(Font).family() + QString::number(Font.pixelSize()) + Letter;
            if (Letter.isSpace() || Seen.contains(Key)) {
                continue;
            }
            Seen.insert(Key);
            const std::set<int> Gdi = InkColumns(DrawnByGdi(Font, Letter));
            const std::set<int> Toolkit = InkColumns(DrawnByTheToolkit(Font, Letter));
            QVERIFY2(!Gdi.empty(), qPrintable(QString("GDI draws no ink for '%1'").arg(Letter)));
            QVERIFY2(Toolkit.size() >= Gdi.size(),
                     qPrintable(QString("'%1' in %2 %3 px: %4 columns of ink, GDI draws %5")
                                    .arg(Letter)
                                    .arg(QFontInfo(Font).family())
                                    .arg(QFontInfo(Font).pixelSize())
                                    .arg(Toolkit.size())
                                    .arg(Gdi.size())));
            ++Checked;
        }
    }
    QVERIFY(Checked > 30);
}

QTEST_MAIN(CaptionGlyphsTest)
#include "CaptionGlyphsTest.moc"
