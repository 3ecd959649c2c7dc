#pragma once

#include "core/Dialogs.h"
#include "core/SharedData.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

namespace screens {

// Kakikomi: what a press on the figure does.
enum class WriteMode {
    Answer, // 設定: drag an answer area
    Erase,  // 消去: a click removes the answer areas under it
    Mask,   // ﾏｽｸ域: drag a numbered mask of the selected kind
};

// How the window repaints the figure after an event.
enum class Redraw { None, InPlace, Centred };

// Label11, the write-mode display: caption and back colour (&HBBGGRR).
struct WriteModeLabel {
    QString caption;
    quint32 backColor = 0;
};

// The answer areas and masks drawn on a figure, without any widget: the graphic editor and the
// image editor pass the mouse and label events in and repaint as redraw() says. The working list
// is the set's area arrays; every change is stored through the store hook (Kaito of the shown
// question, or the image editor's working string).
class FigureAreaModel {
public:
    struct Hooks {
        std::function<void(const QString& areaString)> store;
        std::function<void()> contentChanged;
    };

    // emptyText is what Text11 shows for an empty list.
    FigureAreaModel(core::QuestionSet& set, core::Dialogs& dialogs, QString emptyText);
    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }

    // The picture's size in its own units; presses are ignored while it is empty.
    void setPictureSize(QSize size) { m_pictureSize = size; }
    QSize pictureSize() const { return m_pictureSize; }

    // A figure was loaded or kept for the next question: kind 1, no masks.
    void resetMasks();
    // A different figure was loaded: mode 設定 and an empty list.
    void forgetAreas();
    // ParseAreaString of the string, then a redraw with centring.
    void read(const QString& areaString);
    // 再表示 (Command13).
    void redrawCentred() { requestRedraw(Redraw::Centred); }

    // Picture1 mouse events, in picture units.
    void press(QPoint position);
    void move(QPoint position);
    void release(QPoint position);

    // Label13(maskNumber - 1): a click removes the mask in erase mode; a double click switches to
    // erase mode and removes it.
    void clickMask(int maskNumber);
    void doubleClickMask(int maskNumber);

    // Label11: 設定 with at least two areas becomes 消去, anything else 設定.
    void clickWriteMode();
    // Label12(selector), selector 0..6: mask mode with kind selector + 2.
    void selectKind(int selector);
    // 全再設定 (Command12).
    void removeAll();
    // Mode 設定, as the list operations set it.
    void setAnswerMode();

    WriteMode mode() const { return m_mode; }
    int kind() const { return m_kind; }           // Shubetsu
    int maskCount() const { return m_maskCount; } // MaskSu
    WriteModeLabel modeLabel() const;
    const QString& text11() const { return m_text11; }
    bool dragging() const { return m_pending; }
    const core::QuestionSet& set() const { return m_set; }

    // What the window does next; cleared by taking it.
    Redraw takeRedraw() { return std::exchange(m_redraw, Redraw::None); }
    // The rubber box to draw now (solid, in the answer-frame colour), in picture units.
    std::optional<QRect> takeRubberBox() { return std::exchange(m_rubberBox, std::nullopt); }
    // A help text for the window caption.
    std::optional<QString> takeCaption() { return std::exchange(m_caption, std::nullopt); }

private:
    void requestRedraw(Redraw redraw);
    void removeMask(int maskNumber);
    void storeAreas();
    void changed();

    core::QuestionSet& m_set;
    core::Dialogs& m_dialogs;
    QString m_emptyText;
    Hooks m_hooks;
    QSize m_pictureSize;

    WriteMode m_mode = WriteMode::Answer;
    int m_kind = 1;
    int m_maskCount = 0;
    QString m_text11;
    bool m_pending = false;
    QPoint m_start;

    Redraw m_redraw = Redraw::None;
    std::optional<QRect> m_rubberBox;
    std::optional<QString> m_caption;
};

} // namespace screens
