#pragma once

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <string>

namespace testing_support {

// The text of a shown text box (QPlainTextEdit or QTextEdit) as the box lays it out, against the
// box's viewport: every row inside it and, for a text of several typed lines, each line on a row
// of its own. The text must also fill more than half the height, so that a fit that gave up on a
// tiny size does not pass.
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
    EXPECT_GT(last.bottom(), viewport.height() / 2) << what;
    int rows = 0;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i)
            EXPECT_LE(layout->lineAt(i).naturalTextRect().right(), viewport.width()) << what;
        rows += layout->lineCount();
    }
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
