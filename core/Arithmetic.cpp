#include "Arithmetic.h"

#include "Cp932.h"

#include <QLocale>

#include <cmath>

namespace core {

double nearest(double x) {
    return std::nearbyint(x);
}

double Int(double x) {
    return std::floor(x);
}

QString plainNumber(double x) {
    if (x == std::floor(x) && std::fabs(x) < 1e15)
        return QString::number(qint64(x));
    // Fifteen significant digits, as the old program wrote numbers. The shortest form that reads
    // back exactly is the same text whenever it needs no more digits, and is much quicker to find.
    const QString shortest = QString::number(x, 'g', QLocale::FloatingPointShortest);
    qsizetype digits = 0;
    for (QChar c : shortest) {
        if (c == QLatin1Char('e'))
            break;
        digits += c.isDigit() ? 1 : 0;
    }
    return digits <= 15 ? shortest : QString::number(x, 'g', 15);
}

QString NumText(double x) {
    const QString text = plainNumber(x);
    return x < 0 ? text : QLatin1Char(' ') + text;
}

int halfWidthLength(const QString& s) {
    int length = 0;
    for (QChar c : s)
        length += cp932::widthOf(c);
    return length;
}

namespace {

// Index in s of the character that starts at half-width position pos (from 1); s.size() past the end.
qsizetype indexAtHalfWidth(const QString& s, int pos) {
    int unit = 1;
    qsizetype i = 0;
    while (i < s.size() && unit < pos) {
        unit += cp932::widthOf(s[i]);
        ++i;
    }
    return i;
}

} // namespace

QString leftHalfWidth(const QString& s, int n) {
    if (n <= 0)
        return {};
    int used = 0;
    qsizetype i = 0;
    while (i < s.size() && used + cp932::widthOf(s[i]) <= n) {
        used += cp932::widthOf(s[i]);
        ++i;
    }
    return s.left(i);
}

QString midHalfWidth(const QString& s, int start, int n) {
    if (start < 1)
        start = 1;
    const QString rest = s.mid(indexAtHalfWidth(s, start));
    return n < 0 ? rest : leftHalfWidth(rest, n);
}

int findHalfWidth(const QString& s, const QString& needle) {
    const qsizetype index = s.indexOf(needle);
    return index < 0 ? 0 : halfWidthLength(s.left(index)) + 1;
}

double textValue(const QString& s) {
    QString compact = s;
    compact.remove(QLatin1Char(' '));
    qsizetype end = 0;
    if (end < compact.size() && (compact[end] == QLatin1Char('-') || compact[end] == QLatin1Char('+')))
        ++end;
    while (end < compact.size() && ((compact[end] >= QLatin1Char('0') && compact[end] <= QLatin1Char('9')) ||
                                    compact[end] == QLatin1Char('.')))
        ++end;
    bool ok = false;
    const double value = compact.left(end).toDouble(&ok);
    return ok ? value : 0;
}

} // namespace core
