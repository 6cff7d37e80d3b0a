#include "view/ReadoutFont.h"

#include "platform/WindowSystem.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QRawFont>
#include <QString>
#include <QStringList>

namespace {

// What the readout writes beyond plain ASCII: the arrows of the replay's keys, the dot between
// its parts, the minus of a negative value, the rule's "≤", the marks round a text written into
// the picture, and the Portuguese letters.
constexpr char32_t ReadoutCharacters[] = U"←→·−≤«»çãáàâéêíóõúÇÃÁÀÂÉÊÍÓÕÚ";

// Whether the font drawn for Font, itself and not a fallback the toolkit finds for a character it
// lacks, has every one of them.
bool HasThemAll(const QFont& Font) {
    // The font's own face: QFontMetrics::inFontUcs4 counts the fallbacks too.
    const QRawFont Face = QRawFont::fromFont(Font);
    for (const char32_t Character : ReadoutCharacters) {
        if (Character != U'\0' && !Face.supportsCharacter(Character)) {
            return false;
        }
    }
    return true;
}

// Base where its font has them all, else Base in the first of this system's families for the
// readout that is installed and has them, else Base as it is, for the toolkit to do what it can.
QFont WithAllTheCharacters(const QFont& Base) {
    if (HasThemAll(Base)) {
        return Base;
    }
    const QStringList Installed = QFontDatabase::families();
    for (const String& Name : WindowSystem::ReadoutFamilies()) {
        const QString Family = QString::fromStdString(Name);
        if (!Installed.contains(Family, Qt::CaseInsensitive)) {
            continue;
        }
        QFont Font = Base;
        Font.setFamilies({Family});
        if (HasThemAll(Font)) {
            return Font;
        }
    }
    return Base;
}

} // namespace

QFont ReadoutFont(const QFont& Base, int LinePixels) {
    QFont Font = WithAllTheCharacters(Base);
    if (LinePixels > 0) {
        // A line's height is the font's pixel size and a little more: the largest size whose
        // line still fits, and never less than the line asked for.
        int Size = LinePixels;
        Font.setPixelSize(Size);
        while (Size > 1 && QFontMetrics(Font).lineSpacing() > LinePixels) {
            Font.setPixelSize(--Size);
        }
        while (QFontMetrics(Font).lineSpacing() < LinePixels) {
            Font.setPixelSize(++Size);
        }
    }
    return Font;
}
