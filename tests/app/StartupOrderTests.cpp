#include "GameplayAppSupport.h"

#include "app/ArtLoader.h"
#include "platform/art/ArtNames.h"
#include "platform/graphics/SpriteRegistry.h"

#include <gtest/gtest.h>

#include <string>

using namespace GameplayApp;

namespace
{
namespace Art = Platform::Art::ArtNames;
} // namespace

// The first frame needs only the loading screen: its pictures are ready when the game is made,
// every other picture is drawn once that frame is out.
TEST(StartupOrder, TheLoadingScreensPicturesComeBeforeTheFirstFrameAndTheRestAfterIt)
{
    AppTest::AppHarness harness(SmallWindow());
    const Platform::SpriteRegistry& sprites = harness.App().Sprites();
    EXPECT_NE(sprites.Find(std::string(Art::Logo)), nullptr);
    EXPECT_NE(sprites.Find(std::string(Art::TableFelt)), nullptr);
    EXPECT_EQ(sprites.Find(Art::CardFace(0, 0)), nullptr);
    EXPECT_FALSE(harness.App().Art().IsDone());

    harness.Step(AppTest::AppHarness::FrameSeconds);
    EXPECT_EQ(harness.App().Loop().FramesDrawn(), 1u);
    ASSERT_NE(harness.Scene().LoadingScreen(), nullptr);

    ASSERT_TRUE(StepUntil(
        harness, [&] { return harness.App().Art().IsDone(); }, 6.0))
        << "the rest of the art arrives while the loading screen shows";
    EXPECT_NE(sprites.Find(Art::CardFace(0, 0)), nullptr);
}
