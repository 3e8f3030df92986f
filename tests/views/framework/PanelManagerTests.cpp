/*
 * Drives the panel manager through showing, hiding and showing twice, with a recording panel in
 * place of the real one. The manager makes the panel from the registered template and puts it into
 * the layer, so the tests read the result from the layer's child count and from the shared log,
 * moving the scene's clock to let fades finish.
 */
#include "views/framework/PanelManager.h"
#include "views/framework/RecordingViews.h"
#include "views/framework/ViewTestScene.h"

#include <gtest/gtest.h>

using namespace Views;
using ViewTest::IndexOf;

namespace
{
class Panels : public ::testing::Test
{
protected:
    Panels()
    {
        ViewTest::RegisterRecording<ViewTest::RecordingPanel>(scene.templates, scene.context,
                                                              "Panels/UserInfoPanel", log);
        layer = scene.stage.Root().Add<Platform::UI::Node>();
        layer->Stretch();
        manager = std::make_unique<PanelManager>(scene.templates, *layer);
    }

    // Declared before the scene and so destroyed after it, because the panels on the stage keep a
    // reference to it.
    ViewTest::Log log;
    ViewTest::ViewTestScene scene;
    Platform::UI::Node* layer = nullptr;
    std::unique_ptr<PanelManager> manager;
};
} // namespace

TEST_F(Panels, ShowingMakesInitialisesAndShowsTheUserInfoPanel)
{
    manager->ShowUserInfoPanel();

    EXPECT_TRUE(manager->isUserInfoPanelShown());
    EXPECT_EQ(log, (ViewTest::Log{"UserInfoPanel init", "UserInfoPanel show"}));
    EXPECT_EQ(layer->ChildCount(), 1u);
}

TEST_F(Panels, HidingMarksThePanelNotShownAtOnceAndDestroysItWhenHidden)
{
    manager->ShowUserInfoPanel();
    scene.Step(0.5);

    manager->HideUserInfoPanel();

    // Then it is not shown any more, although it is still fading out
    EXPECT_FALSE(manager->isUserInfoPanelShown());
    ASSERT_EQ(layer->ChildCount(), 1u);
    // The recording panel fades for 0.4 s: at 0.2 s it is still in the layer, and at 0.45 s it has
    // gone.
    scene.Step(0.2);
    EXPECT_EQ(layer->ChildCount(), 1u);
    scene.Step(0.25);
    EXPECT_EQ(layer->ChildCount(), 0u);
    EXPECT_LT(IndexOf(log, "UserInfoPanel hidden"), IndexOf(log, "UserInfoPanel deinit"));
    EXPECT_EQ(std::count(log.begin(), log.end(), "UserInfoPanel deinit"), 1);
}

TEST_F(Panels, ASecondShowWhileThePanelIsUpOpensNoSecondPanel)
{
    // No time passes between the calls, so the second one arrives while the first panel is still
    // fading in.
    manager->ShowUserInfoPanel();
    manager->ShowUserInfoPanel();

    EXPECT_EQ(layer->ChildCount(), 1u);
    manager->HideUserInfoPanel();
    scene.Step(0.5);
    EXPECT_EQ(layer->ChildCount(), 0u);
}
