#include "app/NewSetName.h"
#include "support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The name typed for 新規作成: ".mon" added, and refused where no set could be made under it.
TEST(NewSetName, TakesWhatCanBeAFileAndRefusesTheRest) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile existing(dir.filePath(QStringLiteral("Eigo.MON")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    const struct {
        QString typed;
        QString fileName; // empty: refused
        QString said;     // a piece of the refusal
    } cases[] = {
        {QStringLiteral("動物"), QStringLiteral("動物.mon"), {}},
        {QStringLiteral("  kuku.mon "), QStringLiteral("kuku.mon"), {}},
        {QStringLiteral("Rekishi.MON"), QStringLiteral("Rekishi.MON"), {}},
        {QStringLiteral("波〜線"),
         QStringLiteral("波～線.mon"),
         {}}, // the typed look-alike, as Shift-JIS writes it
        {QStringLiteral(""), {}, QStringLiteral("入力して")},
        {QStringLiteral("   "), {}, QStringLiteral("入力して")},
        {QStringLiteral("a/b"), {}, QStringLiteral("「/」")},
        {QStringLiteral("tab\there"), {}, QStringLiteral("制御文字")},
        {QStringLiteral(".hidden"), {}, QStringLiteral("「.」で始まる")},
        {QStringLiteral("笑顔😀"), {}, QStringLiteral("U+1f600")},
        {QString(130, u'あ'), {}, QStringLiteral("長すぎます")},
        {QStringLiteral("eigo"), {}, QStringLiteral("すでにあります")},
    };
    for (const auto& c : cases) {
        const app::NewSetName checked = app::checkNewSetName(c.typed, dir.path());
        EXPECT_EQ(checked.fileName, c.fileName) << c.typed.toStdString();
        if (c.fileName.isEmpty())
            EXPECT_TRUE(checked.problem.contains(c.said))
                << c.typed.toStdString() << ": " << checked.problem.toStdString();
        else
            EXPECT_TRUE(checked.problem.isEmpty()) << checked.problem.toStdString();
    }
}
