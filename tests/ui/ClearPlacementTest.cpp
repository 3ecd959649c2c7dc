#include "ui/ClearPlacement.h"

#include <gtest/gtest.h>

// A side window placed clear of another window's box: it stays put when clear, takes the nearest
// free place of its own size when there is one, and is cut to the widest free band otherwise.
TEST(ClearPlacement, LeavesTheKeptBoxUncovered) {
    const QRect screen(0, 0, 1024, 768);
    const QRect questionBox(100, 300, 600, 120);
    struct Case {
        const char* what;
        QRect window;
        QRect kept;
        QRect expected;
    };
    const Case cases[] = {
        {"clear already", QRect(0, 0, 640, 170), questionBox, QRect(0, 0, 640, 170)},
        {"over its top edge: moved up", QRect(10, 250, 640, 170), questionBox, QRect(10, 130, 640, 170)},
        {"over its bottom edge: moved down", QRect(10, 400, 640, 170), questionBox, QRect(10, 420, 640, 170)},
        {"at the screen's top left over a box near the top: below it", QRect(0, 0, 640, 170),
         QRect(100, 50, 600, 120), QRect(0, 170, 640, 170)},
        {"taller than the room above and below: beside it, on the nearer side", QRect(300, 30, 200, 700),
         QRect(400, 0, 300, 768), QRect(200, 30, 200, 700)},
        {"no room of its size anywhere: cut to the widest band", QRect(0, 0, 1024, 500),
         QRect(0, 300, 1024, 120), QRect(0, 420, 1024, 348)},
    };
    for (const Case& c : cases) {
        const QRect placed = ui::placedClearOf(c.window, c.kept, screen);
        EXPECT_EQ(placed, c.expected) << c.what;
        EXPECT_FALSE(placed.intersects(c.kept)) << c.what;
        EXPECT_TRUE(screen.contains(placed)) << c.what;
    }
}

// Beside the whole window where the side window fits there, so that nothing of it is covered;
// off the question box alone where it does not.
TEST(ClearPlacement, BesideTheWholeWindowWhereThereIsRoom) {
    const QRect screen(0, 0, 1024, 768);
    const QRect game(4, 234, 640, 450);
    const ui::KeptClear kept{game, QRect(70, 254, 450, 50)};
    EXPECT_EQ(ui::placedBeside(QRect(10, 300, 640, 170), kept, screen), QRect(10, 64, 640, 170));
    // Too tall for the room above or below the window, too wide beside it: off the box only.
    const QRect placed = ui::placedBeside(QRect(10, 300, 640, 300), kept, screen);
    EXPECT_EQ(placed.size(), QSize(640, 300));
    EXPECT_FALSE(placed.intersects(kept.box));
}
