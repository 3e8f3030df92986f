#pragma once

#include "ai/bot/PredictableSuitInfo.h"
#include "engine/mechanics/TrickWinnerService.h"
#include "engine/players/PlayerPlayCardContext.h"
#include "engine/players/PlayerPosition.h"

#include <array>
#include <optional>
#include <string>

namespace Belot::AI::Bot
{

// Works out, from the public history of the round, what the computer player can know about the
// hidden hands: the unseen cards, the suits each other seat has run out of, the cards a seat must
// hold (declared, or by elimination) and the highest trump a seat can still hold. Built afresh for
// every card decision; nothing is carried from one decision to the next.
//
// The deductions assume that a seat that did not follow holds none of the led suit; that a seat
// that discarded on a side suit while neither before nor after its card its own team was winning
// holds no trump above the winning trump (none at all while a side card wins); and that a seat
// that did not take the lead on a trump lead holds no trump above the winning trump.
class PlayersCardAnalyser
{
public:
    // Runs the analysis for the seat named by context.MyPosition. The trick winner takes no part
    // in the deduction. A context that cannot be read to the end (a missing list or card) ends the
    // analysis silently, keeping what was deduced up to there.
    PlayersCardAnalyser(const Engine::Players::PlayerPlayCardContext& context,
                        std::optional<Engine::Players::PlayerPosition> trickWinner);

    // The entry of a seat.
    const PredictableSuitInfo& GetPlayerPredict(Engine::Players::PlayerPosition player) const;

    // A debugging dump of the four entries in seat order, South first.
    std::string ToString() const;

private:
    void Analyse(const Engine::Players::PlayerPlayCardContext& context);
    PredictableSuitInfo& Entry(Engine::Players::PlayerPosition player);

    Engine::GameMechanics::TrickWinnerService trickWinnerService;
    // South, East, North and West, in that order.
    std::array<PredictableSuitInfo, 4> playersCardInfo;
};

} // namespace Belot::AI::Bot
