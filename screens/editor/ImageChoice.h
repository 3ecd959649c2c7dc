#pragma once

#include "core/SharedData.h"

#include <QString>

namespace screens {

// What the image editor Form10 decides for the question it was opened on, without any widget:
// the chosen image (Text5) and the working area string (the caption of Label1), and what leaving
// writes into the question.
class ImageChoice {
public:
    explicit ImageChoice(core::QuestionSet& set);

    // At opening: the image and the area string the text editor hands over (Zfile, Zpcd).
    void open();

    const QString& imageFile() const { return m_imageFile; }
    const QString& areaString() const { return m_areaString; }

    // A double click on a listed file.
    void choose(const QString& fileName) { m_imageFile = fileName; }
    // The area editor's rebuild.
    void storeAreas(const QString& areaString) { m_areaString = areaString; }
    // 図形取り消し: no image and no areas; the editor stays open.
    void cancelImage();

    // 終了: image and areas go into question n, built from the Zbun split last. True when the
    // question now carries an image (the image view is shown, else hidden).
    bool finish(int n);
    // 中断: as 終了, but the areas stay as they were handed over; only the image chosen is kept.
    bool interrupt(int n);

private:
    bool store(int n, const QString& areaString);

    core::QuestionSet& m_set;
    QString m_imageFile;
    QString m_areaString;
    QString m_handedOver;
};

} // namespace screens
