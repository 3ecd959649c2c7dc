#include "ui/Beeps.h"
#include "ui/QtDialogs.h"
#include "ui/ToneWave.h"

#include "support/WidgetTestApplication.h"

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct RecordedBeeps {
    QTemporaryDir dir;
    std::vector<int> played;
    ui::Beeps beeps{core::PreferencesFile(dir.filePath(QStringLiteral("preferences.ini"))),
                    [this](int n) { played.push_back(n); }};

    void event(int beepsInIt) {
        for (int i = 0; i < beepsInIt; ++i)
            beeps.beep();
        QApplication::processEvents();
    }
};

// A wrong click beeps once, a right answer twice, a time-out three times: each one sound.
TEST(Beeps, TheBeepsOfOneEventMakeOneSound) {
    testing_support::ensureWidgetApplication();
    RecordedBeeps r;
    r.event(1);
    r.event(2);
    r.event(3);
    r.event(4);
    EXPECT_EQ(r.played, (std::vector<int>{1, 2, 3, 3}));

    EXPECT_TRUE(r.beeps.setMuted(true));
    r.event(2);
    EXPECT_EQ(r.played.size(), 4u);
    EXPECT_TRUE(ui::Beeps(core::PreferencesFile(r.beeps.preferences().path())).muted());
}

// The real sounds come from the sound module, loaded with the first sound from its place beside
// the program: each sound is one effect, made once and played again.
TEST(Beeps, TheSoundModuleMakesTheSoundsOnce) {
    testing_support::ensureWidgetApplication();
    QTemporaryDir dir;
    ui::Beeps beeps{core::PreferencesFile(dir.filePath(QStringLiteral("preferences.ini")))};
    const auto effects = [&beeps] {
        int count = 0;
        for (const QObject* child : beeps.children())
            count += child->inherits("QSoundEffect") ? 1 : 0;
        return count;
    };
    beeps.beep();
    QApplication::processEvents();
    EXPECT_EQ(effects(), 1);
    beeps.beep();
    QApplication::processEvents();
    beeps.beep();
    beeps.beep();
    QApplication::processEvents();
    EXPECT_EQ(effects(), 2);
}

TEST(Beeps, SoundsAreShortWaveFiles) {
    const QByteArray wave = ui::toneWave({{880, 90, 25}, {1319, 150}});
    QDataStream in(wave);
    in.setByteOrder(QDataStream::LittleEndian);
    char tag[4];
    quint32 riffSize, formatSize, rate, byteRate, dataSize;
    quint16 format, channels, blockAlign, bits;
    in.readRawData(tag, 4);
    EXPECT_EQ(QByteArray(tag, 4), "RIFF");
    in >> riffSize;
    in.skipRawData(8); // WAVEfmt
    in >> formatSize >> format >> channels >> rate >> byteRate >> blockAlign >> bits;
    in.skipRawData(4); // data
    in >> dataSize;
    EXPECT_EQ(format, 1);
    EXPECT_EQ(channels, 1);
    EXPECT_EQ(rate, quint32(ui::kToneSampleRate));
    EXPECT_EQ(bits, 16);
    EXPECT_EQ(dataSize, quint32((90 * ui::kToneSampleRate / 1000 + 25 * ui::kToneSampleRate / 1000 +
                                 150 * ui::kToneSampleRate / 1000) *
                                2));
    EXPECT_EQ(riffSize, 36 + dataSize);
    EXPECT_EQ(wave.size(), 44 + qsizetype(dataSize));
}

// The dialogs of the program keep the choice in the preferences file they are given.
TEST(Beeps, TheProgramsDialogsKeepMutingInThePreferencesFile) {
    testing_support::ensureWidgetApplication();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("norrel/preferences.ini"));
    {
        ui::QtDialogs dialogs(nullptr, core::PreferencesFile(path));
        EXPECT_FALSE(dialogs.beepsMuted());
        dialogs.setBeepsMuted(true);
        EXPECT_TRUE(dialogs.beepsMuted());
    }
    EXPECT_TRUE(ui::QtDialogs(nullptr, core::PreferencesFile(path)).beepsMuted());
}

} // namespace
