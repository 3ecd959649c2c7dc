#include "screens/editor/editing/DeclaredFigures.h"

#include "core/Arithmetic.h"
#include "core/FigureList.h"

namespace screens {
namespace {

const QString kTooManyFigures = QStringLiteral("30個を越える図形ファイルは指定できません");
const QString kNameTooLong =
    QStringLiteral("図形ファイル名（.bmp を除く）は半角8文字（全角4文字）以内にして下さい。"
                   "問題集には8文字までしか記録できません。");

} // namespace

void DeclaredFigures::split() {
    m_names = core::UnpackFigureList(m_set.ZukeiList, m_set.GraphNum);
}

QString DeclaredFigures::name(int k) const {
    return k >= 1 && k <= m_names.size() ? m_names[k - 1] : QString();
}

std::optional<int> DeclaredFigures::declare(const QString& listedFile, core::Dialogs& dialogs) {
    const QString figure = listedFile.left(listedFile.size() - 4); // without ".bmp"
    const qsizetype declared = m_names.indexOf(figure);
    if (declared >= 0)
        return int(declared) + 1;
    if (m_set.GraphNum >= core::kMaxFigures) {
        dialogs.message(kTooManyFigures);
        return std::nullopt;
    }
    // A longer name would be cut in the set file and its figure not found when the set is read.
    if (core::halfWidthLength(figure) > core::kFigureNameSlot) {
        dialogs.message(kNameTooLong);
        return std::nullopt;
    }
    m_names << figure;
    pack();
    return m_set.GraphNum;
}

int DeclaredFigures::cancel(int zno) {
    if (zno < 1 || zno > m_names.size())
        return zno;
    m_names.removeAt(zno - 1);
    pack();
    for (int i = 0; i <= m_set.Nmax; ++i) {
        const int figure = core::FigureOfSeconds(m_set.Mochibyo[i]);
        if (figure >= zno && figure >= 2)
            m_set.Mochibyo[i] = qint16(m_set.Mochibyo[i] - 1000);
    }
    return zno - 1;
}

int DeclaredFigures::next(int zno) const {
    return zno + 1 > count() ? 1 : zno + 1;
}

void DeclaredFigures::pack() {
    m_set.GraphNum = qint16(m_names.size());
    m_set.ZukeiList = core::PackFigureList(m_names);
}

} // namespace screens
