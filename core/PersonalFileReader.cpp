#include "PersonalFileReader.h"

#include "Arithmetic.h"
#include "FileAccess.h"
#include "PersonalFile.h"
#include "PersonalFileLayout.h"
#include "ReadStatement.h"
#include "RecordFile.h"
#include "RecordWriter.h"

#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace core {
namespace {

using personal_layout::kPieceLength;

constexpr int kHighestStrategy = 5;
constexpr int kHighestSetting = 2;

// A value computed from a text as a 16-bit integer; a value the type cannot hold overflows (6).
std::optional<qint16> toInt16(double value) {
    const double n = nearest(value);
    if (n < std::numeric_limits<qint16>::min() || n > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(n);
}

// Placement numbers from consecutive 10-character pieces of a text; all or none are taken.
ErrorNumber placementsFromPieces(const QString& text, std::span<qint16> target) {
    std::array<qint16, 4> values{};
    for (std::size_t k = 0; k < target.size(); ++k) {
        const auto v = toInt16(textValue(midHalfWidth(text, int(k) * kPieceLength + 1, kPieceLength)));
        if (!v)
            return ErrorNumber::Overflow;
        values[k] = *v;
    }
    std::copy_n(values.begin(), target.size(), target.begin());
    return ErrorNumber::None;
}

class PersonalFileRead {
public:
    PersonalFileRead(SharedData& d, LoadTrap& trap, RecordReader* file)
        : m_d(d), m_r(d.record), m_trap(trap), m_file(file) {}

    void run() {
        if (!m_trap.goOn(line1()) || !m_trap.goOn(line2()) || !m_trap.goOn(line3()) ||
            !m_trap.goOn(line4()) || !m_trap.goOn(line5()) || !m_trap.goOn(line6()))
            return;
        if (!readRecords(kHistorySlots - 1, [this](int i) { return history(i); }))
            return;
        readRecords(m_d.set.Nmax, [this](int i) { return questionRecord(i); });
    }

private:
    // Records 1..count, each read by readOne, until the file ends; false when the trap ends the load.
    template <typename ReadOne> bool readRecords(int count, ReadOne readOne) {
        for (int i = 1; i <= count; ++i) {
            const EndTest end = testEnd(m_file);
            if (!m_trap.goOn(end.error))
                return false;
            if (end.atEnd)
                return true;
            if (!m_trap.goOn(readOne(i)))
                return false;
        }
        return true;
    }

    ReadStatement read() { return ReadStatement(m_file); }

    // The stored count, path, columns and rows are not used: a file written for another path or
    // count is accepted, and Zokusei stays the code just derived from the set itself.
    ErrorNumber line1() {
        return read().skipInt16().skipText().int16(m_r.Shutsudai).skipInt16().skipInt16().skipText().error();
    }

    ErrorNumber line2() {
        return read().text(m_r.StoredMemberName).int16(m_r.Kaisu).int32(m_r.Hgohin[0]).skipText().error();
    }

    ErrorNumber line3() { return read().text(m_r.Junjo).int16(m_r.OtasukeShu).skipText().error(); }

    ErrorNumber line4() {
        QString first, second;
        if (const ErrorNumber e = read().text(first).int16(m_r.Shutsudai).text(second).error();
            e != ErrorNumber::None)
            return e;
        if (const ErrorNumber e = placementsFromPieces(first, std::span(m_r.MadoA).first(2));
            e != ErrorNumber::None)
            return e;
        return placementsFromPieces(second, std::span(m_r.MadoA).last(2));
    }

    ErrorNumber line5() {
        QString seconds;
        qint16 packed = 0;
        if (const ErrorNumber e = read().text(m_r.FontMei).int16(packed).text(seconds).error();
            e != ErrorNumber::None)
            return e;
        const auto shown = toInt16(textValue(seconds));
        if (!shown)
            return ErrorNumber::Overflow;
        m_r.SeigyoA = qint16(Int(packed / 10.0));
        m_r.SeigyoB = qint16(packed - 10 * m_r.SeigyoA);
        m_r.Hyojibyo = *shown;
        return ErrorNumber::None;
    }

    ErrorNumber line6() {
        qint16 strategy = 0;
        QString placementB, placementC;
        const ErrorNumber e = read()
                                  .int16(strategy)
                                  .skipText()
                                  .skipText()
                                  .skipText()
                                  .text(placementB)
                                  .text(placementC)
                                  .skipText()
                                  .error();
        if (e != ErrorNumber::None)
            return e;
        // The strategy names the entry of the strategy table; a number past it is damage.
        if (strategy < 0 || strategy > kHighestStrategy)
            return ErrorNumber::SubscriptOutOfRange;
        m_r.Senryaku = strategy;
        if (placementB != personal_layout::kEarlierPlacementB) {
            if (const ErrorNumber pe = placementsFromPieces(placementB, m_r.MadoB); pe != ErrorNumber::None)
                return pe;
        }
        if (placementC != personal_layout::kEarlierPlacementC) {
            if (const ErrorNumber pe = placementsFromPieces(placementC, m_r.MadoC); pe != ErrorNumber::None)
                return pe;
        }
        return ErrorNumber::None;
    }

    ErrorNumber history(int i) {
        return read()
            .int32(m_r.Hgohin[i])
            .text(m_r.RirekiBi[i])
            .int16(m_r.RirekiByo[i])
            .text(m_r.RirekiHou[i])
            .skipText()
            .error();
    }

    // The record is read into the work slot 0 and goes to the question whose text is its key:
    // its own position when the text still matches there, else the first question with that text.
    ErrorNumber questionRecord(int i) {
        QString key;
        const ErrorNumber e = read()
                                  .int16(m_r.Hhindo[0])
                                  .int16(m_r.Hsettei[0])
                                  .int16(m_r.Hkaisu[0])
                                  .int16(m_r.Hbyo[0])
                                  .text(m_r.Hrireki[0])
                                  .text(key)
                                  .skipText()
                                  .skipText()
                                  .error();
        if (e != ErrorNumber::None)
            return e;
        // The setting counts index a table of three settings; any other value is damage.
        if (m_r.Hsettei[0] < 0 || m_r.Hsettei[0] > kHighestSetting)
            return ErrorNumber::SubscriptOutOfRange;
        const int target = questionWithText(i, key);
        if (target > 0) {
            m_r.Hhindo[target] = m_r.Hhindo[0];
            m_r.Hsettei[target] = m_r.Hsettei[0];
            m_r.Hkaisu[target] = m_r.Hkaisu[0];
            m_r.Hbyo[target] = m_r.Hbyo[0];
            m_r.Hrireki[target] = m_r.Hrireki[0];
        }
        return ErrorNumber::None;
    }

    // Question i when its text is the key, else the first question with that text, else 0; texts
    // compared as a save writes them (recordKey).
    int questionWithText(int i, const QString& text) {
        const QuestionSet& set = m_d.set;
        if (m_keys.empty()) {
            m_keys.resize(std::size_t(std::max<int>(set.Nmax, 0)) + 1);
            for (int j = 1; j <= set.Nmax; ++j)
                m_keys[std::size_t(j)] = recordKey(set.Mondai[j]);
        }
        const QString key = recordKey(text);
        if (i < int(m_keys.size()) && m_keys[std::size_t(i)] == key)
            return i;
        for (int j = 1; j < int(m_keys.size()); ++j)
            if (m_keys[std::size_t(j)] == key)
                return j;
        return 0;
    }

    SharedData& m_d;
    PersonalRecord& m_r;
    LoadTrap& m_trap;
    RecordReader* m_file;
    std::vector<QString> m_keys; // the questions' keys, made at the first record
};

} // namespace

void readPersonalFile(SharedData& d, LoadTrap& trap, const DirectoryNames* listed) {
    d.set.KojinFile = personalFileName(d.set.MonFile, d.member.MemberCode);
    // A link is not read: the record would be saved to where it points, which a save refuses.
    if (isSymbolicLink(d.set.KojinFile, listed)) {
        trap.goOn(ErrorNumber::PathFileAccessError);
        return;
    }
    OpenedRecords opened = openRecords(d.set.KojinFile, listed);
    // After a failed open the next read fails with 52 and ends the load, as in the old program.
    if (!trap.goOn(opened.error))
        return;
    PersonalFileRead(d, trap, opened.reader ? &*opened.reader : nullptr).run();
}

std::optional<PersonalRecord> readPersonalRecordNow(const SharedData& d) {
    const FileBytes file = readRegularFile(findFileAnyCase(d.set.KojinFile));
    if (file.error != ErrorNumber::None)
        return std::nullopt;
    SharedData now;
    now.set = d.set;
    now.member = d.member;
    InitPersonalData(now);
    // The trap clears KojinStat at the first error of the file.
    now.record.KojinStat = 1;
    RecordingDialogs quiet;
    LoadTrap trap(now, quiet);
    trap.nowReading(LoadTrap::Reading::PersonalFile);
    RecordReader reader = RecordReader::fromBytes(file.bytes);
    PersonalFileRead(now, trap, &reader).run();
    if (now.record.KojinStat == 0)
        return std::nullopt;
    return now.record;
}

} // namespace core
