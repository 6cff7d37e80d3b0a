// The picture's readout writes arrows, signs and accented letters: each must come from the
// readout's own font, not from a fallback the toolkit finds for it (another face, faint or out of
// line), and the readout keeps the view's font wherever that font has them all.
#include "support/ReadoutTexts.h"
#include "support/ShownWindow.h"
#include "support/SystemFonts.h"
#include "support/ViewCheck.h"

#include "view/ReadoutFont.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include <memory>

class ReadoutFontTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void the_shown_readout_has_every_character_it_writes();
    void a_view_font_without_them_gives_way_to_one_with_them_data();
    void a_view_font_without_them_gives_way_to_one_with_them();
};

void ReadoutFontTest::the_shown_readout_has_every_character_it_writes() {
    const std::unique_ptr<TForm1> Form = ShowNewWindow();
    QVERIFY(Form);
    const QLabel* Readout = ShownReadout(ViewOf(Form->Image1));
    QVERIFY(Readout);
    const QFont Font = Readout->font();
    QVERIFY2(MissingFrom(Font, ReadoutTexts()).isEmpty(),
             qPrintable(QString("%1 lacks %2")
                            .arg(QFontInfo(Font).family(),
                                 WithCodePoints(MissingFrom(Font, ReadoutTexts())))));
    // The window's family, where it is installed, has them all: the readout is in it.
    if (!ExpectedWindowFamily().isEmpty()) {
        QCOMPARE(QFontInfo(Font).family(), ExpectedWindowFamily());
    }
}

void ReadoutFontTest::a_view_font_without_them_gives_way_to_one_with_them_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("linePixels");
    // Wine's own fonts, the Windows families as a desktop may have them: Tahoma has no arrows,
    // MS Sans Serif no arrows, minus or "≤". At the view's size, and sized to a line.
    const QString Wine = QStringLiteral("/usr/share/wine/fonts/");
    QTest::newRow("Tahoma") << Wine + "tahoma.ttf" << 0;
    QTest::newRow("Tahoma, 20 px a line") << Wine + "tahoma.ttf" << 20;
    QTest::newRow("MS Sans Serif") << Wine + "ms_sans_serif.ttf" << 0;
    QTest::newRow("MS Sans Serif, 13 px a line") << Wine + "ms_sans_serif.ttf" << 13;
}

void ReadoutFontTest::a_view_font_without_them_gives_way_to_one_with_them() {
    QFETCH(QString, file);
    QFETCH(int, linePixels);
    QVERIFY2(QFile::exists(file), qPrintable(file + " is missing (Debian's fonts-wine has it)"));
    const int Id = QFontDatabase::addApplicationFont(file);
    QVERIFY(Id >= 0);
    QFont Base(QFontDatabase::applicationFontFamilies(Id).constFirst());
    Base.setPixelSize(11);
    QVERIFY2(!MissingFrom(Base, ReadoutTexts()).isEmpty(), "the view's font lacks none");

    const QFont Font = ReadoutFont(Base, linePixels);
    QVERIFY2(MissingFrom(Font, ReadoutTexts()).isEmpty(),
             qPrintable(QString("%1 lacks %2")
                            .arg(QFontInfo(Font).family(),
                                 WithCodePoints(MissingFrom(Font, ReadoutTexts())))));
    if (linePixels > 0) {
        QVERIFY(QFontMetrics(Font).lineSpacing() >= linePixels);
        QVERIFY(QFontMetrics(Font).lineSpacing() <= linePixels + 2);
    } else {
        // At the size the view asks for (a bitmap face like MS Sans Serif draws the nearest it
        // has).
        QCOMPARE(QFontInfo(Font).pixelSize(), Base.pixelSize());
    }
    QCOMPARE(Font.bold(), Base.bold());
}

QTEST_MAIN(ReadoutFontTest)
#include "ReadoutFontTest.moc"
