#include "screens/editor/editing/ImageChoice.h"

namespace screens {

void ImageChoice::open(const QString& file, const QString& areas) {
    m_imageFile = file;
    m_areaString = areas;
    m_handedOver = areas;
}

void ImageChoice::cancelImage() {
    m_imageFile.clear();
    m_areaString.clear();
}

} // namespace screens
