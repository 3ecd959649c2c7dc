#include "ui/Fonts.h"
#include "ui/LineEdits.h"
#include "ui/ProgramStyle.h"

#include "support/WidgetTestApplication.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyleFactory>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Made under its own font, the line edit shows that font, and the application's font is the
// desktop's again afterwards, for the dialogs and every widget that takes it.
TEST(StartUpWidgets, ALineEditMadeInItsFontLeavesTheApplicationsFont) {
    testing_support::ensureWidgetApplication();
    const QFont before = QApplication::font();
    QWidget parent;
    const QFont font = ui::oldFont(QStringLiteral("標準明朝"), 13.8);
    QLineEdit* edit = ui::newLineEdit(QStringLiteral("000"), font, &parent);
    EXPECT_EQ(edit->text(), QStringLiteral("000"));
    EXPECT_EQ(edit->font(), font);
    EXPECT_EQ(QApplication::font(), before);
    EXPECT_EQ(QWidget().font(), before);
}

// The menu bar's arrow is put off, not changed: it draws as the desktop's style draws it. Every
// other picture comes from the style as it stands.
TEST(StartUpWidgets, TheProgramStyleDrawsTheDeferredArrowAsTheDesktopsStyle) {
    testing_support::ensureWidgetApplication();
    const ui::ProgramStyle style;
    const std::unique_ptr<QStyle> desktop(QStyleFactory::create(style.baseStyle()->name()));
    for (const auto which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ArrowRight}) {
        const QIcon ours = style.standardIcon(which);
        const QIcon theirs = desktop->standardIcon(which);
        ASSERT_FALSE(ours.isNull()) << which;
        EXPECT_EQ(ours.availableSizes(), theirs.availableSizes()) << which;
        for (const int size : {8, 16, 32})
            EXPECT_EQ(ours.pixmap(size).toImage(), theirs.pixmap(size).toImage()) << which << " at " << size;
    }
}

} // namespace
