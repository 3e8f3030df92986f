#include "views/gameplay/TableTestBed.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace TableTest
{
namespace
{

using Views::Gameplay::TableView;

class GameplayPopupsManagerTest : public ::testing::Test, protected TableTestBed
{
protected:
    GameplayPopupsManagerTest()
    {
        for (const char* path : {"Popups/FirstPopup", "Popups/SecondPopup", "Popups/OverPopup"})
        {
            ViewTest::RegisterRecording<ViewTest::RecordingPopup>(scene.templates, scene.context, path, log);
        }
    }

    int Logged(const std::string& line) const
    {
        return static_cast<int>(std::count(log.begin(), log.end(), line));
    }

    std::vector<bool> dims;
};

TEST_F(GameplayPopupsManagerTest, PopupsGoIntoTheTableOneAtATimeAndTheLastOneUndims)
{
    TableView& table = MakeTable();
    auto& popups = table.Services().Popups;
    auto subscription = popups.Dim().Subscribe([this](bool dim) { dims.push_back(dim); });

    popups.ShowPopup("FirstPopup", {.Dim = true, .CloseOnTapOut = false});
    popups.ShowPopup("SecondPopup", {.Dim = false, .CloseOnTapOut = true});
    scene.Step(0.5);
    ASSERT_NE(popups.Current(), nullptr);
    EXPECT_EQ(popups.Current()->Parent(), &table);
    EXPECT_EQ(popups.QueuedCount(), 1u);
    EXPECT_EQ(Logged("SecondPopup init"), 0);
    EXPECT_TRUE(popups.CloseOnTapOut().Value());

    popups.HidePopup();
    scene.Step(1.0);
    EXPECT_EQ(popups.Current()->Name(), "SecondPopup");
    popups.HidePopup();
    scene.Step(1.0);
    EXPECT_EQ(popups.Current(), nullptr);
    ASSERT_FALSE(dims.empty());
    EXPECT_FALSE(dims.back());

    // With nothing on screen a hide does nothing
    const std::size_t lines = log.size();
    popups.HidePopup();
    scene.Step(0.5);
    EXPECT_EQ(log.size(), lines);
}

TEST_F(GameplayPopupsManagerTest, APriorityPopupHidesTheCurrentOneWhichComesBackAfterIt)
{
    TableView& table = MakeTable();
    auto& popups = table.Services().Popups;
    popups.ShowPopup("FirstPopup", {.Dim = true, .CloseOnTapOut = false});
    scene.Step(0.5);
    popups.ShowPriorityPopup("OverPopup", {.Dim = true, .CloseOnTapOut = false});
    scene.Step(1.0);
    EXPECT_EQ(Logged("FirstPopup hidden"), 1);
    EXPECT_EQ(Logged("OverPopup shown"), 1);
    EXPECT_EQ(popups.Current()->Name(), "FirstPopup");

    popups.HidePopup();
    scene.Step(1.0);
    EXPECT_EQ(popups.Priority(), nullptr);
    EXPECT_EQ(Logged("FirstPopup shown"), 2);
    EXPECT_TRUE(popups.Dim().Value());
}

} // namespace
} // namespace TableTest
