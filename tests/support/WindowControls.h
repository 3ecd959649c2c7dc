#pragma once

#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace testing_support {

// A control of a window by its object name; a control that is not there fails the test.
template <typename T = QWidget> T* child(const QObject* window, const QString& name) {
    T* found = window->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

// A click with the left button, in the middle of the control.
inline void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
}

} // namespace testing_support
