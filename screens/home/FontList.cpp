#include "screens/home/FontList.h"

#include "core/Arithmetic.h"

#include <algorithm>

namespace screens {

const QString kFontListMessage = QStringLiteral(
    "ﾌｫﾝﾄのﾘｽﾄを作成してます｡しばらくお待ち下さい。・・Norrel Ver3.1楽しんでいただいてるでしょうか？。"
    "数々の問題集も別途upされていますのでご利用下さい(最新list.doc参照)。長期戦で、あなたも喜々として楽しめる"
    "問題集が出来れば、是非ｕｐして下さいね｡ 大変､お待たせしました｡");

namespace {

// A vertical-writing variant keeps at most this many characters of its name once the "@" is off.
constexpr int kVariantNameLength = 30;

bool hasDoubleByteCharacters(const QString& name) {
    return core::halfWidthLength(name) != name.toUcs4().size();
}

// The CJK families of this platform cover Japanese whatever region they were drawn for; a family
// drawn for Chinese or Korean says so in its name (Noto Sans CJK SC, Source Han Sans K), and the
// fallback family of the phone fonts is a Chinese one.
bool drawnForAnotherRegion(const QString& family) {
    static const QStringList kRegions = {QStringLiteral("SC"), QStringLiteral("TC"), QStringLiteral("HK"),
                                         QStringLiteral("KR"), QStringLiteral("K"),  QStringLiteral("CN"),
                                         QStringLiteral("TW"), QStringLiteral("MO")};
    const QStringList words = family.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return std::any_of(words.begin(), words.end(), [](const QString& w) { return kRegions.contains(w); }) ||
           family.contains(QLatin1String("Fallback"));
}

QString plainName(const QString& name) {
    if (name.startsWith(QLatin1Char('@')))
        return name.mid(1, kVariantNameLength);
    return name;
}

} // namespace

QString fontListProgress(int passed, int total) {
    if (total <= 0)
        return {};
    const double shown = core::Int(double(kFontListMessage.size()) * passed / total * 1.03);
    return kFontListMessage.left(qsizetype(shown));
}

QStringList collectFontNames(const QStringList& names, const std::function<void(int passed)>& progress,
                             const std::function<bool(const QString&)>& writesJapanese) {
    QStringList collected;
    for (int i = 0; i < names.size(); ++i) {
        const bool japaneseLatinName =
            writesJapanese && writesJapanese(names[i]) && !drawnForAnotherRegion(names[i]);
        if (!hasDoubleByteCharacters(names[i]) && !japaneseLatinName)
            continue;
        const QString name = plainName(names[i]);
        if (!name.isEmpty() && !collected.contains(name))
            collected << name;
        if (progress)
            progress(i);
    }
    return collected;
}

} // namespace screens
