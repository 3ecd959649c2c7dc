#pragma once

#include "Dialogs.h"
#include "ErrorNumber.h"
#include "SharedData.h"

namespace core {

// The one error trap of LoadQuestionSet, shared by its two halves (the set file and the member's
// personal file). Every step of the load hands its error here; the answer says whether the load
// goes on with the next step (the old program's "resume next") or returns.
class LoadTrap {
public:
    enum class Reading { QuestionSet, PersonalFile };

    LoadTrap(SharedData& d, Dialogs& dialogs) : m_d(d), m_dialogs(dialogs) {}

    // Each file of the load says at most one error: a damaged file is said once, not at every
    // field that its damage shifts.
    void nowReading(Reading r) {
        m_reading = r;
        m_said = false;
    }

    // True when the load goes on with the next step; a step without error always goes on.
    bool goOn(ErrorNumber e);

private:
    bool questionSetMissing();
    bool personalFileMissing();
    bool personalFileUnreadable();
    void show(const QString& text);

    SharedData& m_d;
    Dialogs& m_dialogs;
    Reading m_reading = Reading::QuestionSet;
    bool m_said = false;
};

} // namespace core
