#pragma once

#include "core/Dialogs.h"
#include "core/SharedData.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace screens {

// The figures a graphic set declares (ZukeiMei 1..GraphNum), kept in step with GraphNum and
// ZukeiList of the set so that whatever is recorded is what the editor shows.
class DeclaredFigures {
public:
    explicit DeclaredFigures(core::QuestionSet& set) : m_set(set) {}

    // ZukeiMei from ZukeiList (the window does it at every resize).
    void split();

    int count() const { return m_set.GraphNum; }
    // Name of figure k (1..count) without ".bmp"; empty outside.
    QString name(int k) const;
    // The file of figure k in the set's directory.
    QString fileName(int k) const { return name(k) + QStringLiteral(".bmp"); }

    // 図形呼び込み, a double click on a listed file: the number of the figure with that name,
    // declared now when it was not. None when the list is full or the name does not fit its slot
    // (the message has been given).
    std::optional<int> declare(const QString& listedFile, core::Dialogs& dialogs);

    // 削除 on figure zno (1..count): the names after it move down one place and every question
    // on a later figure follows its figure; questions on figure zno move to the figure before it,
    // except on figure 1. Returns the figure number to show.
    int cancel(int zno);

    // Command10: the figure after zno, back to 1 after the last.
    int next(int zno) const;

private:
    void pack();

    core::QuestionSet& m_set;
    QStringList m_names;
};

} // namespace screens
