#pragma once

class QCoreApplication;

namespace ui {

// Loads Qt's own Japanese translations, so that the standard buttons of every message box read
// はい / いいえ / キャンセル under the Japanese texts. False when they are not installed (the
// buttons then stay in English).
bool installQtJapaneseTranslations(QCoreApplication& application);

} // namespace ui
