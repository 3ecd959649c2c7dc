#include "ErrorTexts.h"

namespace core {

QString deviceErrorText(ErrorNumber e) {
    switch (e) {
    case ErrorNumber::DeviceUnavailable:
        return QStringLiteral("エラー 68: : ドライブの準備ができていません.");
    case ErrorNumber::PathNotFound:
        return QStringLiteral("エラー 76: パスが見つかりません.");
    default:
        return {};
    }
}

} // namespace core
