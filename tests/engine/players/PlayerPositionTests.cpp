/*
 * Checks the helpers for seats and teams: turn order, list index, partner, team and printed name.
 * A table asks the first three of every position, including those that are not seats, and two
 * plain tests cover the rest. Other code uses these indexes to reach arrays of four seats, so the
 * order South, East, North, West matters.
 */
#include "engine/players/PlayerPositionExtensions.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

using Belot::Engine::Players::PlayerPosition;
using Belot::Engine::Players::PlayerPositionExtensions;

namespace
{

constexpr PlayerPosition S = PlayerPosition::South;
constexpr PlayerPosition E = PlayerPosition::East;
constexpr PlayerPosition N = PlayerPosition::North;
constexpr PlayerPosition W = PlayerPosition::West;
// This and the two teams below are values of the same enum but not seats, so the helpers need a
// defined answer for them.
constexpr PlayerPosition U = PlayerPosition::Unknown;
constexpr PlayerPosition SN = PlayerPosition::SouthNorthTeam;
constexpr PlayerPosition EW = PlayerPosition::EastWestTeam;

// One position with its expected answers: who plays after it, its place in a seat list and its
// partner.
struct SeatCase
{
    PlayerPosition position;
    PlayerPosition next;
    int index;
    PlayerPosition teammate;
};

// Prints the position by name when a case fails, instead of the bytes of the struct.
void PrintTo(const SeatCase& c, std::ostream* out)
{
    *out << PlayerPositionExtensions::Name(c.position);
}

class Seat : public testing::TestWithParam<SeatCase>
{
};

} // namespace

TEST_P(Seat, NextIndexAndTeammate)
{
    const auto& param = GetParam();
    EXPECT_EQ(PlayerPositionExtensions::Next(param.position), param.next);
    EXPECT_EQ(PlayerPositionExtensions::Index(param.position), param.index);
    EXPECT_EQ(PlayerPositionExtensions::GetTeammate(param.position), param.teammate);
}

// The four seats form a circle, S to E to N to W and back to S, and a partner is two steps away.
// The last three cases fix the fallback for positions that are not seats: next is South, the index
// is 0 and the teammate is East.
INSTANTIATE_TEST_SUITE_P(Seats, Seat,
                         testing::Values(SeatCase{S, E, 0, N}, SeatCase{E, N, 1, W}, SeatCase{N, W, 2, S},
                                         SeatCase{W, S, 3, E}, SeatCase{U, S, 0, E}, SeatCase{SN, S, 0, E},
                                         SeatCase{EW, S, 0, E}),
                         TestSupport::NamedBy([](const SeatCase& c)
                                              { return PlayerPositionExtensions::Name(c.position); }));

TEST(PlayerPositionExtensions, PartnersAndTheSameSeatAreInOneTeam)
{
    EXPECT_TRUE(PlayerPositionExtensions::IsInSameTeamWith(N, N));
    EXPECT_TRUE(PlayerPositionExtensions::IsInSameTeamWith(S, N));
    EXPECT_TRUE(PlayerPositionExtensions::IsInSameTeamWith(W, E));
    EXPECT_FALSE(PlayerPositionExtensions::IsInSameTeamWith(S, E));
    EXPECT_FALSE(PlayerPositionExtensions::IsInSameTeamWith(N, W));
    // Unknown shares no team with East, even though GetTeammate answers East for it in the table
    // above.
    EXPECT_FALSE(PlayerPositionExtensions::IsInSameTeamWith(U, E));
}

TEST(PlayerPositionExtensions, SeatListOrderAndNames)
{
    for (int index = 0; index < 4; ++index)
    {
        // Going from index to seat and back must give the same number, for 0 to 3.
        EXPECT_EQ(PlayerPositionExtensions::Index(PlayerPositionExtensions::FromIndex(index)), index);
    }
    EXPECT_EQ(PlayerPositionExtensions::Name(E), "East");
    EXPECT_EQ(PlayerPositionExtensions::Name(SN), "SouthNorthTeam");
    // No position has the value 3, so the name falls back to the number as text.
    EXPECT_EQ(PlayerPositionExtensions::Name(static_cast<PlayerPosition>(3)), "3");
    EXPECT_EQ(PlayerPositionExtensions::GetTeam(W), EW);
    EXPECT_EQ(PlayerPositionExtensions::GetTeam(S), SN);
    // Unknown belongs to no team and comes back unchanged.
    EXPECT_EQ(PlayerPositionExtensions::GetTeam(U), U);
}
