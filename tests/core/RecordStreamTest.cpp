#include "core/Cp932.h"
#include "core/QuestionSetFile.h"
#include "core/RecordFile.h"
#include "core/RecordReader.h"
#include "core/RecordWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace core;

namespace {

RecordReader readerOf(const QString& text) {
    return RecordReader::fromBytes(cp932::encode(text).bytes);
}

} // namespace

TEST(RecordReader, ReadsFieldsAcrossLinesAsOneStream) {
    RecordReader r = readerOf(QStringLiteral("3,\"j24\",\"題\r\n名\"\n  0 , \"\" ,x\r\n"));
    EXPECT_EQ(r.readInt16().value, 3);
    EXPECT_EQ(r.readText().value, QStringLiteral("j24"));
    EXPECT_EQ(r.readText().value, QStringLiteral("題\r\n名"));
    EXPECT_EQ(r.readInt16().value, 0);
    EXPECT_EQ(r.readText().value, QString());
    EXPECT_EQ(r.readText().value, QStringLiteral("x"));
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(r.readText().error, ErrorNumber::InputPastEndOfFile);
}

// The fields are found among the bytes and each decoded alone: what it reads is that field of
// the decoded file, with a lead byte kept before a delimiter, the full-width blanks of an unquoted
// field left out, and an end-of-file mark ending only the file.
TEST(RecordReader, ReadsEachFieldAsThatFieldOfTheDecodedFile) {
    RecordReader r = RecordReader::fromBytes(QByteArray("\x82\xA0,\"\x82\xA2\x81\",\x81,\x81\x40"
                                                        "12\x81\x40,"
                                                        "\x81\x40x\x81\x40,\"a\x1A\"\r\n\x1A\x1A"));
    EXPECT_EQ(r.readText().value, QStringLiteral("あ"));
    EXPECT_EQ(r.readText().value, QStringLiteral("い") + QChar(0xDC81));
    EXPECT_EQ(r.readText().value, QString(QChar(0xDC81)));
    EXPECT_EQ(r.readInt16().value, 12);
    EXPECT_EQ(r.readText().value, QStringLiteral("x"));
    EXPECT_EQ(r.readText().value, QStringLiteral("a") + cp932::decodePart("\x1A"));
    EXPECT_TRUE(r.atEnd());
}

TEST(RecordReader, ReportsBadNumbersByTheirErrorNumbers) {
    struct Case {
        const char* field;
        ErrorNumber error;
        qint16 value;
    } cases[] = {
        {"12", ErrorNumber::None, 12},        {"-7", ErrorNumber::None, -7},
        {"", ErrorNumber::None, 0},           {"\"40\"", ErrorNumber::None, 40},
        {"2.5", ErrorNumber::None, 2},        {"abc", ErrorNumber::TypeMismatch, 0},
        {"99999", ErrorNumber::Overflow, 0},  {"1e400", ErrorNumber::TypeMismatch, 0},
        {"32767", ErrorNumber::None, 32767},  {"-32768", ErrorNumber::None, -32768},
        {"32768", ErrorNumber::Overflow, 0},  {"-32769", ErrorNumber::Overflow, 0},
        {"-99999", ErrorNumber::Overflow, 0},
    };
    for (const auto& c : cases) {
        RecordReader r = readerOf(QString::fromLatin1(c.field) + QStringLiteral(",0\r\n"));
        const auto f = r.readInt16();
        EXPECT_EQ(f.error, c.error) << c.field;
        EXPECT_EQ(f.value, c.value) << c.field;
    }
}

TEST(RecordReader, KeepsTheTypeOfAVariableValue) {
    RecordReader r = readerOf(QStringLiteral("12,\"12\",abc\r\n"));
    const FieldValue bare = r.readValue().value, quoted = r.readValue().value, word = r.readValue().value;
    RecordWriter w;
    w.value(bare).value(quoted).value(word).endLine();
    EXPECT_EQ(w.contents(), QStringLiteral("12,\"12\",\"abc\"\r\n"));
}

// Whatever the reader takes, the writer writes so that it reads back the same: a double quote
// inside an unquoted field would otherwise end the written field early.
TEST(RecordWriter, WritesEveryTextSoThatItReadsBackTheSame) {
    RecordReader r = readerOf(QStringLiteral("10,\"a\",5\"-inch disk,\"x\"y\r\n"));
    QStringList read;
    while (!r.atEnd())
        read << r.readText().value;
    ASSERT_EQ(read, (QStringList{"10", "a", "5\"-inch disk", "x"}));
    RecordWriter w;
    for (const QString& t : read)
        w.text(t);
    w.endLine();
    RecordReader again = readerOf(w.contents());
    QStringList reread;
    while (!again.atEnd())
        reread << again.readText().value;
    EXPECT_EQ(reread, (QStringList{"10", "a", "5'-inch disk", "x"}));
}

TEST(RecordFile, WritesWholeOrLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.mon"));
    RecordWriter good;
    good.number(1).text(QStringLiteral("東京")).endLine();
    ASSERT_TRUE(writeRecords(path, good).isWritten());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("1,\"\x93\x8C\x8B\x9E\"\r\n"));
    f.close();

    RecordWriter bad;
    bad.number(2).text(QStringLiteral("ok")).text(QStringLiteral("絵文字😀")).endLine();
    const WriteResult result = writeRecords(path, bad);
    ASSERT_TRUE(result.isFailed());
    EXPECT_EQ(result.error()->text, QStringLiteral("絵文字😀"));
    EXPECT_EQ(result.error()->position, 4);
    EXPECT_TRUE(result.error()->message().contains(path));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("1,\"\x93\x8C\x8B\x9E\"\r\n"));
}

TEST(RecordFile, FindsFilesWhateverTheLetterCaseAndNamesMissingOnes) {
    QTemporaryDir dir;
    QFile upper(dir.filePath(QStringLiteral("EIGO.MON")));
    ASSERT_TRUE(upper.open(QIODevice::WriteOnly));
    upper.write("0,\"j24\",\"t\"\r\n");
    upper.close();
    EXPECT_EQ(findFileAnyCase(dir.filePath(QStringLiteral("eigo.mon"))),
              dir.filePath(QStringLiteral("EIGO.MON")));
    EXPECT_TRUE(openRecords(dir.filePath(QStringLiteral("eigo.mon"))).reader.has_value());
    EXPECT_EQ(openRecords(dir.filePath(QStringLiteral("none.mon"))).error, ErrorNumber::FileNotFound);
    EXPECT_EQ(openRecords(dir.filePath(QStringLiteral("no/none.mon"))).error, ErrorNumber::PathNotFound);
}

TEST(RecordFile, ListedDirectoryFindsNamesInAnyCaseWithoutListingAgain) {
    QTemporaryDir dir;
    QTemporaryDir other;
    for (const char* name : {"Eigo.000", "EIGO.000", "kotoba.MON"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const DirectoryNames listed(dir.path());
    // Of names that differ only in case, the first by name, as the lookup on disk gives.
    EXPECT_EQ(findFileAnyCase(dir.filePath(QStringLiteral("eigo.000")), &listed),
              dir.filePath(QStringLiteral("EIGO.000")));
    EXPECT_EQ(findFileAnyCase(dir.filePath(QStringLiteral("KOTOBA.mon")), &listed),
              dir.filePath(QStringLiteral("kotoba.MON")));
    EXPECT_EQ(findFileAnyCase(dir.filePath(QStringLiteral("none.000")), &listed),
              dir.filePath(QStringLiteral("none.000")));
    // A name of another directory is looked up on disk.
    QFile elsewhere(other.filePath(QStringLiteral("ZUKEI.000")));
    ASSERT_TRUE(elsewhere.open(QIODevice::WriteOnly));
    EXPECT_EQ(findFileAnyCase(other.filePath(QStringLiteral("zukei.000")), &listed),
              other.filePath(QStringLiteral("ZUKEI.000")));
}

// Only regular files are read, and none far larger than any of ours: a FIFO would block the read
// for ever, a huge file would be read whole into memory.
TEST(RecordFile, RefusesWhatIsNotARegularFileOrFarTooLarge) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo.mon"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(openRecords(fifo).error, ErrorNumber::PathFileAccessError);
    EXPECT_EQ(openRecords(dir.path()).error, ErrorNumber::PathFileAccessError);
    EXPECT_FALSE(ReadQuestionSetHeader(fifo).readable);

    QFile huge(dir.filePath(QStringLiteral("huge.mon")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write("1,\"j24\",\"t\"\r\n0,\"\",\"g\"\r\n");
    ASSERT_TRUE(huge.resize(2LL * 1024 * 1024 * 1024)); // sparse: costs no disk
    huge.close();
    EXPECT_EQ(openRecords(huge.fileName()).error, ErrorNumber::OutOfMemory);
    // The home list still reads its header, from the first bytes only.
    EXPECT_TRUE(ReadQuestionSetHeader(huge.fileName()).readable);
}
