#pragma once

#include "core/SharedData.h"

#include <QList>
#include <QString>
#include <array>

namespace screens {

// The answer grid has at most 81 buttons (Command1(1..81)); element 0 is never used.
constexpr int kMaxButtons = 81;
constexpr int kButtonSlots = kMaxButtons + 1;
constexpr int kResultLines = 10; // Kekka(0..9)

// Where the game stands; decides which commands act.
enum class GamePhase {
    Loaded,               // window loaded, nothing prepared
    Prepared,             // 出題準備 done, スタート waits
    Asking,               // a question runs on the timer
    AwaitingConfirmation, // a question timed out, 確認ＧＯ waits
    Ended,                // eight questions done, ＯＫ waits
    Closed,               // ＯＫ pressed; review possible until the next preparation
};

// A game moves the record; a round of the last game's mistakes is practice and moves nothing.
enum class RoundKind { Game, Mistakes };

template <typename T> using ButtonArray = std::array<T, kButtonSlots>;

// The module-level game state of the game window, under the names the game logic uses.
// Per-question arrays are indexed by question number 1..Nmax, per-button arrays by 1..B.
struct GameState {
    core::QuestionArray<qint16> Junban{};    // shuffled order of all questions
    core::QuestionArray<qint32> Seigen{};    // time allowance per order position, in ticks
    qint16 Kiten = 0;                        // block offset: the answers shown are Junban(Kiten+1 .. Kiten+B)
    qint16 Toi = 0;                          // block position of the question being asked
    qint16 Sumi = 0;                         // questions asked in earlier passes over the block
    ButtonArray<qint16> Haichi{};            // which block position each button shows
    qint16 Seikai = 0;                       // the button that shows the right answer
    qint16 Oshita = 0;                       // the button last clicked
    qint16 Zanbyo = 0;                       // remaining ticks of the running question
    qint16 Ayamari = 0;                      // wrong clicks on the current question
    qint16 Kirokuzumi = 0;                   // 1 once the current question is committed
    qint16 Zogen = 0;                        // change of frequency a commit now would give
    qint32 Ruikei = 0;                       // sum of the committed changes of this game
    float Zangokei = 0;                      // sum of the remaining ticks at commit
    qint16 Shuryo = 0;                       // 1 once the game has ended
    qint16 Shutsudai = 8;                    // questions per game
    qint16 Kekkagyo = 0;                     // result line of the current question
    std::array<QString, kResultLines> Kekka; // result lines; 0 is the intro line
    ButtonArray<qint16> Toimon{};            // question asked at each block position; [0] = review placed
    ButtonArray<qint16> FkKaisu{};           // per block position: commit count + 1
    ButtonArray<qint16> FkZan{};             // remaining ticks as last computed
    ButtonArray<qint16> FkZogen{};           // change as last computed
    ButtonArray<qint16> FkHindo{};           // new frequency as last computed
    qint16 Saigen = 0;                       // sum of the start frequencies of the asked questions
    qint16 Saizo = 0;                        // sum of their largest possible increases
    double Mscale = 0;                       // twips per frequency unit of the question meters
    double Rscale = 0;                       // twips per frequency unit of the game meters
    qint16 Mgenten = 0;                      // zero point of the question meters, from the meters' left edge
    QString Zbun;                            // display text of the current question

    GamePhase phase = GamePhase::Loaded;
    bool timerRunning = false;

    RoundKind round = RoundKind::Game;
    QList<qint16> roundQuestions;  // a round of mistakes asks these, in this order
    QList<qint16> missedThisRound; // answered wrong at least once or timed out, each once
    QList<qint16> mistakes;        // what the last finished round missed: the next round of mistakes
};

} // namespace screens
