/*
 * Maps fixed design font names onto installed Japanese families through QFont's substitution
 * table, builds fonts from the result and words a report of absent families. The table is shared
 * by the whole process: installFontSubstitutions fills it, and installedFamily, and through it
 * oldFont, read it back, so a call made earlier gets the name unchanged. familyFor makes the
 * choice for both the table and the report, so the two agree while the installed fonts stay the
 * same.
 */
#include "ui/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <QWidget>

namespace ui {

namespace {

const QString kSerifFamily = QStringLiteral("Noto Serif CJK JP");
const QString kSansFamily = QStringLiteral("Noto Sans CJK JP");

const QStringList kSerifNames = {QStringLiteral("標準明朝"), QStringLiteral("ＭＳ 明朝"),
                                 QStringLiteral("ＭＳ Ｐ明朝")};
const QStringList kSansNames = {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("System")};

QStringList japaneseFamilies() {
    return QFontDatabase::families(QFontDatabase::Japanese);
}

// The preferred family when it is installed, else the first one that can write Japanese, else
// nothing (then Qt's own fallback chooses).
QString familyFor(const QString& preferred) {
    const QStringList japanese = japaneseFamilies();
    if (japanese.contains(preferred))
        return preferred;
    return japanese.isEmpty() ? QString() : japanese.first();
}

void substitute(const QStringList& oldNames, const QString& preferred) {
    const QString family = familyFor(preferred);
    if (family.isEmpty())
        return;
    // Qt appends to a name's list and skips duplicates, so a second call leaves the first entry,
    // the one installedFamily returns, in place.
    for (const QString& name : oldNames)
        QFont::insertSubstitutions(name, {family});
}

} // namespace

void installFontSubstitutions() {
    substitute(kSerifNames, kSerifFamily);
    substitute(kSansNames, kSansFamily);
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
    if (!hasJapaneseFont())
        return QStringLiteral("No installed font can show Japanese text, so the texts of Norrel "
                              "will not be readable. Install the Noto CJK fonts "
                              "(Debian package fonts-noto-cjk).");
    QStringList notes;
    for (const QString& preferred : {kSerifFamily, kSansFamily}) {
        // Never empty here, since the check above has returned when no Japanese family exists.
        const QString family = familyFor(preferred);
        if (family != preferred)
            notes << QStringLiteral("%1 is not installed; %2 is used instead.").arg(preferred, family);
    }
    return notes.join(QLatin1Char(' '));
}

} // namespace ui
