/*
 * Pages through the questions eight at a time and edits their settings in the shared record. Rows
 * and questions both count from 1, and questionAt turns one into the other, with 0 for a blank
 * row.
 */
#include "screens/home/FrequencyPages.h"

#include "screens/home/FrequencyRows.h"

#include <algorithm>

namespace screens {

int FrequencyPages::questionAt(int row) const {
    const int q = MonOffset_ + row;
    return row >= 1 && row <= kRows && q <= d_.set.Nmax ? q : 0;
}

void FrequencyPages::NextPage() {
    MonOffset_ += kRows;
    // With 20 questions the offset runs 0, 8, 16 and then 12: stepping past the end falls back to
    // the last eight. With fewer than eight it stays 0.
    if (MonOffset_ >= d_.set.Nmax)
        MonOffset_ = std::max(0, d_.set.Nmax - kRows);
}

void FrequencyPages::PrevPage() {
    MonOffset_ = std::max(0, MonOffset_ - kRows);
}

bool FrequencyPages::CycleSetting(int row) {
    const int q = questionAt(row);
    if (q == 0)
        return false;
    d_.record.Hsettei[q] = nextSetting(d_.record.Hsettei[q]);
    return true;
}

void FrequencyPages::SetAll(qint16 setting) {
    // Entry 0 is skipped, as questions start at 1; entries beyond Nmax keep their values.
    std::fill(d_.record.Hsettei.begin() + 1, d_.record.Hsettei.begin() + 1 + d_.set.Nmax, setting);
}

bool FrequencyPages::tooFewAskable() const {
    const auto& r = d_.record;
    int unusable = 0;
    for (int q = 1; q <= d_.set.Nmax; ++q)
        if (r.Hsettei[q] == 0 || r.Hhindo[q] == 0)
            ++unusable;
    // With 20 questions, 16 unusable ones are too many and 15 are not: at least five must remain
    // askable.
    return unusable > d_.set.Nmax - 5;
}

} // namespace screens
