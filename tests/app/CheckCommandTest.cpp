/*
 * Calls app::runCheck directly with an argument list and a string as its output, then compares the
 * exit status and the text with what the fixtures should give. A test fills a temporary directory
 * with sets and personal files, runs the command on files or on the directory, and reads the
 * result either as one JSON object per line or as plain text with "message:" lines. The status is
 * 0 when no set raised a message, 1 when one did and 2 for a wrong call. Results are picked by
 * index, so the order in which the sets are printed is part of what is tested.
 */
#include "app/CheckCommand.h"
#include "core/FileFixtures.h"
#include "support/QStringPrinter.h"
#include "support/ShiftJisNames.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace testing_files;

namespace {

// The status starts at -1, which no test expects, so a run that set nothing could not pass for a
// good one.
struct CheckRun {
    int status = -1;
    QString output;
};

// The stream writes through a pointer into r.output, so r has to be declared before it and outlive
// it.
CheckRun check(const QStringList& args) {
    CheckRun r;
    QTextStream out(&r.output);
    r.status = app::runCheck(args, out);
    return r;
}

// Expects one complete JSON object on each line and skips the empty piece after the last newline.
// A line that does not parse gives an empty object instead of an error: the count still includes
// it, and the checks on its values fail.
std::vector<QJsonObject> jsonLines(const QString& output) {
    std::vector<QJsonObject> objects;
    for (const QString& line : output.split('\n', Qt::SkipEmptyParts))
        objects.push_back(QJsonDocument::fromJson(line.toUtf8()).object());
    return objects;
}

// Every file of a directory with its bytes, to prove a run wrote nothing.
QMap<QString, QByteArray> snapshot(const QString& dir) {
    // The map is sorted by path, so two snapshots compare equal whatever order the directory lists
    // its files in. A file added, removed or changed makes them differ.
    QMap<QString, QByteArray> files;
    QDirIterator it(dir, QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, readBytes(path));
    }
    return files;
}

} // namespace

TEST(CheckCommand, UsageErrors) {
    // In turn: nothing at all, an option without a set, --member without its code, a code of two
    // digits where the accepted form has three ("012"), and an unknown option.
    for (const QStringList& args :
         {QStringList{}, QStringList{"--json"}, QStringList{"--member"},
          QStringList{"--member", "12", "a.mon"}, QStringList{"--verbose", "a.mon"}}) {
        const CheckRun r = check(args);
        EXPECT_EQ(r.status, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.output.startsWith("usage: norrel check")) << r.output.toStdString();
    }
}

TEST(CheckCommand, DirectoryOfSetsAsJsonWithoutWriting) {
    QTemporaryDir dir;
    // Five files make three sets: a .000 file is the personal file of the .mon file of the same
    // name and is not listed by itself.
    copyFixtures(dir,
                 {"sets/kotoba.mon", "sets/kotoba.000", "sets/OLD.MON", "sets/OLD.000", "sets/zukei.mon"});
    // Has to be taken after the fixtures are copied and before the run, or the comparison below
    // would prove nothing.
    const auto before = snapshot(dir.path());
    const CheckRun r = check({"--json", dir.path()});
    EXPECT_EQ(r.status, 0) << r.output.toStdString();
    EXPECT_EQ(snapshot(dir.path()), before);

    const auto sets = jsonLines(r.output);
    ASSERT_EQ(sets.size(), 3u);
    // By name in any letter case, as the home list shows them.
    EXPECT_EQ(sets[0]["file"].toString(), dir.filePath("kotoba.mon"));
    // A plain comparison of character codes would put this set first, because O (0x4F) comes
    // before k (0x6B).
    EXPECT_EQ(sets[1]["file"].toString(), dir.filePath("OLD.MON"));
    EXPECT_EQ(sets[2]["file"].toString(), dir.filePath("zukei.mon"));

    const QJsonObject old = sets[1];
    // QJsonValue compares the type as well as the value, so the string "1999" would fail here.
    EXPECT_EQ(old["Taitoru"], QJsonValue(1999)); // an unquoted title stays a number
    EXPECT_EQ(old["Janru"], QJsonValue("一般"));
    EXPECT_EQ(old["Zokusei"], QJsonValue("j24"));

    const QJsonObject kotoba = sets[0];
    EXPECT_TRUE(kotoba["messages"].toArray().isEmpty());
    EXPECT_EQ(kotoba["Nmax"], QJsonValue(3));
    EXPECT_EQ(kotoba["Taitoru"], QJsonValue("ことわざ"));
    EXPECT_EQ(kotoba["ShuPat"], QJsonValue("j??"));
    EXPECT_EQ(kotoba["Tate"], QJsonValue(4));
    EXPECT_EQ(kotoba["Yoko"], QJsonValue(2));
    const QJsonArray questions = kotoba["questions"].toArray();
    ASSERT_EQ(questions.size(), 3);
    // The JSON array counts from 0, so index 2 is the third and last of the Nmax = 3 questions.
    EXPECT_EQ(questions[2].toObject()["Kaito"], QJsonValue("いぬも歩けば"));
    EXPECT_EQ(questions[1].toObject()["Mochibyo"], QJsonValue(25));
    const QJsonObject record = kotoba["record"].toObject();
    EXPECT_EQ(record["Kaisu"], QJsonValue(2));
    EXPECT_EQ(record["Senryaku"], QJsonValue(2));
    EXPECT_EQ(record["FontMei"], QJsonValue("ＭＳ 明朝"));
    EXPECT_EQ(record["SeigyoA"], QJsonValue(3));
    EXPECT_EQ(record["MadoB"].toArray()[0], QJsonValue(-120));
    EXPECT_EQ(record["Hgohin"].toArray().size(), 31);
    EXPECT_EQ(record["Hgohin"].toArray()[0], QJsonValue(250));
    EXPECT_EQ(record["RirekiHou"].toArray()[2], QJsonValue("弱点"));
    EXPECT_EQ(record["questions"].toArray()[0].toObject()["Hrireki"], QJsonValue("08030"));

    // No personal file for zukei: the creation question is declined, which is no message.
    const QJsonObject zukei = sets[2];
    EXPECT_TRUE(zukei["messages"].toArray().isEmpty());
    // The key has to be there with an explicit null: a missing key reads as undefined, for which
    // isNull() is false.
    EXPECT_TRUE(zukei["record"].isNull());
    EXPECT_EQ(zukei["ShuPat"], QJsonValue("h??"));
    EXPECT_EQ(zukei["GraphNum"], QJsonValue(1));
    // The name keeps its padding: five letters and three spaces, eight characters for the one
    // figure.
    EXPECT_EQ(zukei["ZukeiList"], QJsonValue("chizu   "));
}

TEST(CheckCommand, DamagedSetsGiveTheirMessagesAndStatusOne) {
    QTemporaryDir dir;
    const QString cut = copyFixtures(dir, {"broken/cut-record.mon", "broken/cut-record.000"});
    const QString kotoba = copyFixtures(dir, {"sets/kotoba.mon"});
    // Files named one by one keep the order of the arguments. By name cut-record.mon would come
    // before kotoba.mon, yet kotoba is expected at index 0.
    const CheckRun json = check({"--json", kotoba, cut});
    EXPECT_EQ(json.status, 1);
    const auto sets = jsonLines(json.output);
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_TRUE(sets[0]["messages"].toArray().isEmpty());
    const QJsonArray messages = sets[1]["messages"].toArray();
    ASSERT_EQ(messages.size(), 1); // a damaged file says its first error only
    EXPECT_EQ(messages[0].toString(), damagedSetMessage(62));
    // A personal file that breaks off still gives a record, unlike one that does not exist, which
    // gives null.
    EXPECT_FALSE(sets[1]["record"].isNull());

    // The same set without --json: a heading line with the path, and the message exactly once.
    const CheckRun text = check({cut});
    EXPECT_EQ(text.status, 1);
    EXPECT_TRUE(text.output.contains("== " + cut)) << text.output.toStdString();
    EXPECT_EQ(text.output.count("message: " + damagedSetMessage(62)), 1) << text.output.toStdString();

    // A set that is not there counts as a set with a message, status 1, and not as a wrong call,
    // status 2.
    const CheckRun missing = check({dir.filePath("nothere.mon")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.output.contains("message: エラー 53")) << missing.output.toStdString();
}

TEST(CheckCommand, SetsWithShiftJisNamesAreCheckedWithTheirRecords) {
    QTemporaryDir dir;
    copyFixtures(dir, {"sets/kotoba.mon", "sets/kotoba.000"});
    // Both files must get the same new stem, because the personal file is found through the name
    // of its set. Nmax below comes from the .mon file and Kaisu from the .000 file, so together
    // they show that both were opened under the new names.
    testing_support::renameToBytes(dir.path(), "kotoba.mon", testing_support::kShiftJisStem + ".mon");
    testing_support::renameToBytes(dir.path(), "kotoba.000", testing_support::kShiftJisStem + ".000");
    const CheckRun r = check({"--json", dir.path()});
    EXPECT_EQ(r.status, 0) << r.output.toStdString();
    const auto sets = jsonLines(r.output);
    ASSERT_EQ(sets.size(), 1u) << r.output.toStdString();
    EXPECT_EQ(sets[0]["file"].toString(), dir.filePath(testing_support::kShiftJisStemText + ".mon"));
    EXPECT_EQ(sets[0]["Nmax"], QJsonValue(3));
    EXPECT_EQ(sets[0]["record"].toObject()["Kaisu"], QJsonValue(2));
}

TEST(CheckCommand, MemberCodeChoosesThePersonalFile) {
    QTemporaryDir dir;
    const QString mon = copyFixtures(dir, {"sets/kotoba.mon"});
    // The member code is the extension of the personal file. The stem is in capitals while the set
    // is kotoba.mon, so the match has to ignore letter case, both for a set named directly and for
    // one found in a directory.
    QFile::copy(fixturePath("sets/kotoba.000"), dir.filePath("KOTOBA.012"));
    for (const QString& path : {mon, dir.path()}) { // a directory's personal files come from its listing
        const auto member = jsonLines(check({"--json", "--member", "012", path}).output);
        ASSERT_EQ(member.size(), 1u) << path.toStdString();
        EXPECT_EQ(member[0]["record"].toObject()["Kaisu"], QJsonValue(2)) << path.toStdString();
    }
    // Without --member the extension looked for is .000. Only KOTOBA.012 exists here, so the
    // record is null.
    const auto generic = jsonLines(check({"--json", mon}).output);
    ASSERT_EQ(generic.size(), 1u);
    EXPECT_TRUE(generic[0]["record"].isNull());
}

// The status says whether any set of the run raised a message, wherever that set stands.
TEST(CheckCommand, ExitStatusOverDirectoriesOfSets) {
    struct Case {
        const char* name;
        QStringList fixtures; // copied under the given names, in this order of names
        int status;
    };
    const std::vector<Case> cases = {
        {"damaged set first", {"broken/empty.mon:a.mon", "sets/kotoba.mon:b.mon"}, 1},
        {"damaged set last", {"sets/kotoba.mon:a.mon", "broken/empty.mon:z.mon"}, 1},
        {"quote in a field", {"sets/kotoba.mon:a.mon", "broken/quote-in-field.mon:q.mon"}, 1},
        {"all clean", {"sets/kotoba.mon:a.mon", "sets/kotoba.mon:b.mon"}, 0},
    };
    for (const Case& c : cases) {
        // Each case gets a directory of its own, so a damaged set of one case cannot change the
        // status of the next.
        QTemporaryDir dir;
        // Each entry is "fixture:new name". For "broken/empty.mon:z.mon", section 0 gives the
        // source broken/empty.mon and the rest gives z.mon, and that new name decides where the
        // set stands in the run.
        for (const QString& f : c.fixtures)
            ASSERT_TRUE(QFile::copy(fixturePath(f.section(':', 0, 0)), dir.filePath(f.section(':', 1))));
        const CheckRun run = check({dir.path()});
        EXPECT_EQ(run.status, c.status) << c.name << "\n" << run.output.toStdString();
    }
}

// A FIFO among the sets is refused at once, never waited on; a double quote in a field is noted.
TEST(CheckCommand, FifoIsRefusedAndAQuoteIsNoted) {
    QTemporaryDir dir;
    // Nothing ever opens this FIFO for writing, so a plain blocking open for reading would wait
    // for ever. If the refusal were lost, the test would hang rather than fail.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("fifo.mon")).constData(), 0600), 0);
    const QString quote = copyFixtures(dir, {"broken/quote-in-field.mon"});
    const CheckRun run = check({dir.filePath("fifo.mon"), quote});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.output.contains("message: " + damagedSetMessage(75))) << run.output.toStdString();
    // The note about the quote is a message like the others and gives status 1 even without the
    // FIFO, as the case "quote in a field" above shows.
    EXPECT_TRUE(
        run.output.contains("message: Mondai(1) holds a double quote, which a save writes as an apostrophe"))
        << run.output.toStdString();
}
