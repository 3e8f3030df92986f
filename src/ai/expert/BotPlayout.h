#pragma once

#include "ai/bot/BeloteBot.h"
#include "engine/cards/CardCollection.h"
#include "engine/game/Announce.h"
#include "engine/game/Bid.h"
#include "engine/game/PlayCardAction.h"
#include "engine/mechanics/TrickWinnerService.h"
#include "engine/mechanics/ValidAnnouncesService.h"
#include "engine/mechanics/ValidCardsService.h"
#include "engine/players/PlayerPlayCardContext.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Belot::AI::Expert
{

// Plays a dealt round out as the table would, with the standard player's card play in all four
// seats: every seat sees only what its own context shows, so the outcome carries the mistakes of
// play without sight of the other hands. Declarations, belote, last trick, capot and a failed
// contract are scored as the round scores them. The lists are kept between rounds.
class BotPlayout
{
public:
    BotPlayout();

    // Team 0's credited points minus team 1's. Seats in turn order (South 0 .. West 3); each hand
    // holds eight cards as a mask in card order; `first` leads the first trick.
    int Play(const std::array<std::uint32_t, 4>& dealt, int trump, int taker, int first,
             const Engine::Cards::Card* turnedUp);

private:
    Bot::BeloteBot bot;
    Engine::GameMechanics::ValidCardsService validCards;
    Engine::GameMechanics::TrickWinnerService winners;
    Engine::GameMechanics::ValidAnnouncesService announcesService;
    std::array<Engine::Cards::CardCollection, 4> hands;
    std::vector<Engine::Game::PlayCardAction> roundActions;
    std::vector<Engine::Game::PlayCardAction> trickActions;
    std::vector<Engine::Game::Announce> announces;
    std::vector<Engine::Game::Announce> found;
    std::vector<Engine::Game::Bid> bids;
    Engine::Game::Bid contract;
    Engine::Players::PlayerPlayCardContext context;
};

} // namespace Belot::AI::Expert
