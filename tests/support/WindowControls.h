#pragma once

#include <QObject>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace testing_support {

// A window's control by its object name; the test fails when there is none.
template <typename T = QWidget> T* child(const QObject* window, const QString& name) {
    T* found = window->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

inline void click(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton);
}

} // namespace testing_support
