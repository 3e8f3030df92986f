/*
 * Checks RoomService against an in-memory preference store: which bots it seats, when it writes
 * them down, and what it remembers about the table. GetBotNumber takes the user's own avatar
 * number and moves on one seat per call, so the order of calls is the seat order. The third call
 * writes the list, and a later service built on the same store reads it back. GetTableCards
 * changes state as well as returning cards, so the order of the checks matters in the trick test.
 */
#include "services/RoomService.h"

#include "platform/system/MemoryPreferences.h"
#include "services/BotNumbersJson.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

using Services::BotNumbersJson;
using Services::RoomService;
using ::testing::ElementsAre;

namespace Views::Gameplay
{
// The table's card widget; the service only holds it.
class CardItem
{
public:
    explicit CardItem(int cardId) : id(cardId) {}
    int id;
};
} // namespace Views::Gameplay

namespace
{

std::vector<int> StoredBots(const Platform::MemoryPreferences& preferences)
{
    // FromJson gives an empty result for text it rejects, which becomes an empty vector here, so a
    // comparison with three bots fails cleanly.
    const auto stored = BotNumbersJson::FromJson(preferences.GetString(RoomService::BotNumbersKey));
    return stored ? stored->botNumbers : std::vector<int>{};
}

} // namespace

TEST(RoomService, ANewGameSeatsThreeDistinctBotsUnlikeTheUserAndStoresThemInSeatOrder)
{
    for (std::uint32_t seed = 0; seed < 200; ++seed)
    {
        // The store must be new for each seed: with a shared one, the second seed would resume the
        // bots saved by the first instead of drawing.
        Platform::MemoryPreferences preferences;
        RoomService room(preferences, seed);

        // A braced list evaluates its calls from left to right, so bots[0] is the first seat.
        // Ordinary function arguments would not guarantee that.
        const std::vector<int> bots{room.GetBotNumber(5), room.GetBotNumber(5), room.GetBotNumber(5)};

        const std::set<int> distinct(bots.begin(), bots.end());
        EXPECT_EQ(distinct.size(), 3u);
        for (const int bot : bots)
        {
            EXPECT_NE(bot, 5);
            EXPECT_GE(bot, 0);
            EXPECT_LE(bot, 13);
        }
        // The exact text is compared, so this pins the key name, the lack of spaces and the seat
        // order: bots 3, 7 and 11 must give {"botNumbers":[3,7,11]}.
        EXPECT_EQ(preferences.GetString(RoomService::BotNumbersKey),
                  "{\"botNumbers\":[" + std::to_string(bots[0]) + "," + std::to_string(bots[1]) + "," +
                      std::to_string(bots[2]) + "]}");
    }
}

TEST(RoomService, TheBotsAreStoredOnlyOnceTheThirdIsSeated)
{
    Platform::MemoryPreferences preferences;
    RoomService room(preferences, 1);

    room.GetBotNumber(0);
    room.GetBotNumber(0);
    // Two seated bots leave no key behind, so a game broken off during seating cannot leave a
    // partial list to resume.
    EXPECT_FALSE(preferences.HasKey(RoomService::BotNumbersKey));
    room.GetBotNumber(0);
    EXPECT_TRUE(preferences.HasKey(RoomService::BotNumbersKey));
}

TEST(RoomService, EveryAvatarCanBeDrawn)
{
    std::set<int> seen;
    for (std::uint32_t seed = 0; seed < 200; ++seed)
    {
        Platform::MemoryPreferences preferences;
        RoomService room(preferences, seed);
        seen.insert(room.GetBotNumber(13));
    }
    // Avatars run from 0 to 13, which is 14 numbers; leaving out the user's 13 makes 13 that must
    // each turn up as a first bot within the 200 seeds.
    EXPECT_EQ(seen.size(), 13u);
    EXPECT_EQ(seen.count(13), 0u);
}

TEST(RoomService, AResumedGameGetsTheStoredBotsBackInOrder)
{
    Platform::MemoryPreferences preferences;
    preferences.SetString(RoomService::BotNumbersKey, R"({"botNumbers":[3,7,11]})");
    RoomService room(preferences, 1);

    EXPECT_EQ(room.GetBotNumber(3), 3);
    EXPECT_EQ(room.GetBotNumber(3), 7);
    EXPECT_EQ(room.GetBotNumber(3), 11);
    EXPECT_EQ(preferences.GetString(RoomService::BotNumbersKey), R"({"botNumbers":[3,7,11]})");
}

TEST(RoomService, ANewTableOfTheSameGameShowsTheSameBots)
{
    Platform::MemoryPreferences preferences;
    std::vector<int> first;
    {
        RoomService room(preferences, 42);
        first = {room.GetBotNumber(2), room.GetBotNumber(2), room.GetBotNumber(2)};
    }

    // The first service is gone by now and the seed differs, so the preferences are what carries
    // the bots over.
    RoomService resumed(preferences, 43);

    EXPECT_EQ((std::vector<int>{resumed.GetBotNumber(2), resumed.GetBotNumber(2), resumed.GetBotNumber(2)}),
              first);
}

TEST(RoomService, ADamagedStoredValueCountsAsNoBotsAndIsReplaced)
{
    // In turn: too few bots, no JSON, a repeated bot, a number above 13, a string among the
    // numbers, and an array without its object. One bad entry discards the whole list, so valid
    // numbers beside it are not kept as seats.
    for (const char* stored :
         {R"({"botNumbers":[3,7]})", "not json", R"({"botNumbers":[3,3,4]})", R"({"botNumbers":[3,7,14]})",
          R"({"botNumbers":[3,"7",1]})", R"([3,7,11])", ""})
    {
        Platform::MemoryPreferences preferences;
        preferences.SetString(RoomService::BotNumbersKey, stored);
        RoomService room(preferences, 9);

        const std::vector<int> bots{room.GetBotNumber(0), room.GetBotNumber(0), room.GetBotNumber(0)};

        EXPECT_EQ(std::set<int>(bots.begin(), bots.end()).size(), 3u) << stored;
        EXPECT_EQ(std::count(bots.begin(), bots.end(), 0), 0) << stored;
        EXPECT_EQ(StoredBots(preferences), bots) << stored;
    }
}

TEST(RoomService, LeavingForgetsTheStoredBots)
{
    Platform::MemoryPreferences preferences;
    preferences.SetString(RoomService::BotNumbersKey, R"({"botNumbers":[3,7,11]})");
    RoomService room(preferences, 1);
    room.GetBotNumber(0);

    room.SetBotNumbersToDefault();

    EXPECT_FALSE(preferences.HasKey(RoomService::BotNumbersKey));
    const int next = room.GetBotNumber(0);
    EXPECT_NE(next, 0);
}

TEST(RoomService, StartsWithEmptyResultsAndTheFirstSeat)
{
    Platform::MemoryPreferences preferences;
    RoomService room(preferences);

    EXPECT_EQ(room.GetDealOrder(), 0);
    // The results are objects from the start, so callers can read points before a round has ended;
    // those points are 0 and 0.
    ASSERT_NE(room.GetRoundResults(), nullptr);
    ASSERT_NE(room.GetGameEndResults(), nullptr);
    EXPECT_EQ(room.GetGamePoints(), std::make_pair(0, 0));
    EXPECT_FALSE(room.GetOpenCard().has_value());
    EXPECT_TRUE(room.GetAvailableBids().empty());
    EXPECT_TRUE(room.GetTableCards().empty());
}

TEST(RoomService, KeepsTheLatestTableFacts)
{
    Platform::MemoryPreferences preferences;
    RoomService room(preferences);
    auto result = std::make_shared<Network::Data::RoundResultBody>();
    result->southNorthPoints = 112;
    result->eastWestPoints = 50;

    room.SetDealOrder(3);
    room.SetAvailableBids({0, 1, 2, 8});
    room.SetOpenCard(Views::Gameplay::Data::Card(2, 4));
    room.SetRoundResults(result);

    EXPECT_EQ(room.GetDealOrder(), 3);
    EXPECT_THAT(room.GetAvailableBids(), ElementsAre(0, 1, 2, 8));
    EXPECT_EQ(room.GetOpenCard(), Views::Gameplay::Data::Card(2, 4));
    // The pair is ordered south-north first, then east-west, and is read from the round result set
    // above.
    EXPECT_EQ(room.GetGamePoints(), std::make_pair(112, 50));
    room.Initialize();
    EXPECT_EQ(room.GetDealOrder(), 0);
}

TEST(RoomService, TakingTheTableCardsMakesThemTheLastTrickAndStartsAnEmptyTrick)
{
    Platform::MemoryPreferences preferences;
    RoomService room(preferences);
    for (int id = 0; id < 4; ++id)
    {
        room.AddToTableCardsList(std::make_shared<Views::Gameplay::CardItem>(id));
    }

    // Taking empties the table, so the cards are kept in a local for the checks below.
    const auto taken = room.GetTableCards();

    ASSERT_EQ(taken.size(), 4u);
    EXPECT_EQ(taken[3]->id, 3);
    EXPECT_EQ(room.GetLastHandCards(), taken);
    room.AddToTableCardsList(std::make_shared<Views::Gameplay::CardItem>(9));
    // This has to come before the next GetTableCards call, which would make card 9 the last trick
    // in place of these four.
    EXPECT_EQ(room.GetLastHandCards().size(), 4u);
    EXPECT_EQ(room.GetTableCards().size(), 1u);

    room.SetToDefault();
    EXPECT_TRUE(room.GetLastHandCards().empty());
    EXPECT_TRUE(room.GetTableCards().empty());
}
