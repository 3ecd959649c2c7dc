#include "Cp932.h"

#include <QByteArrayList>
#include <QStringDecoder>
#include <QStringList>
#include <QStringEncoder>

#include <array>
#include <mutex>

namespace core::cp932 {
namespace {

// Lead bytes of double-byte characters and the bytes that may follow them.
bool isLeadByte(uchar b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool isTrailByte(uchar b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

constexpr char16_t kNoMapping = 0xFFFF;
constexpr char16_t kEscapeBase = 0xDC00; // an undecodable byte b is kept as U+DC00 + b
constexpr uchar kCtrlZ = 0x1A;
constexpr quint16 kPending = 0xFFFF;

// The code page as tables, read once from the platform's converter: decoding a character at a
// time through the converter would be far too slow for whole files.
struct Tables {
    std::array<char16_t, 256> single{};
    std::array<char16_t, 65536> pair{};
    std::array<quint16, 65536> reverse{}; // the byte, or lead << 8 | trail; 0 = none

};

// ASCII goes straight through, except the three control characters the converter swaps.
bool isPlainAscii(char16_t c) { return c < 0x80 && c != 0x1A && c != 0x1C && c != 0x7F; }

bool mapsToRealCharacter(const QString& s) {
    return s.size() == 1 && s[0] != QChar(0xFFFD) && s[0] != QChar(0x001A);
}

Tables buildTables() {
    Tables t;
    t.single.fill(kNoMapping);
    t.pair.fill(kNoMapping);
    QStringDecoder decoder("windows-31j", QStringConverter::Flag::Stateless);
    for (int b = 0; b < 256; ++b) {
        if (isLeadByte(uchar(b)))
            continue;
        const QString s = decoder.decode(QByteArray(1, char(b)));
        // The converter swaps 0x1A, 0x1C and 0x7F among the control characters; a real 0x1A
        // then decodes to U+001C, so only the substitution output of a bad byte is refused.
        if (s.size() == 1 && s[0] != QChar(0xFFFD) && !(s[0] == QChar(0x001A) && b != 0x7F))
            t.single[b] = s[0].unicode();
    }
    // All pairs in one pass, each followed by a line feed, which no pair can swallow.
    QByteArray all;
    all.reserve(60 * 189 * 3);
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!isLeadByte(uchar(lead)))
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (!isTrailByte(uchar(trail)))
                continue;
            all.append(char(lead)).append(char(trail)).append('\n');
        }
    }
    const QString decoded = decoder.decode(all);
    const QStringList pieces = decoded.split(QLatin1Char('\n'));
    int index = 0;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!isLeadByte(uchar(lead)))
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (!isTrailByte(uchar(trail)))
                continue;
            const QString& s = pieces.value(index++);
            if (mapsToRealCharacter(s))
                t.pair[(lead << 8) | trail] = s[0].unicode();
        }
    }
    // Writing back: the converter's own choice among duplicates (JIS X 0208, then NEC, then IBM),
    // asked for every character at once, each again followed by a line feed.
    QString characters;
    auto collect = [&](char16_t c) {
        if (c != kNoMapping && !isPlainAscii(c) && t.reverse[c] == 0) {
            t.reverse[c] = kPending;
            characters.append(QChar(c)).append(QLatin1Char('\n'));
        }
    };
    for (char16_t c : t.single)
        collect(c);
    for (char16_t c : t.pair)
        collect(c);
    QStringEncoder encoder("windows-31j", QStringConverter::Flag::Stateless);
    const QByteArray encoded = encoder.encode(characters);
    const QList<QByteArray> forms = encoded.split('\n');
    for (qsizetype i = 0; i * 2 < characters.size() && i < forms.size(); ++i) {
        const char16_t c = characters[i * 2].unicode();
        const QByteArray& form = forms[i];
        const bool readsBack = (form.size() == 1 && t.single[uchar(form[0])] == c) ||
                               (form.size() == 2 && t.pair[(uchar(form[0]) << 8) | uchar(form[1])] == c);
        t.reverse[c] = readsBack ? quint16(form.size() == 1 ? uchar(form[0]) : (uchar(form[0]) << 8) | uchar(form[1]))
                                 : 0;
    }
    return t;
}

const Tables& tables() {
    static const Tables t = buildTables();
    return t;
}

bool isDefaultIgnorable(char32_t c) {
    return c == 0x00AD || c == 0x034F || c == 0x061C || (c >= 0x115F && c <= 0x1160) ||
           (c >= 0x17B4 && c <= 0x17B5) || (c >= 0x180B && c <= 0x180F) || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0x3164 ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || c == 0xFFA0 || (c >= 0xFFF0 && c <= 0xFFF8) ||
           (c >= 0x1BCA0 && c <= 0x1BCA3) || (c >= 0x1D173 && c <= 0x1D17A) || (c >= 0xE0000 && c <= 0xE0FFF);
}

} // namespace

QString decode(const QByteArray& input) {
    const Tables& t = tables();
    qsizetype size = input.size();
    while (size > 0 && uchar(input[size - 1]) == kCtrlZ)
        --size;
    QString out(size, Qt::Uninitialized);
    QChar* written = out.data();
    const auto* bytes = reinterpret_cast<const uchar*>(input.constData());
    for (qsizetype i = 0; i < size; ++i) {
        const uchar b = bytes[i];
        char16_t c = kNoMapping;
        if (isLeadByte(b)) {
            if (i + 1 < size && isTrailByte(bytes[i + 1])) {
                c = t.pair[(b << 8) | bytes[i + 1]];
                if (c != kNoMapping)
                    ++i;
            }
        } else {
            c = t.single[b];
        }
        *written++ = QChar(c != kNoMapping ? c : char16_t(kEscapeBase + b));
    }
    out.truncate(written - out.constData());
    return out;
}

Encoded encode(const QString& text) {
    const Tables& t = tables();
    Encoded result;
    result.bytes.resize(text.size() * 2);
    char* out = result.bytes.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (isPlainAscii(c)) {
            *out++ = char(c);
            continue;
        }
        if (c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF) {
            *out++ = char(c - kEscapeBase);
            continue;
        }
        const quint16 form = t.reverse[c];
        if (form == 0 || isDefaultIgnorable(c)) {
            char32_t whole = c;
            if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                whole = QChar::surrogateToUcs4(c, text[i + 1].unicode());
            result.failure = Unencodable{int(i), whole};
            result.bytes.clear();
            return result;
        }
        if (form > 0xFF)
            *out++ = char(form >> 8);
        *out++ = char(form & 0xFF);
    }
    result.bytes.truncate(out - result.bytes.constData());
    return result;
}

bool isEncodable(const QString& text) { return !encode(text).failure; }

QString normalise(const QString& typed) {
    QString s = typed.normalized(QString::NormalizationForm_C);
    static const std::array<std::pair<char16_t, char16_t>, 10> lookAlikes{{
        {0x301C, 0xFF5E}, {0x2212, 0xFF0D}, {0x2016, 0x2225}, {0x2014, 0x2015}, {0x00A2, 0xFFE0},
        {0x00A3, 0xFFE1}, {0x00AC, 0xFFE2}, {0x00A6, 0xFFE4}, {0x00A5, 0x005C}, {0x203E, 0x007E},
    }};
    for (auto [from, to] : lookAlikes)
        s.replace(QChar(from), QChar(to));
    return s;
}

int widthOf(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xFF61 && u <= 0xFF9F) || (u >= kEscapeBase + 0x80 && u <= kEscapeBase + 0xFF))
        return 1;
    return 2;
}

} // namespace core::cp932
