#pragma once

#include "core/Dialogs.h"

#include <QString>
#include <QStringList>
#include <deque>

namespace testing_support {

// Records every text shown and answers Yes/No questions from a queue (No once it is empty).
class ScriptedDialogs : public core::Dialogs {
public:
    QStringList messages;
    QStringList questions;
    std::deque<bool> answers;
    int beeps = 0;

    void message(const QString& text) override { messages << text; }
    bool askYesNo(const QString& text) override {
        questions << text;
        if (answers.empty())
            return false;
        bool a = answers.front();
        answers.pop_front();
        return a;
    }
    void beep() override { ++beeps; }
    bool muted = false;
    bool beepsMuted() const override { return muted; }
    void setBeepsMuted(bool m) override { muted = m; }
};

} // namespace testing_support
