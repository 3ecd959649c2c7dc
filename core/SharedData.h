#pragma once

#include "FieldValue.h"
#include "FileStamp.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace core {

// Per-question arrays keep the bounds of the old program: questions are 1..Nmax (at most 300),
// index 0 is a work slot and Nmax + 1 the editors' scratch slot.
constexpr int kMaxQuestions = 300;
constexpr int kQuestionSlots = 303;
constexpr int kHistorySlots = 31; // entry 0 is the game just played, 1..30 the last 30 games
constexpr int kAreaSlots = 33;    // answer areas 0..32 of one question

template <typename T> using QuestionArray = std::array<T, kQuestionSlots>;
template <typename T> using HistoryArray = std::array<T, kHistorySlots>;

inline const QString kGenericMemberCode = QStringLiteral("000");
inline const QString kGenericMemberName = QStringLiteral("誰でもＯＫ汎用");
inline const QString kEmptyHistoryDate = QStringLiteral("--/--/--.++:++");

// The loaded question set.
struct QuestionSet {
    QString MonFile;
    qint16 Nmax = 0;
    QString Zokusei;
    FieldValue Taitoru;
    qint16 GraphNum = 0;
    QString ZukeiList;
    FieldValue Janru;
    QuestionArray<qint16> Mochibyo{};
    QuestionArray<QString> Kaito;
    QuestionArray<QString> Mondai;

    // Derived at every load.
    QString Shu;
    QString ShuPat;
    // The kind letter as the file gives it. Zokusei holds the normalised code after the load, so
    // only this still tells a "v" set from a "j" set, and ShuPat is derived from it.
    QString KindLetter;
    qint16 Tate = 0;
    qint16 Yoko = 0;
    QString KojinFile;
    bool loadedOnce = false; // the loader has run at least once this program run

    // Pieces of the question text last split off its figure suffix.
    QString Zbun;
    QString Zfile;
    QString Zpcd;

    // Answer areas of the answer string last parsed.
    std::array<qint32, kAreaSlots> AreaX1{};
    std::array<qint32, kAreaSlots> AreaY1{};
    std::array<qint32, kAreaSlots> AreaX2{};
    std::array<qint32, kAreaSlots> AreaY2{};
    qint16 AreaMax = -1;
};

// The current member.
struct Member {
    QString MemberCode = kGenericMemberCode;
    QString MemberName = kGenericMemberName;
};

// The member's record for the loaded set.
struct PersonalRecord {
    QuestionArray<qint16> Hhindo{};
    QuestionArray<qint16> Hsettei{};
    QuestionArray<qint16> Hkaisu{};
    QuestionArray<qint16> Hbyo{};
    QuestionArray<QString> Hrireki;

    HistoryArray<qint32> Hgohin{};
    HistoryArray<QString> RirekiBi;
    HistoryArray<qint16> RirekiByo{};
    HistoryArray<QString> RirekiHou;
    qint16 Kaisu = 0;
    QString StoredMemberName; // the member name the file was last written with (the report shows it)

    qint16 Senryaku = 0;
    qint16 Shutsudai = 8;
    QString Junjo;
    qint16 OtasukeShu = 0;
    QString FontMei;
    qint16 SeigyoA = 0;
    qint16 SeigyoB = 0;
    qint16 Hyojibyo = 0;
    std::array<qint16, 4> MadoA{}; // text game window: left, top, width, height
    std::array<qint16, 4> MadoB{}; // graphic game window: left, top, width, height
    std::array<qint16, 4> MadoC{}; // question-figure window: left, top, width, height

    // Outcome of the last load (see LoadQuestionSet).
    qint16 KojinStat = 0;
    qint16 KojinNew = 0;
};

// Pass-code state of the member window.
struct PassCodeState {
    QString PassCode;   // stored form of the code typed
    QString PassStored; // stored form found in men_id
    QString PassMsg;
    qint16 PassOk = 0; // -1 accepted, 0 not accepted
};

// Machine-wide settings (norel.ini) and the program directory.
struct Settings {
    QString AppDir;                              // with a trailing separator
    std::array<std::array<qint16, 4>, 3> Ichi{}; // rows: home, text editor, graphic editor
    std::array<QString, 4> IniFont;
    QString LastMember;
};

// The strategy in force and its working data.
struct StrategyData {
    std::array<QString, 6> SenryakuMei;
    QuestionArray<qint16> Hjun{};
    qint16 Ken3 = 0, Ken7 = 0, Ken15 = 0, Ken45 = 0, Ken99 = 0, Ken100 = 0;
    qint16 Goukei = 0;
    std::array<qint16, 3> SetteiSu{};
    std::array<qint32, 3> SetteiHeikin{};
};

// The ranking table of the set: rows 1..30, row 0 the work row of an insertion, row 31 the row
// pushed out by an insertion.
struct BestData {
    std::array<QString, 32> BestName;
    std::array<qint32, 32> BestScore{};
    std::array<QString, 32> BestDate;
    FieldValue Kijun;
    double ClassVal = 0;
    float ChainStep = 0;
    float ChainSum = 0;
    std::array<QString, 3> ConfirmPrefix; // mode or genre, rows text, columns text
};

// All data the windows share. main() owns one; each test makes its own.
struct SharedData {
    QuestionSet set;
    // The set file as the last load read it: ファイル記録 asks before writing over another
    // computer's change, and the game reads a set changed since again.
    FileStamp setAsLoaded;
    Member member;
    PersonalRecord record;
    // The record as this program last read or wrote its file: a save writes what the record has
    // become since then over what the file holds at that moment (see RecordChange).
    struct StoredRecord {
        QString file;
        PersonalRecord record;
    } recordAsStored;
    // A save of the record found the file locked by another computer for the whole wait: the
    // set and member the record belongs to. The change is still in the record and goes with the
    // next save.
    struct PendingRecord {
        QString monFile;
        Member member;
    };
    std::optional<PendingRecord> recordChangePending;
    // A pending change whose file was still locked when a load put another record in its place:
    // the record as it was then, with what it was read as, so that the change still reaches its
    // file at a later save or load.
    struct KeptRecordChange {
        QuestionSet set;
        FileStamp setAsLoaded;
        Member member;
        PersonalRecord record;
        StoredRecord recordAsStored;
    };
    std::vector<KeptRecordChange> recordChangesKept;
    PassCodeState pass;
    Settings settings;
    // The settings as this program last read or wrote norel.ini: a save changes in the file only
    // the values that differ from these, so each computer keeps the others' values.
    Settings settingsAsStored;
    StrategyData strategy;
    BestData best;

    QString Memori;     // the 60-character elapsed-time ruler of the game screens
    QString ChosenFont; // last font picked in the font window
    bool unsavedFileWork = false;
    // Said once a run: the shared folder keeps no locks.
    bool lockingUnavailableSaid = false;
};

} // namespace core
