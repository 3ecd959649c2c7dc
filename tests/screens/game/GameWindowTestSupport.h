#pragma once

#include "support/QStringPrinter.h"
#include "support/QuestionSets.h"
#include "support/ScriptedDialogs.h"

#include "core/SharedData.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

namespace game_testing {

// What the tests of both game windows share: a temporary directory for the set, the shared data,
// the scripted dialogs, the window, and the clicks and ticks that play it.
template <typename Window> struct GameWindowUnderTest {
    QTemporaryDir dir;
    core::SharedData d;
    testing_support::ScriptedDialogs dialogs;
    std::unique_ptr<Window> form;

    template <typename T = QWidget> T* child(const QString& name) const {
        T* found = form->template findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QLabel* label(const QString& name) const { return child<QLabel>(name); }
    QString text(const QString& labelName) const { return label(labelName)->text(); }
    void click(const QString& name) const { QTest::mouseClick(child(name), Qt::LeftButton); }
    void ticks(int n) const {
        for (int i = 0; i < n; ++i)
            form->tick();
    }
    // 出題準備, then スタート.
    void startGame() const {
        click(QStringLiteral("Command16"));
        click(QStringLiteral("Command17"));
    }
};

} // namespace game_testing
