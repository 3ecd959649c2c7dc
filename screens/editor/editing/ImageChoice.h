#pragma once

#include "core/SharedData.h"

#include <QString>

namespace screens {

// What leaving the image editor hands back to the text editor for its shown question: the
// image file (empty for none) and the masks and areas on it (the "<pcd>" part).
struct FigureDecision {
    QString file;
    QString areas;
};

// What the image editor decides, without any widget: the chosen image (Text5) and the
// working area string (the caption of Label1).
class ImageChoice {
public:
    // At opening: the image and the area string the text editor hands over.
    void open(const QString& file, const QString& areas);

    const QString& imageFile() const { return m_imageFile; }
    const QString& areaString() const { return m_areaString; }

    // A double click on a listed file.
    void choose(const QString& fileName) { m_imageFile = fileName; }
    // The area editor's rebuild.
    void storeAreas(const QString& areaString) { m_areaString = areaString; }
    // 図形取り消し: no image and no areas; the editor stays open.
    void cancelImage();

    // 終了: the image and the areas drawn.
    FigureDecision finish() const { return {m_imageFile, m_areaString}; }
    // 中断: the image chosen, with the areas as they were handed over.
    FigureDecision interrupt() const { return {m_imageFile, m_handedOver}; }

private:
    QString m_imageFile;
    QString m_areaString;
    QString m_handedOver;
};

} // namespace screens
