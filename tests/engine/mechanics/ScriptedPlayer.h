/*
 * Supplies a test double for IPlayer that answers bidding and card questions from optional
 * callbacks and logs questions and notices in public vectors. A test sets the callbacks before
 * play and reads the logs afterwards or from inside a callback. Both questions are counted and
 * logged before their callback runs, so a callback already finds its own question there.
 */
#pragma once

#include "engine/players/IPlayer.h"

#include <functional>
#include <string>
#include <vector>

namespace Belot::Engine::Tests
{

// A seat whose decisions come from the test and which remembers everything it was asked and told.
// By default it passes and plays the first legal card in card order.
class ScriptedPlayer : public Players::IPlayer
{
public:
    std::function<Players::BidDecision(const Players::PlayerGetBidContext&)> Bid;
    std::function<Game::PlayCardAction(const Players::PlayerPlayCardContext&)> Play;
    std::function<void(const Game::RoundResult&)> RoundEnded;

    Players::BidDecision GetBid(const Players::PlayerGetBidContext& context) override
    {
        ++BidQuestions;
        BidContexts.push_back(context);
        // An empty std::function tests false, and a default BidDecision stands for a pass.
        return Bid ? Bid(context) : Players::BidDecision{};
    }

    Game::PlayCardAction PlayCard(const Players::PlayerPlayCardContext& context) override
    {
        ++PlayQuestions;
        PlayContexts.push_back(context);
        return Play ? Play(context)
                    : Game::PlayCardAction(context.AvailableCardsToPlay.FirstOrDefault(), true);
    }

    std::vector<Game::Announce> GetAnnounces(const Players::PlayerGetAnnouncesContext& context) override
    {
        ShownAnnounces.push_back({context.TrickNumber, context.MyPosition, context.AvailableAnnounces});
        // There is no callback for declarations: the seat declares everything it is offered.
        return context.AvailableAnnounces;
    }

    void OnCardDistribution(const Players::CardDistributionContext& context) override
    {
        // MyCards is dereferenced so that the log holds the cards themselves and later changes to
        // the hand do not alter it.
        Distributions.push_back({context.MyPosition, *context.MyCards});
    }

    void OnBidAction(const Players::PlayerGetBidContext& context) override
    {
        // Reads the newest bid from the end of the list. The list must not be empty, since back()
        // is undefined then.
        BidNotices.push_back({context.MyPosition, context.Bids->back().Type, context.FirstTrick});
    }

    void OnPlayCardAction(const Game::PlayCardAction& action) override { PlayNotices.push_back(action); }
    void EndOfTrick(const Game::TrickResult& result) override { Tricks.push_back(result); }
    void EndOfRound(const Game::RoundResult& result) override
    {
        Rounds.push_back(result);
        // The result is already in Rounds when the callback runs. An unset callback must be
        // skipped, because calling an empty std::function throws.
        if (RoundEnded)
        {
            RoundEnded(result);
        }
    }
    void EndOfGame(const Game::GameResult& result) override { Games.push_back(result); }

    struct Shown
    {
        int TrickNumber;
        Players::PlayerPosition Position;
        std::vector<Game::Announce> Announces;
    };
    struct Distribution
    {
        Players::PlayerPosition Position;
        Cards::CardCollection Cards;
    };
    struct BidNotice
    {
        Players::PlayerPosition Position;
        Game::BidType Type;
        bool FirstTrick;
    };

    // Nothing here resets the counters and logs, so a seat used for two rounds adds up both.
    int BidQuestions = 0;
    int PlayQuestions = 0;
    std::vector<Players::PlayerGetBidContext> BidContexts;
    std::vector<Players::PlayerPlayCardContext> PlayContexts;
    std::vector<Shown> ShownAnnounces;
    std::vector<Distribution> Distributions;
    std::vector<BidNotice> BidNotices;
    std::vector<Game::PlayCardAction> PlayNotices;
    std::vector<Game::TrickResult> Tricks;
    std::vector<Game::RoundResult> Rounds;
    std::vector<Game::GameResult> Games;
};

} // namespace Belot::Engine::Tests
