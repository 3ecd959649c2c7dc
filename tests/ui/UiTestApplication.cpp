#include "ui/Fonts.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Widgets need one QApplication for the whole test program; gtest_main provides no hook, so a
// global environment, registered before main runs, makes it.
class UiTestApplication : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QApplication>(argc_, argv_);
        ui::installFontSubstitutions();
    }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[18] = "norrel_ui_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] const ::testing::Environment* const kApplication =
    ::testing::AddGlobalTestEnvironment(new UiTestApplication);

} // namespace
