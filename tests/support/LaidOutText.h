#pragma once

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace testing_support {

// The bottom of every row of a shown text box, wrapped rows counted, in viewport pixels (as the
// box places its cursor on the row).
template <typename Box> std::vector<int> rowBottoms(Box* box) {
    QApplication::processEvents();
    std::vector<int> bottoms;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            QTextCursor cursor(box->document());
            cursor.setPosition(block.position() + layout->lineAt(i).textStart());
            bottoms.push_back(box->cursorRect(cursor).bottom());
        }
    }
    return bottoms;
}

// A text fitted as large as it may be: a point larger, and its first rows (as many as it has
// typed lines, at most three) would not show whole, or a typed line of several would wrap. The box
// is left at the larger size.
template <typename Box> void expectLargestThatShowsWhole(Box* box, int typedLines, const std::string& what) {
    const int shownRows = std::min(typedLines, 3);
    const int viewportBottom = box->viewport()->rect().bottom();
    const auto showsWhole = [&](const std::vector<int>& bottoms) {
        if (typedLines == 1)
            return !bottoms.empty() && bottoms.back() <= viewportBottom;
        return int(bottoms.size()) == typedLines && bottoms[std::size_t(shownRows - 1)] <= viewportBottom;
    };
    EXPECT_TRUE(showsWhole(rowBottoms(box))) << what;
    QFont larger = box->font();
    larger.setPointSizeF(QFontInfo(larger).pointSizeF() + 1);
    box->setFont(larger);
    EXPECT_FALSE(showsWhole(rowBottoms(box))) << what << ": a point larger still shows whole";
}

// The text of a shown text box (QPlainTextEdit or QTextEdit) as the box lays it out, against the
// box's viewport: every row inside it and, for a text of several typed lines, each line on a row
// of its own. The text must also fill more than half the height or the width, so that a fit that
// gave up on a tiny size does not pass.
template <typename Box> void expectShowsWhole(Box* box, int typedLines, const std::string& what) {
    QApplication::processEvents();
    ASSERT_TRUE(box->isVisible()) << what;
    const QRect viewport = box->viewport()->rect();
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::Start);
    EXPECT_GE(box->cursorRect(cursor).top(), 0) << what;
    cursor.movePosition(QTextCursor::End);
    const QRect last = box->cursorRect(cursor);
    EXPECT_LE(last.bottom(), viewport.bottom()) << what;
    int rows = 0;
    double widest = 0;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            EXPECT_LE(layout->lineAt(i).naturalTextRect().right(), viewport.width()) << what;
            widest = std::max(widest, layout->lineAt(i).naturalTextRect().right());
        }
        rows += layout->lineCount();
    }
    EXPECT_TRUE(last.bottom() > viewport.height() / 2 || widest > viewport.width() / 2) << what;
    if (typedLines > 1) {
        EXPECT_EQ(rows, typedLines) << what;
    }
}

// The rows a label's text takes wrapped at the label's width, as the help lines lay it out.
inline int wrappedRows(const QLabel* label, const QString& text) {
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int rows = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++rows)
        line.setLineWidth(label->contentsRect().width());
    layout.endLayout();
    return rows;
}

} // namespace testing_support
