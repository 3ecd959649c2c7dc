#include "WordListTexts.h"

#include <array>
#include <utility>

namespace core::wordlist {

namespace {

struct NamedReference {
    const char* name;
    char32_t character;
};

constexpr std::array<NamedReference, 20> kNamedReferences{{
    {"amp", U'&'},     {"lt", U'<'},      {"gt", U'>'},       {"quot", U'"'},     {"apos", U'\''},
    {"nbsp", 0x00A0},  {"ndash", 0x2013}, {"mdash", 0x2014},  {"hellip", 0x2026}, {"lsquo", 0x2018},
    {"rsquo", 0x2019}, {"ldquo", 0x201C}, {"rdquo", 0x201D},  {"times", 0x00D7},  {"divide", 0x00F7},
    {"yen", 0x00A5},   {"copy", 0x00A9},  {"middot", 0x00B7}, {"laquo", 0x00AB},  {"raquo", 0x00BB},
}};

bool isLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The character of the reference starting at the '&' at i, and the reference's length.
std::optional<std::pair<char32_t, qsizetype>> referenceAt(const QString& s, qsizetype i) {
    const qsizetype end = s.indexOf(u';', i + 1);
    if (end < 0 || end - i > 12)
        return std::nullopt;
    const QString body = s.mid(i + 1, end - i - 1);
    if (body.startsWith(u'#')) {
        bool ok = false;
        const bool hexadecimal = body.startsWith(QLatin1String("#x"), Qt::CaseInsensitive);
        const uint n = hexadecimal ? body.mid(2).toUInt(&ok, 16) : body.mid(1).toUInt(&ok, 10);
        if (!ok || n == 0 || n > 0x10FFFF || (n >= 0xD800 && n <= 0xDFFF))
            return std::nullopt;
        return std::pair{char32_t(n), end - i + 1};
    }
    for (const NamedReference& r : kNamedReferences)
        if (body == QLatin1String(r.name))
            return std::pair{r.character, end - i + 1};
    return std::nullopt;
}

bool endsWithLineBreak(const QString& s) {
    return s.endsWith(u'\n') || s.endsWith(u'\r');
}

// The name of the tag starting at the '<' at i, lower case, with its end; none when no tag starts
// there ("a < b" keeps its '<').
std::optional<std::pair<QString, qsizetype>> tagAt(const QString& s, qsizetype i) {
    qsizetype k = i + 1;
    if (k < s.size() && s[k] == u'/')
        ++k;
    if (k >= s.size() || !isLetter(s[k]))
        return std::nullopt;
    const qsizetype end = s.indexOf(u'>', k);
    if (end < 0)
        return std::nullopt;
    qsizetype nameEnd = k;
    while (nameEnd < end && (isLetter(s[nameEnd]) || s[nameEnd].isDigit()))
        ++nameEnd;
    const QString name = s.mid(i + 1, nameEnd - i - 1).toLower();
    return std::pair{name, end};
}

} // namespace

QString textOfHtml(const QString& html) {
    QString text;
    text.reserve(html.size());
    for (qsizetype i = 0; i < html.size(); ++i) {
        const QChar c = html[i];
        if (c == u'<') {
            if (const auto tag = tagAt(html, i)) {
                const QString& name = tag->first;
                const bool opensBlock = name == u"div" || name == u"p" || name == u"li";
                if (name == u"br" || (opensBlock && !text.isEmpty() && !endsWithLineBreak(text)))
                    text += u'\n';
                i = tag->second;
                continue;
            }
        } else if (c == u'&') {
            if (const auto reference = referenceAt(html, i)) {
                const char32_t character = reference->first;
                text += QString::fromUcs4(&character, 1);
                i += reference->second - 1;
                continue;
            }
        }
        text += c;
    }
    return text;
}

std::optional<QString> lookAlikeOf(char32_t c) {
    static const std::array<std::pair<char32_t, const char*>, 32> kTable{{
        {0x00A0, " "},  {0x2002, " "},  {0x2003, " "},  {0x2004, " "},  {0x2005, " "},  {0x2006, " "},
        {0x2007, " "},  {0x2008, " "},  {0x2009, " "},  {0x200A, " "},  {0x202F, " "},  {0x205F, " "},
        {0x2013, "―"},  {0x2010, "-"},  {0x2011, "-"},  {0x2012, "-"},  {0x2022, "・"}, {0x00B7, "・"},
        {0x00DF, "ss"}, {0x00E6, "ae"}, {0x00C6, "AE"}, {0x0153, "oe"}, {0x0152, "OE"}, {0x00F8, "o"},
        {0x00D8, "O"},  {0x0142, "l"},  {0x0141, "L"},  {0x0111, "d"},  {0x0110, "D"},  {0x200B, ""},
        {0x00AD, ""},   {0xFEFF, ""},
    }};
    for (const auto& [from, to] : kTable)
        if (from == c)
            return QString::fromUtf8(to);
    // An accented Latin letter: a base letter followed by combining marks only.
    const QString decomposed = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_D);
    if (decomposed.size() < 2 || !isLetter(decomposed[0]))
        return std::nullopt;
    for (qsizetype k = 1; k < decomposed.size(); ++k)
        if (decomposed[k].unicode() < 0x0300 || decomposed[k].unicode() > 0x036F)
            return std::nullopt;
    return decomposed.left(1);
}

} // namespace core::wordlist
