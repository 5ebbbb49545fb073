/*
 * Runs Main against a scripted toolkit and a temporary program folder, then checks the logged
 * window calls, the milliseconds slept and the game state left behind. G, the main window and the
 * sleep handler are global, so the fixture resets them before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/start_up.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "state/module_state.h"
#include "support/scripted_toolkit.h"
#include "support/temp_folder.h"
#include "ui/frm_main.h"

namespace {

class StartUpWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        G = ModuleState{};
        ResetMainWindow();
        SetProgramFolder(folder.Path());
        // The lambda captures this fixture, so TearDown has to clear the handler before slept goes
        // away.
        SetSleepHandler([this](uint32_t ms) { slept += ms; });
    }
    void TearDown() override {
        SetSleepHandler(nullptr);
        ResetMainWindow();
        G = ModuleState{};
    }
    TempFolder folder;
    ScriptedToolkit toolkit;
    uint32_t slept = 0;
};

}  // namespace

TEST_F(StartUpWindowsTest, SplashClosesBeforeTheMainWindowLoads) {
    Main();
    EXPECT_EQ(toolkit.Log, (std::vector<std::string>{"attach frmOPEN", "show frmOPEN modal", "detach frmOPEN",
                                                      "attach frmMain", "show frmMain"}));
    // 1100 ms in total. The run without a splash sleeps 0 ms, so all of it belongs to the splash.
    EXPECT_EQ(slept, 10u * 60u + 500u);
    EXPECT_TRUE(frmMain().Visible());
    EXPECT_EQ(G.OriginX, 258);  // the load event ran
    EXPECT_FALSE(frmMain().TMC.Enabled());
}

TEST_F(StartUpWindowsTest, AnyDebugModeSkipsTheSplash) {
    folder.Write("Velbo.ini", "[Setting]\r\nDebugMode=10\r\n");
    Main();
    EXPECT_EQ(toolkit.Log, (std::vector<std::string>{"attach frmMain", "show frmMain"}));
    EXPECT_EQ(slept, 0u);
}

TEST_F(StartUpWindowsTest, TheMainWindowsTimerRunsTheGameTick) {
    Main();
    EXPECT_EQ(G.MonthTick, 0);
    frmMain().TMC.RaiseTimer();
    EXPECT_EQ(G.MonthTick, 1);
}
