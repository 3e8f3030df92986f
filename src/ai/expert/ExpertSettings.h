#pragma once

#include <cstdint>

namespace Belot::AI::Expert
{

// How hard the Expert thinks: the deals it draws per decision and how deep it searches them.
struct ExpertSettings
{
    // Deals drawn for a card decision: at least PlayMinDeals, then more while the search has used
    // fewer than PlayNodeBudget nodes (a playout's cards count as nodes), up to PlayDeals.
    int PlayDeals = 32;
    int PlayMinDeals = 4;
    std::uint64_t PlayNodeBudget = 300000;
    // With at most this many tricks left (the one in progress included) each deal is searched to
    // the end; earlier, the search covers the trick in progress and PlayTrickLimit more, and the
    // rest is played out by rule.
    int PlayExactTricks = 6;
    int PlayTrickLimit = 1;
    // Deals drawn for a bid decision; every choice the turn allows is scored on each of them.
    int BidDeals = 128;
    // A suit is bid when its expected points per round for the seat's team beat passing by more
    // than this.
    int BidMargin = 0;
    // The seed of every draw; each decision mixes it with what the seat sees.
    std::uint64_t Seed = 0;
};

} // namespace Belot::AI::Expert
