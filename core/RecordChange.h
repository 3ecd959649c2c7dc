#pragma once

#include "SharedData.h"

#include <optional>
#include <vector>

namespace core {

// What this program changed in a member's record since it last read or wrote the file: the games
// it played, and per question the answers it committed; for a setting, only that it was set. A
// save applies the change to the record as the file holds it at that moment, so games played at
// the same time on other computers keep their part.
class RecordChange {
public:
    // The change from the record as read (or last written) to the record now.
    static RecordChange between(const PersonalRecord& before, const PersonalRecord& after,
                                const QuestionSet& set);

    bool isEmpty() const;

    // Applies the change to a record of the same set: the games go in front of its history, each
    // question's answers are added to its count, mean time and trail, its frequency moves by the
    // same amount, and a setting changed here replaces the one there.
    void applyTo(PersonalRecord& r, const QuestionSet& set) const;

    struct Game {
        qint32 total = 0; // the sum of the frequencies at the game's end
        QString date;
        qint16 meanTicks = 0;
        QString strategy;
    };
    struct Question {
        QString key; // the question text, by which the record's line is found
        int position = 0;
        qint16 frequencyChange = 0;
        std::optional<qint16> setting;
        qint16 answers = 0;         // answers committed
        qint64 hundredthsTicks = 0; // their remaining ticks, in hundredths
        QString trailAdded;         // what they added to the trail
        // Count, mean time and trail set without an answer (an edited record) replace the file's.
        std::optional<qint16> countSet, meanSet;
        std::optional<QString> trailSet;
    };

    const std::vector<Game>& games() const { return games_; }
    const std::vector<Question>& questions() const { return questions_; }

private:
    void applySettings(PersonalRecord& r) const;
    void applyGames(PersonalRecord& r, const QuestionSet& set) const;

    std::vector<Game> games_; // newest first
    qint16 gamesCounted_ = 0; // the change of Kaisu, which may count games past the history's length
    std::vector<Question> questions_;
    qint32 totalChange_ = 0;
    qint32 totalAfter_ = 0;   // Hgohin(0) after the change
    qint32 frequencySum_ = 0; // the frequencies after the change, added up

    std::optional<qint16> Senryaku, Shutsudai, OtasukeShu, SeigyoA, SeigyoB, Hyojibyo;
    std::optional<QString> Junjo, FontMei;
    std::optional<std::array<qint16, 4>> MadoA, MadoB, MadoC;
};

} // namespace core
