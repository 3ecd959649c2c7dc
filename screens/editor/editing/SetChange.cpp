#include "screens/editor/editing/SetChange.h"

#include <algorithm>

namespace screens {

WorkingAreas WorkingAreas::of(const core::QuestionSet& set) {
    WorkingAreas areas;
    areas.x1 = set.AreaX1;
    areas.y1 = set.AreaY1;
    areas.x2 = set.AreaX2;
    areas.y2 = set.AreaY2;
    areas.count = qint16(std::clamp<int>(set.AreaMax + 1, 0, core::kAreaSlots));
    return areas;
}

void WorkingAreas::putInto(core::QuestionSet& set) const {
    set.AreaX1 = x1;
    set.AreaY1 = y1;
    set.AreaX2 = x2;
    set.AreaY2 = y2;
    set.AreaMax = qint16(count - 1);
}

bool operator==(const WorkingAreas& a, const WorkingAreas& b) {
    const auto same = [n = a.count](const auto& p, const auto& q) {
        return std::equal(p.begin(), p.begin() + n, q.begin());
    };
    return a.count == b.count && same(a.x1, b.x1) && same(a.y1, b.y1) && same(a.x2, b.x2) && same(a.y2, b.y2);
}

SetHeading SetHeading::of(const core::QuestionSet& set) {
    return {set.Nmax, set.Taitoru, set.Janru, set.GraphNum, set.ZukeiList, WorkingAreas::of(set)};
}

void SetHeading::putInto(core::QuestionSet& set) const {
    set.Nmax = Nmax;
    set.Taitoru = Taitoru;
    set.Janru = Janru;
    set.GraphNum = GraphNum;
    set.ZukeiList = ZukeiList;
    workingAreas.putInto(set);
}

SetContent SetContent::of(const core::QuestionSet& set) {
    return {SetHeading::of(set), set.Mochibyo, set.Kaito, set.Mondai};
}

SetChange SetChange::between(const SetContent& before, const SetContent& after) {
    SetChange change;
    change.before_ = before.heading;
    change.after_ = after.heading;
    for (int i = 0; i < core::kQuestionSlots; ++i) {
        Question was = questionOf(before, i);
        Question is = questionOf(after, i);
        if (was != is)
            change.slots_.push_back({i, std::move(was), std::move(is)});
    }
    return change;
}

void SetChange::undo(core::QuestionSet& set) const {
    before_.putInto(set);
    for (const Slot& slot : slots_)
        put(set, slot.index, slot.before);
}

void SetChange::redo(core::QuestionSet& set) const {
    after_.putInto(set);
    for (const Slot& slot : slots_)
        put(set, slot.index, slot.after);
}

void SetChange::absorb(const SetChange& later) {
    after_ = later.after_;
    std::vector<Slot> merged;
    merged.reserve(slots_.size() + later.slots_.size());
    auto mine = slots_.begin();
    auto theirs = later.slots_.begin();
    while (mine != slots_.end() || theirs != later.slots_.end()) {
        if (theirs == later.slots_.end() || (mine != slots_.end() && mine->index < theirs->index)) {
            merged.push_back(*mine++);
        } else if (mine == slots_.end() || theirs->index < mine->index) {
            merged.push_back(*theirs++);
        } else { // the same slot: as it was before this step, as it is after the later one
            merged.push_back({mine->index, mine->before, theirs->after});
            ++mine;
            ++theirs;
        }
    }
    // A slot changed and changed back is no change any more.
    std::erase_if(merged, [](const Slot& slot) { return slot.before == slot.after; });
    slots_ = std::move(merged);
}

SetChange::Question SetChange::questionOf(const SetContent& content, int i) {
    const auto slot = std::size_t(i);
    return {content.Mondai[slot], content.Kaito[slot], content.Mochibyo[slot]};
}

void SetChange::put(core::QuestionSet& set, int i, const Question& question) {
    const auto slot = std::size_t(i);
    set.Mondai[slot] = question.Mondai;
    set.Kaito[slot] = question.Kaito;
    set.Mochibyo[slot] = question.Mochibyo;
}

} // namespace screens
