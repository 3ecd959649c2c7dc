#pragma once

namespace screens {

// The editors' change flags (Henko): the thousands say whether question content changed since
// the last file record, the rest counts setting changes since the last ranking-file write.
class ChangeFlags {
public:
    void markContentChanged() { value_ = value_ % 1000 + 1000; }
    // The count stops at 999 so that it never spills into the content part.
    void countSettingChange() {
        if (value_ % 1000 < 999)
            ++value_;
    }
    void clearContent() { value_ %= 1000; }
    void clearSettings() { value_ = value_ / 1000 * 1000; }
    void reset() { value_ = 0; }

    bool contentChanged() const { return value_ / 1000 != 0; }
    int settingChanges() const { return value_ % 1000; }
    int value() const { return value_; }
    void restore(int value) { value_ = value; }

private:
    int value_ = 0;
};

} // namespace screens
