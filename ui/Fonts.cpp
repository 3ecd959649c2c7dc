#include "ui/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <QWidget>

namespace ui {

namespace {

// The design's faces draw a line one em high and lay their boxes out for it; the IPA faces have
// the same metrics (the proportional design face gets the proportional IPA face). Noto CJK JP,
// whose line is 1.44 em, stands in where they are missing.
struct DesignFace {
    QStringList names;    // as the windows and the records name it
    QStringList families; // installed families, the best first
};

const DesignFace kFaces[] = {
    {{QStringLiteral("標準明朝"), QStringLiteral("ＭＳ 明朝")},
     {QStringLiteral("IPAMincho"), QStringLiteral("Noto Serif CJK JP")}},
    {{QStringLiteral("ＭＳ Ｐ明朝")}, {QStringLiteral("IPAPMincho"), QStringLiteral("Noto Serif CJK JP")}},
    {{QStringLiteral("ＭＳ ゴシック"), QStringLiteral("System")},
     {QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans CJK JP")}},
};

QStringList japaneseFamilies() {
    return QFontDatabase::families(QFontDatabase::Japanese);
}

// The first of the families that is installed, else the first one that can write Japanese, else
// nothing (then Qt's own fallback chooses).
QString familyFor(const QStringList& families, const QStringList& japanese) {
    for (const QString& family : families)
        if (japanese.contains(family))
            return family;
    return japanese.value(0);
}

} // namespace

void installFontSubstitutions() {
    const QStringList japanese = japaneseFamilies();
    for (const DesignFace& face : kFaces) {
        const QString family = familyFor(face.families, japanese);
        if (family.isEmpty())
            continue;
        for (const QString& name : face.names)
            QFont::insertSubstitutions(name, {family});
    }
}

QString installedFamily(const QString& name) {
    // A name without substitutes gives an empty list, and value(0, name) then falls back to the
    // name itself.
    return QFont::substitutes(name).value(0, name);
}

QFont oldFont(const QString& name, double pointSize, bool bold) {
    QFont font(installedFamily(name));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

double appliedPointSize(const QFont& font) {
    return QFontInfo(font).pointSizeF();
}

double applyPointSize(QWidget* widget, double pointSize) {
    if (pointSize > 0) {
        QFont font = widget->font();
        font.setPointSizeF(pointSize);
        widget->setFont(font);
    }
    // Read back from the widget, so a skipped size still reports the font in use.
    return appliedPointSize(widget->font());
}

bool hasJapaneseFont() {
    return !japaneseFamilies().isEmpty();
}

QString missingFontsText() {
    const QStringList japanese = japaneseFamilies();
    if (japanese.isEmpty())
        return QStringLiteral("No installed font can show Japanese text, so the texts of Norrel "
                              "will not be readable. Install the IPA fonts (Debian packages "
                              "fonts-ipafont-mincho and fonts-ipafont-gothic).");
    QStringList notes;
    for (const DesignFace& face : kFaces) {
        const QString family = familyFor(face.families, japanese);
        if (family != face.families.first())
            notes << QStringLiteral("%1 is not installed; %2 is used instead.")
                         .arg(face.families.first(), family);
    }
    return notes.join(QLatin1Char(' '));
}

} // namespace ui
