#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The overview of a class: every member's record of every set in one directory, read and never
// written (no record is created, no file touched).
namespace core {

constexpr int kTrendGames = 10;    // games the trend follows
constexpr int kReportedMisses = 5; // questions listed as most often missed

struct ReportedMiss {
    int question = 0;
    QString text; // as a game shows it: without its figure suffix, line breaks as blanks
    int misses = 0;
    int answers = 0; // answers in the question's trail, at most ten
};

// One member's record of one set.
struct MemberSetRecord {
    QString setName; // the set's file name
    QString title;
    QString memberCode;
    QString memberName; // as the record was last written
    int questions = 0;
    int games = 0;
    QString lastDate; // of the last game, empty before the first
    // The mean frequency after the last game (what the home screen's graph draws; lower is
    // better), and its change from the game before.
    std::optional<double> lastScore;
    std::optional<double> lastChange;
    std::vector<double> trend; // the mean frequency after each of the last ten games, oldest first
    std::vector<ReportedMiss> mostMissed;
    QString problem; // the first message the record's reading raised; what it read stands
};

struct UnreadableSet {
    QString setName;
    QString problem;
};

struct ClassReport {
    QString directory;
    std::vector<MemberSetRecord> rows; // by set name, then member code
    std::vector<UnreadableSet> unreadableSets;
};

// Members are found by their records: a file beside the set named after it with a member code
// of three digits as extension (EIGO.012 beside EIGO.mon).
ClassReport buildClassReport(const QString& directory);

} // namespace core
