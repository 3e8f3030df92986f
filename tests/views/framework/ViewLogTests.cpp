/*
 * Asks the screen and popup managers for views that have no template, then reads the captured log
 * to check that the failure is reported there as well as in the returned task. Each test builds
 * its managers first and starts capturing just before the request. No frame is run, so the task
 * must have failed and the error been written by the time the call returns.
 */
#include "log/CapturedLog.h"
#include "views/framework/EventSystemManager.h"
#include "views/framework/PopupsManager.h"
#include "views/framework/ScreenManager.h"
#include "views/framework/ViewTestScene.h"

#include <gtest/gtest.h>

using Log::CapturedLog;
using Log::Level;

namespace
{
// A scene whose template registry holds nothing, so that every view it is asked for is missing.
struct SceneWithoutTemplates
{
    SceneWithoutTemplates()
    {
        layer = scene.stage.Root().Add<Platform::UI::Node>();
        layer->Stretch();
    }

    ViewTest::ViewTestScene scene;
    Platform::UI::TemplateRegistry empty;
    Platform::UI::Node* layer = nullptr;
};
} // namespace

TEST(ViewLog, AScreenThatCannotBeShownIsLoggedAsAnErrorNamingItsTemplate)
{
    SceneWithoutTemplates given;
    Views::ScreenManager screens(given.empty, *given.layer);
    CapturedLog log;

    const Views::ViewTask task = screens.LoadingToLobbyTransition();

    ASSERT_TRUE(task.IsFailed());
    EXPECT_TRUE(log.Contains(Level::Error, "Showing the screen LobbyScreen failed: "));
    EXPECT_TRUE(log.Contains(Level::Error, "Screens/LobbyScreen"));
}

TEST(ViewLog, APopupThatCannotBeShownIsLoggedAsAnErrorNamingItsTemplate)
{
    SceneWithoutTemplates given;
    Views::EventSystemManager eventSystem{given.scene.stage};
    Views::PopupsManager popups(given.empty, *given.layer, eventSystem);
    CapturedLog log;

    const Views::ViewTask task = popups.ShowPopup("LeaveGamePopup");

    ASSERT_TRUE(task.IsFailed());
    const auto lines = log.Lines();
    // Exactly one line is required, so the popup's name and its template path must both stand in
    // the same error. The screen test above looks for its two texts separately and would accept
    // them on different lines.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front().Severity, Level::Error);
    EXPECT_NE(lines.front().Text.find("Showing the popup LeaveGamePopup failed: "), std::string::npos)
        << lines.front().Text;
    EXPECT_NE(lines.front().Text.find("Popups/LeaveGamePopup"), std::string::npos) << lines.front().Text;
}
