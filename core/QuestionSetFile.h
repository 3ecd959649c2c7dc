#pragma once

#include "Dialogs.h"
#include "SharedData.h"
#include "WriteResult.h"

#include <functional>

namespace core {

class DirectoryNames;

// Reads d.set.MonFile and then the member's personal file for it (see PersonalFile.h), under
// one error trap. Sets d.record.KojinStat and KojinNew; may ask whether to create the file.
// Files of a listed directory are looked up in the listing (see findFileAnyCase).
void LoadQuestionSet(SharedData& d, Dialogs& dialogs, const DirectoryNames* listed = nullptr);

// The two halves of that load, for a reader of many members' records of a set it reads once:
// the set file (false when it cannot be read), and the record defaults of the set with the
// personal file of d.member.MemberCode over them.
bool ReadQuestionSetFile(SharedData& d, Dialogs& dialogs, const DirectoryNames* listed = nullptr);
void LoadPersonalFile(SharedData& d, Dialogs& dialogs, const DirectoryNames* listed = nullptr);

// Writes d.set.MonFile whole in the question-set layout.
WriteResult SaveQuestionSet(const SharedData& d);

// Kind family and pattern from the first letter of Zokusei.
void SetKindFromCode(QuestionSet& set);

// Rows and columns of the answer grid from the longest answer; rewrites Zokusei.
void DeriveMatrix(QuestionSet& set);

// The matrix code of a set: its kind letter, then the last digit of the rows and of the columns
// ("j42" for four rows of two).
QString MatrixCode(QChar kind, qint16 rows, qint16 columns);

// Splits a question text into Zbun, Zfile, Zpcd. With showFigure = -1 it asks showFigureWindow
// to show the figure (hideFigureWindow is asked when the text has no figure).
struct FigureWindowHooks {
    std::function<void(const QString& figureFile)> show;
    std::function<void()> hide;
};
void SplitFigureSuffix(QuestionSet& set, const QString& s, qint16 showFigure,
                       const FigureWindowHooks& hooks = {});

// Mondai(n) from a text and the current Zfile, Zpcd.
void JoinFigureSuffix(QuestionSet& set, const QString& s, int n);

// Fills AreaX1..AreaY2 and AreaMax from an answer-area string.
void ParseAreaString(QuestionSet& set, const QString& s);

// The two header lines of a set, for the home screen's list. Empty fields when unreadable.
struct QuestionSetHeader {
    qint16 Nmax = 0;
    QString Taitoru;
    QString Janru;
    bool readable = false;
    QString Zokusei; // the matrix code as the file has it (the load derives another)
};
QuestionSetHeader ReadQuestionSetHeader(const QString& path);

} // namespace core
