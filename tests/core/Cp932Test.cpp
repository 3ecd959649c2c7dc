#include "core/Cp932.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace core;

namespace {

struct IndexEntry {
    QByteArray bytes;
    char32_t codePoint;
};

// The pointer -> code point lines of the WHATWG index, as byte pairs.
std::vector<IndexEntry> readIndex() {
    QFile file(QStringLiteral(NORREL_FIXTURES "/cp932/index-jis0208.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::vector<IndexEntry> entries;
    static const QRegularExpression line(QStringLiteral("^\\s*(\\d+)\\s+0x([0-9A-F]+)"));
    while (!file.atEnd()) {
        const auto match = line.match(QString::fromUtf8(file.readLine()));
        if (!match.hasMatch())
            continue;
        const int pointer = match.captured(1).toInt();
        const int lead = pointer / 188, trail = pointer % 188;
        QByteArray bytes;
        bytes.append(char(lead + (lead < 0x1F ? 0x81 : 0xC1)));
        bytes.append(char(trail + (trail < 0x3F ? 0x40 : 0x41)));
        entries.push_back({bytes, char32_t(match.captured(2).toUInt(nullptr, 16))});
    }
    return entries;
}

bool isJisX0208Row(uchar lead) {
    return (lead >= 0x81 && lead <= 0x84) || (lead >= 0x88 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xEA);
}

} // namespace

TEST(Cp932, DecodesEveryDoubleByteCellOfTheIndexAndWritesJisCellsBack) {
    const auto entries = readIndex();
    ASSERT_EQ(entries.size(), 7724u);
    for (const auto& e : entries) {
        const QString decoded = cp932::decode(e.bytes);
        ASSERT_EQ(decoded.toUcs4(), QList<uint>{uint(e.codePoint)}) << e.bytes.toHex().constData();
        const auto encoded = cp932::encode(decoded);
        ASSERT_FALSE(encoded.failure);
        // Duplicates outside JIS X 0208 may be written in their preferred form; they read back the same.
        EXPECT_EQ(cp932::decode(encoded.bytes), decoded);
        if (isJisX0208Row(uchar(e.bytes[0]))) {
            EXPECT_EQ(encoded.bytes, e.bytes) << e.bytes.toHex().constData();
        }
    }
}

TEST(Cp932, KeepsInvalidBytesForAByteExactRoundTrip) {
    const QByteArray cases[] = {
        QByteArray("\x80", 1),
        QByteArray("\xA0", 1),
        QByteArray("\xFD\xFE\xFF", 3),
        QByteArray("\x85\x40", 2),  // unassigned pair
        QByteArray("\x81", 1),      // lead byte at the end
        QByteArray("\x81\x22x", 3), // lead byte before a quote
        QByteArray("a\x1C\x7F", 3), // control bytes the converter swaps
        QByteArray("\x93\xFA\x96\x7B\xB1", 5),
    };
    for (const QByteArray& bytes : cases) {
        const auto again = cp932::encode(cp932::decode(bytes));
        ASSERT_FALSE(again.failure) << bytes.toHex().constData();
        EXPECT_EQ(again.bytes, bytes) << bytes.toHex().constData();
    }
    EXPECT_EQ(cp932::decode(QByteArray("\x81\x22", 2)).right(1), QStringLiteral("\""));
}

// A kept lead byte before a duplicated cell: the cell is written in a form that does not pair with
// the kept byte, so the text reads back the same (a question keeps matching its personal record).
TEST(Cp932, AKeptLeadByteNeverPairsWithTheCellWrittenAfterIt) {
    const QByteArray cases[] = {
        QByteArray("\x82\xFA\x5B", 3), // 82 FA unassigned, then the IBM form of U+2235
        QByteArray("\xEE\xEE\x83", 3), // EE EE unassigned, then a NEC-selected IBM cell
        QByteArray("\x87\xFA\x40\xED\x40", 5),
    };
    for (const QByteArray& bytes : cases) {
        const QString text = cp932::decode(bytes);
        const auto again = cp932::encode(text);
        ASSERT_FALSE(again.failure) << bytes.toHex().constData();
        EXPECT_EQ(cp932::decode(again.bytes), text)
            << bytes.toHex().constData() << " -> " << again.bytes.toHex().constData();
    }
}

TEST(Cp932, WidthOfTheEdgeCharacters) {
    const std::pair<QString, int> cases[] = {
        {QStringLiteral("\uFF61"), 1},
        {QStringLiteral("\uFF9F"), 1},
        {QStringLiteral("\uFFA0"), 2},
        {QStringLiteral("\uFF60"), 2},
        {QStringLiteral("\u007F"), 1},
        {QStringLiteral("\u0080"), 2},
        {cp932::decode(QByteArray("\x80", 1)), 1},
        {cp932::decode(QByteArray("\xFF", 1)), 1},
    };
    for (const auto& [text, width] : cases)
        EXPECT_EQ(cp932::widthOf(text[0]), width) << text.toStdString();
}

TEST(Cp932, TrailingCtrlZEndsTheFile) {
    EXPECT_EQ(cp932::decode(QByteArray("ab\r\n\x1A", 5)), QStringLiteral("ab\r\n"));
}

TEST(Cp932, RefusesWhatItCannotHoldWithItsPosition) {
    struct Case {
        QString text;
        int position;
        char32_t character;
    } cases[] = {
        {QStringLiteral("日本😀"), 2, 0x1F600},  {QStringLiteral("a\u200Bb"), 1, 0x200B},
        {QStringLiteral("𠮷野家"), 0, 0x20BB7}, {QStringLiteral("か\u3099"), 1, 0x3099},
        {QStringLiteral("x\uFEFF"), 1, 0xFEFF},
    };
    for (const auto& c : cases) {
        const auto encoded = cp932::encode(c.text);
        ASSERT_TRUE(encoded.failure) << c.text.toStdString();
        EXPECT_EQ(encoded.failure->position, c.position);
        EXPECT_EQ(encoded.failure->character, c.character);
        EXPECT_TRUE(encoded.bytes.isEmpty());
    }
}

TEST(Cp932, NormalisesTypedLookAlikesToWhatTheBytesReadBackAs) {
    const QString typed = QStringLiteral("か\u3099\u301C\u2212\u2016\u2014\u00A2\u00A3\u00AC\u00A6\u203E");
    const QString normal = cp932::normalise(typed);
    EXPECT_EQ(normal, QStringLiteral("が\uFF5E\uFF0D\u2225\u2015\uFFE0\uFFE1\uFFE2\uFFE4~"));
    const auto encoded = cp932::encode(normal);
    ASSERT_FALSE(encoded.failure);
    EXPECT_EQ(cp932::decode(encoded.bytes), normal);
}
