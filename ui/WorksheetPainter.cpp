#include "ui/WorksheetPainter.h"

#include "core/MaskKinds.h"
#include "core/RecordFile.h"
#include "ui/FigureReading.h"
#include "ui/Fonts.h"
#include "ui/VbColor.h"
#include "ui/WindowLook.h"

#include <QDir>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

namespace ui {

namespace {

constexpr double kTitlePoints = 16;
constexpr double kTextPoints = 11;
constexpr double kSmallPoints = 9;
constexpr double kMarginMillimetres = 15;

// Lays out the pages one block after another: a block that does not fit on what is left of a
// page goes to the next one, under the page's heading.
class PageWriter {
public:
    PageWriter(QPagedPaintDevice& device, QPainter& painter, QString heading)
        : device_(device), painter_(painter), heading_(std::move(heading)) {
        const double dotsPerPoint = device.logicalDpiY() / 72.0;
        margin_ = int(kMarginMillimetres / 25.4 * 72 * dotsPerPoint);
        area_ = QRect(margin_, margin_, device.width() - 2 * margin_, device.height() - 2 * margin_);
        startPage();
    }

    QRect area() const { return area_; }
    int top() const { return y_; }
    int roomLeft() const { return area_.bottom() - y_; }

    // Makes room for a block of the height, on a new page where this one has too little left.
    bool reserve(int height) {
        if (height <= roomLeft() || y_ == bodyTop_)
            return true;
        return newPage();
    }
    void advance(int height) { y_ += height; }

    bool newPage(const QString& heading = {}) {
        if (!heading.isEmpty())
            heading_ = heading;
        if (!device_.newPage())
            return false;
        ++page_;
        startPage();
        return true;
    }

    QFont font(double points, bool bold = false) const { return oldFont(look::kWindowFont, points, bold); }

private:
    void startPage() {
        painter_.setFont(font(kSmallPoints));
        painter_.setPen(Qt::black);
        const QRect footer(area_.left(), area_.bottom() + margin_ / 4, area_.width(), margin_ / 2);
        painter_.drawText(footer, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("- %1 -").arg(page_));
        painter_.setFont(font(kTitlePoints, true));
        const QRect title = painter_.boundingRect(area_, Qt::TextWordWrap, heading_);
        painter_.drawText(area_, Qt::TextWordWrap, heading_);
        y_ = area_.top() + title.height() + painter_.fontMetrics().height() / 3;
        painter_.drawLine(area_.left(), y_, area_.right(), y_);
        y_ += painter_.fontMetrics().height() / 2;
        bodyTop_ = y_;
    }

    QPagedPaintDevice& device_;
    QPainter& painter_;
    QString heading_;
    int margin_ = 0;
    QRect area_;
    int y_ = 0;
    int bodyTop_ = 0;
    int page_ = 1;
};

QString headingOf(const core::Worksheet& sheet) {
    return sheet.genre.isEmpty() ? sheet.title : sheet.title + QStringLiteral("　（") + sheet.genre + u'）';
}

// One numbered row: the number, the text beside it and, where answerWidth is not zero, a box to
// write the answer in.
bool writeRow(PageWriter& pages, QPainter& painter, int number, const QString& text, int answerWidth) {
    const QRect area = pages.area();
    painter.setFont(pages.font(kTextPoints));
    const QFontMetrics metrics = painter.fontMetrics();
    const int numberWidth = metrics.horizontalAdvance(QStringLiteral("000. "));
    const int gap = metrics.height() / 2;
    const int textWidth = area.width() - numberWidth - (answerWidth > 0 ? answerWidth + gap : 0);
    const QRect textBox = painter.boundingRect(QRect(0, 0, textWidth, 100000), Qt::TextWordWrap, text);
    const int height = std::max(textBox.height(), 2 * metrics.height()) + gap;
    if (!pages.reserve(height))
        return false;
    const int y = pages.top();
    painter.drawText(QRect(area.left(), y, numberWidth, height), Qt::AlignRight | Qt::AlignTop,
                     QStringLiteral("%1. ").arg(number));
    painter.drawText(QRect(area.left() + numberWidth, y, textWidth, height), Qt::TextWordWrap, text);
    if (answerWidth > 0)
        painter.drawRect(QRect(area.right() - answerWidth, y, answerWidth, height - gap));
    pages.advance(height);
    return true;
}

// A figure is read as the windows read it, with the same checks and limits.
QImage readFigure(const QString& directory, const QString& name) {
    if (name.isEmpty())
        return {};
    return readFigureFile(core::findFileAnyCase(QDir(directory).filePath(name))).picture;
}

// The figure scaled into the box, its masks numbered as the game shows them, and with the
// answers its answer areas outlined in red.
void paintFigure(QPainter& painter, const QImage& figure, const QRect& box, const core::WorksheetItem& item,
                 bool withAnswers) {
    const QSize size = figure.size().scaled(box.size(), Qt::KeepAspectRatio);
    const QRect target(box.topLeft(), size);
    painter.drawImage(target, figure);
    const auto place = [&](const core::FigureArea& a) {
        const int left = core::positionOfThousandths(a.x1, size.width());
        const int top = core::positionOfThousandths(a.y1, size.height());
        const int right = core::positionOfThousandths(a.x2, size.width());
        const int bottom = core::positionOfThousandths(a.y2, size.height());
        return QRect(target.left() + std::min(left, right), target.top() + std::min(top, bottom),
                     std::abs(right - left), std::abs(bottom - top));
    };
    for (const core::FigureArea& a : item.areas) {
        const QRect rect = place(a);
        if (a.kind() == 1) {
            if (withAnswers) {
                painter.setPen(QPen(Qt::red, std::max(2, box.width() / 300)));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(rect);
            }
            continue;
        }
        if (a.kind() < 2 || a.kind() > 8)
            continue;
        const core::MaskKindLook& look = core::maskKindLook(a.kind());
        painter.setPen(look.bordered ? QPen(Qt::black) : QPen(Qt::NoPen));
        painter.setBrush(look.opaque ? QBrush(vbColor(look.colour)) : QBrush(Qt::NoBrush));
        painter.drawRect(rect);
        if (look.numbered && a.labelNumber() >= 1) {
            painter.setPen(vbColor(look.numberColour));
            painter.drawText(rect, Qt::AlignCenter, QString::number(a.labelNumber()));
        }
    }
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
}

bool writeGraphicItem(PageWriter& pages, QPainter& painter, const core::WorksheetItem& item, bool withAnswers,
                      const QString& figureDirectory) {
    const QImage figure = readFigure(figureDirectory, item.figure);
    const QRect area = pages.area();
    // Two questions to a page: the figure takes what the text leaves of half the page.
    const int figureHeight = area.height() / 2 - 4 * painter.fontMetrics().height();
    const QSize figureSize =
        figure.isNull() ? QSize()
                        : figure.size().scaled(QSize(area.width(), figureHeight), Qt::KeepAspectRatio);
    painter.setFont(pages.font(kTextPoints));
    const int textHeight = painter.boundingRect(area, Qt::TextWordWrap, item.question).height();
    if (!pages.reserve(textHeight + figureSize.height() + 2 * painter.fontMetrics().height()))
        return false;
    if (!writeRow(pages, painter, item.number, item.question, 0))
        return false;
    if (figure.isNull()) {
        painter.setFont(pages.font(kSmallPoints));
        painter.drawText(QRect(area.left(), pages.top(), area.width(), painter.fontMetrics().height()),
                         QStringLiteral("（図形 %1 を読めません）").arg(item.figure));
        pages.advance(2 * painter.fontMetrics().height());
        return true;
    }
    paintFigure(painter, figure, QRect(QPoint(area.left(), pages.top()), figureSize), item, withAnswers);
    pages.advance(figureSize.height() + painter.fontMetrics().height());
    return true;
}

} // namespace

bool paintWorksheet(QPagedPaintDevice& device, const core::Worksheet& sheet, bool withAnswers,
                    const QString& figureDirectory) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    PageWriter pages(device, painter, headingOf(sheet));
    const int answerWidth = sheet.graphic ? 0 : pages.area().width() * 3 / 10;
    for (const core::WorksheetItem& item : sheet.items) {
        const bool written = sheet.graphic
                                 ? writeGraphicItem(pages, painter, item, withAnswers, figureDirectory)
                                 : writeRow(pages, painter, item.number, item.question, answerWidth);
        if (!written)
            return false;
    }
    if (withAnswers && !sheet.graphic) {
        if (!pages.newPage(headingOf(sheet) + QStringLiteral("　解答")))
            return false;
        for (const core::WorksheetItem& item : sheet.items)
            if (!writeRow(pages, painter, item.number, item.answer, 0))
                return false;
    }
    return painter.end();
}

} // namespace ui
