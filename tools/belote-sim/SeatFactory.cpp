/*
 * Turns the name of a player kind into a new player by walking one constant table of names and
 * maker functions. The membership test, the list for messages and the creation all read that same
 * table, so a new entry reaches all three.
 */
#include "SeatFactory.h"

#include "ai/bot/BeloteBot.h"
#include "ai/expert/ExpertPlayer.h"
#include "engine/players/DummyPlayer.h"
#include "engine/players/RandomPlayer.h"

#include <array>
#include <functional>
#include <stdexcept>
#include <utility>

namespace BeloteSim
{

namespace
{

using Maker = std::unique_ptr<Belot::Engine::Players::IPlayer> (*)();

// Adding a kind of player is one line here.
const std::array<std::pair<std::string_view, Maker>, 4> kinds{{
    {"bot",
     []
     {
         // The conversion to the base pointer is spelled out because the lambda must return
         // exactly that type to convert to Maker.
         return std::unique_ptr<Belot::Engine::Players::IPlayer>(
             std::make_unique<Belot::AI::Bot::BeloteBot>());
     }},
    {"expert",
     []
     {
         return std::unique_ptr<Belot::Engine::Players::IPlayer>(
             std::make_unique<Belot::AI::Expert::ExpertPlayer>());
     }},
    {"dummy",
     []
     {
         return std::unique_ptr<Belot::Engine::Players::IPlayer>(
             std::make_unique<Belot::Engine::Players::DummyPlayer>());
     }},
    {"random",
     []
     {
         return std::unique_ptr<Belot::Engine::Players::IPlayer>(
             std::make_unique<Belot::Engine::Players::RandomPlayer>());
     }},
}};

} // namespace

bool SeatFactory::IsKnown(std::string_view kind)
{
    for (const auto& [name, maker] : kinds)
    {
        if (name == kind)
        {
            return true;
        }
    }
    return false;
}

std::string SeatFactory::KnownKinds()
{
    std::string names;
    for (const auto& [name, maker] : kinds)
    {
        // The bar goes before each name but the first, so none is left at the end.
        names += names.empty() ? "" : "|";
        names += name;
    }
    return names;
}

std::unique_ptr<Belot::Engine::Players::IPlayer> SeatFactory::Create(std::string_view kind)
{
    for (const auto& [name, maker] : kinds)
    {
        if (name == kind)
        {
            return maker();
        }
    }
    // The view is copied into a string because a literal and a string_view cannot be joined with
    // plus.
    throw std::invalid_argument("unknown player kind " + std::string(kind));
}

} // namespace BeloteSim
