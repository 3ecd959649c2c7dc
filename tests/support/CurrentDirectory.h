#pragma once

#include <QDir>
#include <QString>

namespace testing_support {

// Puts the current directory back when it goes out of scope, however the test ends. Given a
// directory, it moves there meanwhile, as the home screen does with its list directory; without
// one it only keeps the present one, for code that moves by itself.
class CurrentDirectory {
public:
    CurrentDirectory() : m_previous(QDir::currentPath()) {}
    explicit CurrentDirectory(const QString& dir) : CurrentDirectory() { QDir::setCurrent(dir); }
    ~CurrentDirectory() { QDir::setCurrent(m_previous); }
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;

private:
    QString m_previous;
};

} // namespace testing_support
