/*
 * Drives a table's popup service through queuing, hiding and interruption by a priority popup. The
 * fixture registers recording popups that write their lifecycle lines to a shared log. Each test
 * then makes a table, requests popups by name and steps the scene so the queue can move on, before
 * checking the log and the service's state.
 */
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
    // Registration comes before any show request; the paths carry a "Popups/" prefix that the
    // names given to ShowPopup leave out.
    GameplayPopupsManagerTest()
    {
        for (const char* path : {"Popups/FirstPopup", "Popups/SecondPopup", "Popups/OverPopup"})
        {
            ViewTest::RegisterRecording<ViewTest::RecordingPopup>(scene.templates, scene.context, path, log);
        }
    }

    // Counts whole-line matches, so a popup shown, hidden and shown again gives 2 for its "shown"
    // line.
    int Logged(const std::string& line) const
    {
        return static_cast<int>(std::count(log.begin(), log.end(), line));
    }

    std::vector<bool> dims;
};

TEST_F(GameplayPopupsManagerTest, PopupsGoIntoTheTableOneAtATimeAndTheLastOneUndims)
{
    TableView& table = MakeTable();
    auto& tablePopups = table.Services().Popups;
    auto subscription = tablePopups.Dim().Subscribe([this](bool dim) { dims.push_back(dim); });

    tablePopups.ShowPopup("FirstPopup", {.Dim = true, .CloseOnTapOut = false});
    tablePopups.ShowPopup("SecondPopup", {.Dim = false, .CloseOnTapOut = true});
    scene.Step(0.5);
    ASSERT_NE(tablePopups.Current(), nullptr);
    EXPECT_EQ(tablePopups.Current()->Parent(), &table);
    EXPECT_EQ(tablePopups.QueuedCount(), 1u);
    EXPECT_EQ(Logged("SecondPopup init"), 0);
    // The first popup asked for false and is still current, so this true comes from the second
    // request, although its popup is still waiting.
    EXPECT_TRUE(tablePopups.CloseOnTapOut().Value());

    tablePopups.HidePopup();
    scene.Step(1.0);
    EXPECT_EQ(tablePopups.Current()->Name(), "SecondPopup");
    tablePopups.HidePopup();
    scene.Step(1.0);
    EXPECT_EQ(tablePopups.Current(), nullptr);
    ASSERT_FALSE(dims.empty());
    EXPECT_FALSE(dims.back());

    // With nothing on screen a hide does nothing
    const std::size_t lines = log.size();
    tablePopups.HidePopup();
    scene.Step(0.5);
    EXPECT_EQ(log.size(), lines);
}

TEST_F(GameplayPopupsManagerTest, AQueuedPopupsTaskFinishesWhenItHasShown)
{
    TableView& table = MakeTable();
    auto& tablePopups = table.Services().Popups;
    tablePopups.ShowPopup("FirstPopup", {.Dim = true, .CloseOnTapOut = false});
    const Views::ViewTask second =
        tablePopups.ShowPopup("SecondPopup", {.Dim = true, .CloseOnTapOut = false});
    scene.Step(1.0);
    // Time alone does not finish the task while the first popup holds the screen.
    EXPECT_TRUE(second.IsPending());

    tablePopups.HidePopup();
    scene.Step(1.0);
    EXPECT_EQ(Logged("SecondPopup shown"), 1);
    EXPECT_TRUE(second.IsFinished());
}

TEST_F(GameplayPopupsManagerTest, APriorityPopupHidesTheCurrentOneWhichComesBackAfterIt)
{
    TableView& table = MakeTable();
    auto& tablePopups = table.Services().Popups;
    tablePopups.ShowPopup("FirstPopup", {.Dim = true, .CloseOnTapOut = false});
    scene.Step(0.5);
    tablePopups.ShowPriorityPopup("OverPopup", {.Dim = true, .CloseOnTapOut = false});
    scene.Step(1.0);
    EXPECT_EQ(Logged("FirstPopup hidden"), 1);
    EXPECT_EQ(Logged("OverPopup shown"), 1);
    // The priority popup has its own slot, so the hidden popup remains current underneath it.
    EXPECT_EQ(tablePopups.Current()->Name(), "FirstPopup");

    // This hide closes the priority popup, not the current one, which then shows a second time.
    tablePopups.HidePopup();
    scene.Step(1.0);
    EXPECT_EQ(tablePopups.Priority(), nullptr);
    EXPECT_EQ(Logged("FirstPopup shown"), 2);
    EXPECT_TRUE(tablePopups.Dim().Value());
}

} // namespace
} // namespace TableTest
