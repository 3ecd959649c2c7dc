#pragma once

#include "core/Worksheet.h"

#include <QString>

class QPagedPaintDevice;

namespace ui {

// A worksheet printed on pages of the device (a PDF writer or a printer): the set's title, then
// its questions numbered. A text set leaves an answer column to write in; a graphic set shows
// each question's figure with its numbered masks. With the answers, a text set's answers follow
// on pages of their own, and a graphic set's answer areas are outlined on the figures. Figures
// are read from figureDirectory. False when the device could not be painted on.
bool paintWorksheet(QPagedPaintDevice& device, const core::Worksheet& sheet, bool withAnswers,
                    const QString& figureDirectory);

} // namespace ui
