#pragma once

#include "screens/game/GameWindowTestSupport.h"
#include "screens/game/GraphicGameWindow.h"
#include "support/CurrentDirectory.h"
#include "support/WidgetTestApplication.h"

#include "core/FigureAreas.h"
#include "ui/FigureView.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace graphic_game_testing {

// The bundled graphic set and its figures, copied into dir.
inline void copyGraphicSample(const QTemporaryDir& dir) {
    for (const char* name : {"zukei.mon", "shuki.bmp", "zahyo.bmp"}) {
        EXPECT_TRUE(QFile::copy(QStringLiteral(NORREL_SAMPLES "/") + name, dir.filePath(name)));
        QFile::setPermissions(dir.filePath(name), QFile::ReadOwner | QFile::WriteOwner);
    }
}

// The areas of question q, as the window reads them.
inline std::vector<core::FigureArea> areasOf(const core::SharedData& d, int q) {
    core::QuestionSet scratch;
    core::ParseAreaString(scratch, d.set.Kaito[q]);
    return core::parsedAreas(scratch);
}

// The middle of an area on the figure.
inline QPoint centreOf(ui::FigureView& figure, const core::FigureArea& area) {
    const QSize size = figure.figureSize();
    return QPoint(core::positionOfThousandths((area.x1 + area.x2) / 2, size.width()),
                  core::positionOfThousandths((area.y1 + area.y2) / 2, size.height()));
}

// Answers the question asked: on the marker label that counts as a hit when there is one,
// otherwise in the middle of the answer area.
inline void answerOnFigure(screens::GraphicGameWindow& form, const core::SharedData& d) {
    const screens::GameState& s = form.engine().state();
    const auto areas = areasOf(d, s.Toimon[s.Toi]);
    ui::FigureView& figure = form.figure();
    for (int i = 0; i < ui::FigureView::kMarkerCount; ++i) {
        QLabel* marker = figure.marker(i);
        const QPoint corner = figure.encodedPoint(marker->pos());
        if (marker->isVisible() && core::hitsAnyArea(areas, corner.x(), corner.y())) {
            QTest::mouseClick(marker, Qt::LeftButton, {}, QPoint(5, 5));
            return;
        }
    }
    const auto answer = std::find_if(areas.begin(), areas.end(), [](const auto& a) { return a.kind() == 1; });
    ASSERT_NE(answer, areas.end());
    QTest::mouseClick(figure.picture(), Qt::LeftButton, {}, centreOf(figure, *answer));
}

// A copy of the bundled graphic set with its two figures in a temporary directory, which is the
// current directory meanwhile (figure names are relative to it), loaded the way the home screen
// loads it; then the graphic game window on it with a random source that always says 0.
struct GraphicGameUnderTest : game_testing::GameWindowUnderTest<screens::GraphicGameWindow> {
    std::optional<testing_support::CurrentDirectory> inSetDirectory;

    explicit GraphicGameUnderTest(const char* damagedFigure = nullptr) {
        testing_support::ensureWidgetApplication();
        inSetDirectory.emplace(dir.path());
        copyGraphicSample(dir);
        if (damagedFigure) {
            QFile figure(dir.filePath(damagedFigure));
            EXPECT_TRUE(figure.open(QIODevice::WriteOnly | QIODevice::Truncate));
            figure.write(QByteArray("BM") + QByteArray(100, '\x55'));
        }
        core::InitStartUpConstants(d);
        d.settings.AppDir = dir.path() + u'/';
        testing_support::loadCreatingPersonalFile(d, dialogs, monFile());
        form = std::make_unique<screens::GraphicGameWindow>(
            d, dialogs, [] { return 0.0; }, [] { return QDateTime(QDate(2024, 5, 6), QTime(7, 8)); });
        timer()->setInterval(24 * 3600 * 1000); // ticks come from the test alone
        form->show();
    }

    QString monFile() const { return dir.filePath(QStringLiteral("zukei.mon")); }
    QTimer* timer() const { return child<QTimer>(QStringLiteral("Timer1")); }
    ui::FigureView& figure() const { return form->figure(); }
    const screens::GameState& state() const { return form->engine().state(); }
    int asked() const { return state().Toimon[state().Toi]; }

    std::vector<core::FigureArea> areasOf(int q) const { return graphic_game_testing::areasOf(d, q); }
    void clickRight() const { answerOnFigure(*form, d); }
    QPoint answerCentre(const core::FigureArea& area) const { return centreOf(figure(), area); }
    // A press on the figure's top-left corner, which no answer area of the sample covers.
    void clickWrong() const { QTest::mouseClick(figure().picture(), Qt::LeftButton, {}, QPoint(1, 1)); }

    core::PersonalRecord recordOnDisk() const { return testing_support::recordOnDisk(monFile()); }
};

} // namespace graphic_game_testing
