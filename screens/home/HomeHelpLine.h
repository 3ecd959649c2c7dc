#pragma once

#include <QLabel>

namespace screens {

// The help line: a bordered label whose wrapped lines stand one em apart. The Japanese fonts
// installed here carry nearly half an em of extra line height, with which the design's two
// lines of help text would not fit the line's height.
class HomeHelpLine : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace screens
