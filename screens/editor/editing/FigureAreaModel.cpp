#include "screens/editor/editing/FigureAreaModel.h"

#include "screens/editor/editing/FigureEditorTexts.h"

#include "core/AreaEditing.h"
#include "core/MaskKinds.h"
#include "core/QuestionSetFile.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace screens {
namespace {

const QString kTooManyAreas = QStringLiteral("30個を越える解答領域は指定できません");

// A drag shorter than this many picture units in either direction draws nothing.
constexpr int kSmallestDrag = 10;

constexpr quint32 kAnswerModeColor = 0xC0E0FF; // RGB(255,224,192)
constexpr quint32 kEraseModeColor = 0xFF00FF;

} // namespace

FigureAreaModel::FigureAreaModel(core::QuestionSet& set, core::Dialogs& dialogs, QString emptyText)
    : m_set(set), m_dialogs(dialogs), m_emptyText(std::move(emptyText)), m_text11(m_emptyText) {}

void FigureAreaModel::resetMasks() {
    // In mask mode the selected kind stays: a mask drawn with kind 1 would be an answer area
    // carrying a mask number, which neither the game nor the editor can use.
    if (m_mode != WriteMode::Mask)
        m_kind = core::kAnswerAreaKind;
    m_maskCount = 0;
}

void FigureAreaModel::forgetAreas() {
    m_mode = WriteMode::Answer;
    m_set.AreaMax = -1;
}

void FigureAreaModel::read(const QString& areaString) {
    core::ParseAreaString(m_set, areaString);
    requestRedraw(Redraw::Centred);
}

void FigureAreaModel::press(QPoint position) {
    if (m_pictureSize.isEmpty())
        return;
    if (m_mode == WriteMode::Mask && m_maskCount >= core::kMaskLimit)
        return;
    m_pending = true;
    m_start = position;
    const qint32 x = core::NormaliseAreaCoordinate(position.x(), m_pictureSize.width());
    const qint32 y = core::NormaliseAreaCoordinate(position.y(), m_pictureSize.height());
    if (m_mode == WriteMode::Erase) {
        core::EraseAreasAt(m_set, x, y);
        requestRedraw(Redraw::Centred);
    } else {
        // With every slot taken nothing is appended; the release says the list is full.
        core::AppendArea(m_set, x, y);
    }
    changed();
}

void FigureAreaModel::move(QPoint position) {
    m_caption = figuretexts::kPicture;
    if (m_pending && m_mode != WriteMode::Erase)
        m_rubberBox = QRect(QPoint(std::min(m_start.x(), position.x()), std::min(m_start.y(), position.y())),
                            QPoint(std::max(m_start.x(), position.x()), std::max(m_start.y(), position.y())));
}

void FigureAreaModel::release(QPoint position) {
    if (!m_pending)
        return;
    m_pending = false;
    if (m_set.AreaMax > core::kAreaLimit - 1) {
        m_dialogs.message(kTooManyAreas);
        m_set.AreaMax = core::kAreaLimit - 1;
        requestRedraw(Redraw::Centred);
        return;
    }
    if (m_mode != WriteMode::Erase) {
        const int k = m_set.AreaMax;
        if (std::abs(position.x() - m_start.x()) < kSmallestDrag ||
            std::abs(position.y() - m_start.y()) < kSmallestDrag) {
            --m_set.AreaMax;
            requestRedraw(Redraw::InPlace);
            return;
        }
        core::FinishArea(m_set, k, core::NormaliseAreaCoordinate(position.x(), m_pictureSize.width()),
                         core::NormaliseAreaCoordinate(position.y(), m_pictureSize.height()));
        if (m_mode == WriteMode::Mask) {
            m_maskCount = std::min(m_maskCount + 1, core::kMaskLimit);
            core::MarkAsMask(m_set, k, m_kind, m_maskCount);
        }
        m_text11 = core::AreaCaption(m_set, k);
    }
    storeAreas();
    requestRedraw(Redraw::InPlace);
}

void FigureAreaModel::clickMask(int maskNumber) {
    if (m_mode == WriteMode::Erase)
        removeMask(maskNumber);
}

void FigureAreaModel::doubleClickMask(int maskNumber) {
    // In erase mode the first click of the double click has removed the mask already.
    if (m_mode == WriteMode::Erase)
        return;
    m_mode = WriteMode::Erase;
    removeMask(maskNumber);
}

void FigureAreaModel::removeMask(int maskNumber) {
    if (!core::RemoveMask(m_set, maskNumber))
        return;
    m_maskCount = std::max(m_maskCount - 1, 0);
    storeAreas();
    changed();
    requestRedraw(Redraw::Centred);
}

void FigureAreaModel::clickWriteMode() {
    m_mode = (m_mode == WriteMode::Answer && m_set.AreaMax >= 1) ? WriteMode::Erase : WriteMode::Answer;
}

void FigureAreaModel::selectKind(int selector) {
    m_mode = WriteMode::Mask;
    m_kind = std::clamp(selector, 0, 6) + 2;
}

void FigureAreaModel::setAnswerMode() {
    m_mode = WriteMode::Answer;
}

void FigureAreaModel::removeAll() {
    m_mode = WriteMode::Answer;
    m_text11 = m_emptyText;
    m_set.AreaMax = -1;
    m_kind = core::kAnswerAreaKind;
    m_maskCount = 0;
    requestRedraw(Redraw::InPlace);
}

WriteModeLabel FigureAreaModel::modeLabel() const {
    switch (m_mode) {
    case WriteMode::Answer:
        return {QStringLiteral("設定"), kAnswerModeColor};
    case WriteMode::Erase:
        return {QStringLiteral("消去"), kEraseModeColor};
    case WriteMode::Mask:
        break;
    }
    return {QStringLiteral("ﾏｽｸ域"), core::maskKindLook(m_kind).colour};
}

void FigureAreaModel::requestRedraw(Redraw redraw) {
    // What a redraw does to the editor's state; the window paints the areas of the set.
    for (int k = 0; k <= m_set.AreaMax; ++k) {
        if (const int maskNumber = core::MaskNumberAt(m_set, k); maskNumber >= 1)
            m_maskCount = std::max(m_maskCount, std::min(maskNumber, core::kMaskLimit));
    }
    m_text11 = m_set.AreaMax >= 0 ? core::AreaCaption(m_set, m_set.AreaMax) : m_emptyText;
    if (redraw == Redraw::Centred && m_set.AreaMax >= 0 && m_mode != WriteMode::Mask)
        m_kind = core::AreaKindAt(m_set, m_set.AreaMax);
    if (redraw > m_redraw)
        m_redraw = redraw;
}

void FigureAreaModel::storeAreas() {
    if (m_hooks.store)
        m_hooks.store(core::AreaString(m_set));
}

void FigureAreaModel::changed() {
    if (m_hooks.contentChanged)
        m_hooks.contentChanged();
}

} // namespace screens
