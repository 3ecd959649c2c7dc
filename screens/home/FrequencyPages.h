#pragma once

#include "core/SharedData.h"

#include <vector>

namespace screens {

// The per-question window's state without its widgets: which eight questions it shows, and the
// changes it makes to the settings of the loaded record (the only array it changes).
class FrequencyPages {
public:
    static constexpr int kRows = 8;

    // The rows follow the question numbers, or put first the questions whose last ten answers
    // ran out of time most often.
    enum class Order { ByNumber, ByMisses };

    explicit FrequencyPages(core::SharedData& d) : d_(d) {}

    // The questions shown are MonOffset + 1 .. MonOffset + 8.
    int MonOffset() const { return MonOffset_; }

    // The question in row 1..8, or 0 when the row lies beyond the last question.
    int questionAt(int row) const;

    // A new order starts from its first page; the misses are counted when it is chosen.
    void setOrder(Order order);
    Order order() const { return order_; }

    // ▼次の頁 and ▲前の頁: eight on, the last page pulled back to show eight; eight back.
    void NextPage();
    void PrevPage();

    // The setting button of a row: 自動 → 禁止 → 出題 → 自動. False for a blank row.
    bool CycleSetting(int row);

    // 全禁止 / 全自動 / 全出題.
    void SetAll(qint16 setting);

    // 終了 is refused while more than Nmax - 5 questions cannot be asked (禁止 or frequency 0).
    bool tooFewAskable() const;

private:
    core::SharedData& d_;
    int MonOffset_ = 0;
    Order order_ = Order::ByNumber;
    std::vector<int> byMisses_; // every question, in the order of Order::ByMisses
};

} // namespace screens
