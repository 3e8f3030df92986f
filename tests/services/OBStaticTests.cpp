/*
 * Checks the target score and table choice that OBStatic keeps in static state. Tables 0 to 2 each
 * have a target and a name key, and a choice can be made by table id or, for a resumed game, by
 * target. Because the state outlives a single test, the fixture resets it around each one.
 */
#include "services/OBStatic.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Services::OBStatic;

namespace
{
class OBStaticTest : public ::testing::Test
{
protected:
    // Resetting before and after keeps a choice from leaking into this test, or from it into
    // others in the same process.
    void SetUp() override { OBStatic::ResetToInitialState(); }
    void TearDown() override { OBStatic::ResetToInitialState(); }
};
} // namespace

TEST_F(OBStaticTest, BeforeAnyChoiceTheTargetIs101OnTheFirstTable)
{
    // The initial target of 101 belongs to no table: index 0 is reported, though choosing table 0
    // gives 201.
    EXPECT_EQ(OBStatic::GetMaxPoints(), 101);
    EXPECT_EQ(OBStatic::GetGameIndex(), 0);
    EXPECT_EQ(OBStatic::GetTableMarkText(), "");
}

TEST_F(OBStaticTest, EachTableHasItsTargetAndNameKey)
{
    const struct
    {
        int id;
        int target;
        const char* key;
    } tables[] = {{0, 201, "game-structure-micro-table"},
                  {1, 501, "game-structure-classic-table"},
                  {2, 1001, "game-structure-professional-table"}};
    for (const auto& table : tables)
    {
        EXPECT_EQ(OBStatic::GetScoreByID(table.id), table.target);
        EXPECT_EQ(OBStatic::GetTableMarkKey(table.id), table.key);

        OBStatic::SetMaxScore(table.id);

        EXPECT_EQ(OBStatic::GetMaxPoints(), table.target);
        EXPECT_EQ(OBStatic::GetGameIndex(), table.id);
    }
}

TEST_F(OBStaticTest, SetAndGetReturnsTheChosenTarget)
{
    EXPECT_EQ(OBStatic::SetAndGetMaxScore(1), 501);
    EXPECT_EQ(OBStatic::GetGameIndex(), 1);
}

TEST_F(OBStaticTest, AResumedGameFindsTheTableOfItsTarget)
{
    // With true as the second argument, the first is a target and not a table id, so 1001 is
    // looked up and gives table 2.
    OBStatic::SetMaxScore(1001, true);

    EXPECT_EQ(OBStatic::GetMaxPoints(), 1001);
    EXPECT_EQ(OBStatic::GetGameIndex(), 2);
}

TEST_F(OBStaticTest, AResumedTargetOfNoTableKeepsThePreviousTable)
{
    // Table 1 is chosen first so that keeping the index can be told apart from falling back to 0.
    // The target still becomes 300.
    OBStatic::SetMaxScore(1);

    OBStatic::SetMaxScore(300, true);

    EXPECT_EQ(OBStatic::GetMaxPoints(), 300);
    EXPECT_EQ(OBStatic::GetGameIndex(), 1);
}

TEST_F(OBStaticTest, ATableIdOtherThanZeroToTwoIsRefusedAndChangesNothing)
{
    // Starting from table 2 makes a change visible, and -1 and 3 are the ids just outside the
    // valid range.
    OBStatic::SetMaxScore(2);

    for (const int id : {-1, 3})
    {
        EXPECT_THROW(OBStatic::SetMaxScore(id), std::out_of_range);
        EXPECT_THROW(OBStatic::GetScoreByID(id), std::out_of_range);
        EXPECT_THROW(OBStatic::GetTableMarkKey(id), std::out_of_range);
    }
    EXPECT_EQ(OBStatic::GetMaxPoints(), 1001);
    EXPECT_EQ(OBStatic::GetGameIndex(), 2);
}

TEST_F(OBStaticTest, TheTableNameIsKeptAsSet)
{
    OBStatic::SetTableMarkText("Table classique");

    EXPECT_EQ(OBStatic::GetTableMarkText(), "Table classique");
}
