#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace ui {

// The windows name the fonts of the system they were designed on ("標準明朝", "ＭＳ 明朝",
// "ＭＳ Ｐ明朝", "ＭＳ ゴシック", "System"). Mapping these names once onto installed Japanese
// families lets every window keep using them as they stand. Call after the QApplication exists.
void installFontSubstitutions();

// The installed family a design name is drawn in; any other name as it stands. A font asked for
// by its installed family is matched at once, where a design name would first be looked for and
// have its fallbacks worked out before the substitute is taken.
QString installedFamily(const QString& name);

// A font by one of those names (or any installed family) at a size in points, asked for by its
// installed family.
QFont oldFont(const QString& name, double pointSize, bool bold = false);

// The size the font really has once matched to an installed face (may differ from the request).
double appliedPointSize(const QFont& font);

// Requests a size for the widget's font and returns the size actually applied. A size of zero or
// below is not requested: the font stays as it is.
double applyPointSize(QWidget* widget, double pointSize);

bool hasJapaneseFont();

// What is missing for the fonts to show as designed, for the start-up to report; empty when
// nothing is missing. Written in English so that it can be read even without a Japanese font.
QString missingFontsText();

} // namespace ui
