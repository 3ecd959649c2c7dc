#include "ImageChoice.h"

#include "core/QuestionSetFile.h"

namespace screens {

ImageChoice::ImageChoice(core::QuestionSet& set) : m_set(set) {}

void ImageChoice::open() {
    m_imageFile = m_set.Zfile;
    m_areaString = m_set.Zpcd;
    m_handedOver = m_set.Zpcd;
}

void ImageChoice::cancelImage() {
    m_imageFile.clear();
    m_areaString.clear();
    m_set.AreaMax = -1;
}

bool ImageChoice::finish(int n) { return store(n, m_areaString); }

bool ImageChoice::interrupt(int n) { return store(n, m_handedOver); }

bool ImageChoice::store(int n, const QString& areaString) {
    m_set.Zfile = m_imageFile;
    m_set.Zpcd = areaString;
    core::JoinFigureSuffix(m_set, m_set.Zbun, n);
    // A name of four characters or fewer is not stored, so no image is shown for it either.
    return m_set.Mondai[n] != m_set.Zbun;
}

} // namespace screens
