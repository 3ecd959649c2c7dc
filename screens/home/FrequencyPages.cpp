#include "screens/home/FrequencyPages.h"

#include "screens/home/FrequencyRows.h"

#include "core/AnswerTrail.h"

#include <algorithm>

namespace screens {

int FrequencyPages::questionAt(int row) const {
    const int position = MonOffset_ + row;
    if (row < 1 || row > kRows || position > d_.set.Nmax)
        return 0;
    if (order_ == Order::ByNumber)
        return position;
    return position <= int(byMisses_.size()) ? byMisses_[std::size_t(position - 1)] : 0;
}

void FrequencyPages::setOrder(Order order) {
    order_ = order;
    MonOffset_ = 0;
    byMisses_.clear();
    if (order != Order::ByMisses)
        return;
    const int n = std::clamp(int(d_.set.Nmax), 0, core::kMaxQuestions);
    std::vector<bool> listed(std::size_t(n) + 1, false);
    for (const core::MissedQuestion& m : core::mostOftenMissed(d_.record, n)) {
        byMisses_.push_back(m.question);
        listed[std::size_t(m.question)] = true;
    }
    for (int q = 1; q <= n; ++q)
        if (!listed[std::size_t(q)])
            byMisses_.push_back(q);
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
