#include "network/WebsocketImitator.h"

#include "common/CheckedCast.h"
#include "engine/cards/CardCollection.h"
#include "engine/cards/CardExtensions.h"
#include "engine/mechanics/TrickWinnerService.h"
#include "engine/players/PlayerPositionExtensions.h"
#include "log/Log.h"
#include "network/BackgroundTime.h"
#include "network/BeloteEngineAdapter.h"
#include "network/Extensions.h"
#include "network/SavedGameFormat.h"
#include "network/data/FindRoomBody.h"
#include "network/data/GameEndBody.h"
#include "network/data/GetAnnouncesBody.h"
#include "network/data/GetCardsBody.h"
#include "network/data/GetOpenedCardBody.h"
#include "network/data/JoinRoomBody.h"
#include "network/data/LeaveAckBody.h"
#include "network/data/PlayCardSendBody.h"
#include "network/data/PlayedCardBody.h"
#include "network/data/ReconnectBody.h"
#include "network/data/RoundResultBody.h"
#include "network/data/TalkSendBody.h"
#include "network/data/TalkedBody.h"
#include "network/data/TrickEndBody.h"
#include "network/data/ValidBidsBody.h"
#include "network/data/ValidCardsBody.h"
#include "platform/system/IPreferences.h"
#include "platform/system/Lifecycle.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace Network
{

using Belot::Engine::Game::RoundState;
using Belot::Engine::Players::PlayerPosition;
using Data::WebsocketEvents;

namespace
{

Views::Gameplay::Data::Card InterfaceCardOf(const Belot::Engine::Cards::Card* card)
{
    return card != nullptr ? Extensions::ToInterfaceCard(*card) : Views::Gameplay::Data::Card();
}

// A team has reached the target: the start does not resume such a game, it opens the lobby.
bool AlreadyWon(const RoundState& state)
{
    return state.SouthNorthPoints >= state.MaxScore || state.EastWestPoints >= state.MaxScore;
}

// While a game thread tells its game's end: that game's engine (null if it was stopped before).
// A listener of GameEnd may start the next game at once, on this very thread; the stops asked for
// during the end are meant for the game that ended, never for that next one.
struct EndingGame
{
    bool Telling = false;
    const IGameEngine* Engine = nullptr;
};
thread_local EndingGame endingGame;

// Marks this thread as telling the end of engine's game for as long as it lives.
class TellingTheEnd
{
public:
    explicit TellingTheEnd(const IGameEngine* engine) { endingGame = {true, engine}; }
    ~TellingTheEnd() { endingGame = {}; }
    TellingTheEnd(const TellingTheEnd&) = delete;
    TellingTheEnd& operator=(const TellingTheEnd&) = delete;
};

} // namespace

WebsocketImitator::WebsocketImitator(Platform::IPreferences& preferences, Platform::Lifecycle& lifecycle,
                                     Options options)
    : _preferences(preferences), _lifecycle(lifecycle), _options(std::move(options))
{
    if (!_options.engineFactory)
    {
        _options.engineFactory = &BeloteEngineAdapter::Create;
    }
}

WebsocketImitator::~WebsocketImitator()
{
    {
        // Waits for an engine event being handled on the game thread, and keeps the later ones out.
        std::unique_lock lock(_handlerGate->mutex);
        _handlerGate->open = false;
    }
    _lifecycleSubscriptions.clear();
    StopEngine();
    ReleaseRetiredEngine();
}

void WebsocketImitator::AddCompleteTricks(const RoundState& round, Data::ReconnectBody& reconnect)
{
    using namespace Belot::Engine;
    const auto& played = round.PlayerPlayedCards;
    if (!round.Contract || round.Contract->Type == Game::BidType::Pass)
    {
        return;
    }
    const GameMechanics::TrickWinnerService trickWinner;
    constexpr std::size_t TrickSize = 4;
    constexpr int LastTrick = 8;
    constexpr int LastTrickBonus = 10;
    for (std::size_t start = 0; start + TrickSize <= played.size(); start += TrickSize)
    {
        const std::span<const Game::PlayCardAction> trick(played.data() + start, TrickSize);
        Cards::CardCollection cards;
        for (const auto& action : trick)
        {
            cards.Add(action.Card);
        }
        const int trickNumber = static_cast<int>(start / TrickSize) + 1;
        const int points = Cards::CardExtensions::GetValue(cards, round.Contract->Type) +
                           (trickNumber == LastTrick ? LastTrickBonus : 0);
        const auto winner = trickWinner.GetWinner(*round.Contract, trick);
        const bool southNorth =
            Players::PlayerPositionExtensions::GetTeam(winner) == Players::PlayerPosition::SouthNorthTeam;
        (southNorth ? reconnect.southNorthTrickPoints : reconnect.eastWestTrickPoints) += points;
        reconnect.trickWinners.push_back(winner);
    }
}

void WebsocketImitator::Initialize()
{
    _lastSessionInfo = _preferences.GetString(SessionProgressKey, "");
    std::optional<RoundState> savedGame;
    if (!_lastSessionInfo.empty())
    {
        try
        {
            savedGame = SavedGameFormat::Read(_lastSessionInfo);
        }
        catch (const SavedGameError& error)
        {
            LogError(error.what());
        }
    }

    auto reconnect = std::make_shared<Data::ReconnectBody>();
    if (!savedGame)
    {
        Emit(WebsocketEvents::Reconnect, std::move(reconnect));
    }
    else
    {
        reconnect->active = true;
        reconnect->FirstInRound = static_cast<int>(savedGame->FirstInRound);
        reconnect->southNorthPoints = savedGame->SouthNorthPoints;
        reconnect->eastWestPoints = savedGame->EastWestPoints;
        reconnect->maxScore = savedGame->MaxScore;
        reconnect->contract = savedGame->Contract;
        for (const auto& action : savedGame->PlayerPlayedCards)
        {
            reconnect->playedCards.push_back({action.Player, Extensions::ToInterfaceCard(*action.Card)});
        }
        AddCompleteTricks(*savedGame, *reconnect);
        Emit(WebsocketEvents::Reconnect, std::move(reconnect));

        if (AlreadyWon(*savedGame))
        {
            // The start goes to the lobby: nothing would ever see this game played on.
            _savedGame.Forget();
        }
        else
        {
            const bool isAnnounceEnabled = _preferences.GetInt(DeclarationsKey, 1) == 1;
            StartEngine(0, std::move(savedGame), isAnnounceEnabled);
            Emit(WebsocketEvents::JoinRoom, std::make_shared<Data::JoinRoomBody>());
        }
    }

    _lifecycleSubscriptions.clear();
    _lifecycleSubscriptions.push_back(_lifecycle.Quitting.Subscribe([this] { OnApplicationQuit(); }));
    _lifecycleSubscriptions.push_back(
        _lifecycle.Paused.Subscribe([this](bool paused) { OnApplicationPause(paused); }));
}

void WebsocketImitator::Send(const SendBody& body)
{
    if (!body)
    {
        throw std::invalid_argument("A message needs a body.");
    }
    const auto kind = static_cast<WebsocketEvents>(body->evnt);
    switch (kind)
    {
    case WebsocketEvents::FindRoom:
    {
        const auto findRoom = Common::CheckedCast<Data::FindRoomBody>(body);
        Emit(WebsocketEvents::JoinRoom, std::make_shared<Data::JoinRoomBody>());
        StartEngine(findRoom->maxScore, std::nullopt, findRoom->isAnnounceEnabled);
        return;
    }
    case WebsocketEvents::Talk:
    {
        const auto talk = Common::CheckedCast<Data::TalkSendBody>(body);
        if (const auto engine = CurrentEngine())
        {
            // The user's bid always takes the turned-up card; the body's own flag is not read.
            engine->SetBid(talk->bidType, true, PlayerPosition::South);
        }
        return;
    }
    case WebsocketEvents::Play:
    {
        const auto play = Common::CheckedCast<Data::PlayCardSendBody>(body);
        if (const auto engine = CurrentEngine())
        {
            engine->SetPlayCardAction(play->playCardAction, PlayerPosition::South);
        }
        return;
    }
    case WebsocketEvents::Leave:
    {
        if (HasEngine())
        {
            // The game the user has given up is over here and now: nothing of it can be saved by a
            // later pause, and a copy stored by an earlier one must not come back at the next start.
            StopEngine();
            ReleaseRetiredEngine();
            _savedGame.Forget();
            Emit(WebsocketEvents::LeaveAck, std::make_shared<Data::LeaveAckBody>());
        }
        return;
    }
    default:
        throw std::out_of_range("event you are trying to send is not implemented " + Data::ToString(kind));
    }
}

void WebsocketImitator::StopEngine()
{
    std::shared_ptr<IGameEngine> engine;
    std::vector<Common::Subscription> subscriptions;
    {
        std::lock_guard lock(_engineMutex);
        if (endingGame.Telling && _engine.get() != endingGame.Engine)
        {
            return;
        }
        engine = std::move(_engine);
        subscriptions = std::move(_engineSubscriptions);
        _engine.reset();
        _engineSubscriptions.clear();
    }
    for (auto& subscription : subscriptions)
    {
        subscription.Dispose();
    }
    if (!engine)
    {
        return;
    }
    engine->Stop();

    // At the game end this runs on the game thread inside the engine's own event: the engine must
    // not be destroyed under its own feet, so it waits for the main thread to drop it.
    std::shared_ptr<IGameEngine> previous;
    {
        std::lock_guard lock(_engineMutex);
        previous = std::move(_retiredEngine);
        _retiredEngine = std::move(engine);
    }
}

bool WebsocketImitator::HasEngine() const
{
    return CurrentEngine() != nullptr;
}

void WebsocketImitator::StartEngine(int maxScore, std::optional<RoundState> roundState,
                                    bool isAnnounceEnabled)
{
    // A game still running would play on with nobody listening and its human seat waiting forever.
    StopEngine();
    ReleaseRetiredEngine();

    // The settings' level of computer players holds from this table on.
    const auto level = _preferences.GetInt(ComputerPlayersKey, 0) == 1
                           ? Belot::Engine::ComputerLevel::Expert
                           : Belot::Engine::ComputerLevel::Standard;
    auto engine = _options.engineFactory(level);
    std::vector<Common::Subscription> subscriptions;
    subscriptions.reserve(9);
    subscriptions.push_back(Relay(engine->InCardDistribution(), &WebsocketImitator::CardDistribution));
    subscriptions.push_back(Relay(engine->InGetBid(), &WebsocketImitator::InGetBid));
    subscriptions.push_back(Relay(engine->OnBidAction(), &WebsocketImitator::OnBidAction));
    subscriptions.push_back(Relay(engine->InGetAnnounces(), &WebsocketImitator::InGetAnnounces));
    subscriptions.push_back(Relay(engine->InPlayCard(), &WebsocketImitator::InPlayCard));
    subscriptions.push_back(Relay(engine->OnPlayCardAction(), &WebsocketImitator::OnPlayCardAction));
    subscriptions.push_back(Relay(engine->OnTrickEnd(), &WebsocketImitator::OnTrickEnd));
    subscriptions.push_back(Relay(engine->OnRoundEnd(), &WebsocketImitator::OnRoundEnd));
    subscriptions.push_back(Relay(engine->OnGameEnd(), &WebsocketImitator::OnGameEnd));
    {
        std::lock_guard lock(_engineMutex);
        _engine = engine;
        _engineSubscriptions = std::move(subscriptions);
    }

    RoundState state = roundState.has_value() ? std::move(*roundState)
                                              : RoundState(PlayerPosition::South, 1, 0, 0, 0, maxScore,
                                                           Belot::Engine::Game::GameState::Unknown);
    engine->StartTask(std::move(state), isAnnounceEnabled, {_options.thinkTimeMin, _options.thinkTimeMax});
}

std::shared_ptr<IGameEngine> WebsocketImitator::CurrentEngine() const
{
    std::lock_guard lock(_engineMutex);
    return _engine;
}

void WebsocketImitator::ReleaseRetiredEngine()
{
    std::shared_ptr<IGameEngine> retired;
    {
        std::lock_guard lock(_engineMutex);
        retired = std::move(_retiredEngine);
    }
}

void WebsocketImitator::OnApplicationQuit()
{
    _preferences.DeleteKey(BackgroundTimeKey);
    SaveSessionProgress();
    StopEngine();
    ReleaseRetiredEngine();
}

void WebsocketImitator::OnApplicationPause(bool paused)
{
    if (paused)
    {
        _preferences.SetString(BackgroundTimeKey, BackgroundTime::ToJson(_options.clock()));
        SaveSessionProgress();
        ReleaseRetiredEngine();
        return;
    }
    if (BackgroundTerminationPointPassed())
    {
        // The reload rebuilds the scene, and with it this imitator: nothing may follow the request.
        _lifecycle.RequestSceneReload();
    }
}

bool WebsocketImitator::BackgroundTerminationPointPassed() const
{
    const std::string stored = _preferences.GetString(BackgroundTimeKey, "");
    if (stored.empty())
    {
        return false;
    }
    const auto wentAway = BackgroundTime::Parse(stored);
    if (!wentAway)
    {
        LogError("The time the application went to the background cannot be read: " + stored);
        return false;
    }
    const double seconds = std::chrono::duration<double>(_options.clock() - *wentAway).count();
    // The shortest text that reads back, with a capital E for tiny spans, as the log has always shown.
    std::string secondsText = fmt::format("{}", seconds);
    std::replace(secondsText.begin(), secondsText.end(), 'e', 'E');
    LogError(fmt::format("seconds {0}", secondsText));
    return seconds >= BackgroundTerminationSeconds;
}

void WebsocketImitator::SaveSessionProgress()
{
    if (const auto engine = CurrentEngine())
    {
        const auto state = engine->GetResumableRoundState();
        // The game thread may end the game while its state is read: a stopped engine has nothing
        // to resume. Still the current engine afterwards, it was read before the end. A game
        // already won by its last round, whose end has not been told yet, is forgotten too:
        // resumed, it would play a round too many.
        if (state.has_value() && CurrentEngine() == engine)
        {
            _savedGame.StoreNow(SavedGameFormat::Write(*state));
            return;
        }
    }
    _savedGame.Forget();
}

void WebsocketImitator::Autosave() const
{
    if (!_options.autosave)
    {
        return;
    }
    const auto engine = CurrentEngine();
    if (!engine)
    {
        return;
    }
    const auto state = engine->GetResumableRoundState();
    if (!state.has_value())
    {
        return;
    }
    auto text = SavedGameFormat::Write(*state);
    // Handed over under the engine's lock: a game left or ended meanwhile (StopEngine clears the
    // engine under it, then forgets the stored copy) is never stored again.
    std::lock_guard lock(_engineMutex);
    if (_engine == engine)
    {
        _savedGame.Store(std::move(text));
    }
}

void WebsocketImitator::Emit(WebsocketEvents kind, Body body) const
{
    if (OnEvent.HasSubscribers())
    {
        OnEvent.Raise(kind, body);
    }
}

void WebsocketImitator::LogError(const std::string& text) const
{
    if (_options.errorLog)
    {
        _options.errorLog(text);
        return;
    }
    Log::Error("{}", text);
}

template <typename Argument, typename Handler>
Common::Subscription WebsocketImitator::Relay(IGameEngine::EngineEvent<Argument>& event, Handler handler)
{
    return event.Subscribe(
        [this, gate = _handlerGate, handler](const void*, const Argument& argument)
        {
            std::shared_lock lock(gate->mutex);
            if (gate->open)
            {
                (this->*handler)(argument);
            }
        });
}

void WebsocketImitator::CardDistribution(const Belot::Engine::Players::CardDistributionContext& context) const
{
    // The engine tells the user's seat every hand; only the user's own is sent.
    if (context.MyPosition != PlayerPosition::South || context.MyCards == nullptr)
    {
        return;
    }
    auto body = std::make_shared<Data::GetCardsBody>();
    body->cards = Extensions::ToInterfaceCards(*context.MyCards);
    body->firstPlayerToPlay = context.FirstToPlayInTheRound;
    Emit(WebsocketEvents::GetCards, std::move(body));
    // Eight cards: the contract is made and the hands are complete.
    if (context.MyCards->Count() == 8)
    {
        Autosave();
    }
}

void WebsocketImitator::InGetBid(const Belot::Engine::Players::PlayerGetBidContext& context) const
{
    const auto* bidCard = context.CurrentContract != nullptr ? context.CurrentContract->BidCard : nullptr;
    auto opened = std::make_shared<Data::GetOpenedCardBody>();
    opened->card = InterfaceCardOf(bidCard);
    Emit(WebsocketEvents::GetOpenedCard, std::move(opened));

    if (context.MyPosition != PlayerPosition::South)
    {
        return;
    }
    auto validBids = std::make_shared<Data::ValidBidsBody>();
    validBids->availableBids = Extensions::ToAvailableBids(context.AvailableBids);
    validBids->card = InterfaceCardOf(bidCard);
    Emit(WebsocketEvents::ValidBids, std::move(validBids));
}

void WebsocketImitator::OnBidAction(const Belot::Engine::Players::PlayerGetBidContext& context) const
{
    auto body = std::make_shared<Data::TalkedBody>();
    body->playerPosition = context.MyPosition;
    if (context.Bids != nullptr && !context.Bids->empty())
    {
        body->type = context.Bids->back().Type;
    }
    Emit(WebsocketEvents::Talked, std::move(body));
}

void WebsocketImitator::InGetAnnounces(const Belot::Engine::Players::PlayerGetAnnouncesContext& context) const
{
    auto body = std::make_shared<Data::GetAnnouncesBody>();
    body->announces = context.AvailableAnnounces;
    body->trick = context.TrickNumber;
    Emit(WebsocketEvents::GetAnnounces, std::move(body));
}

void WebsocketImitator::InPlayCard(const Belot::Engine::Players::PlayerPlayCardContext& context) const
{
    auto body = std::make_shared<Data::ValidCardsBody>();
    body->cards = Extensions::ToInterfaceCards(context.AvailableCardsToPlay);
    Emit(WebsocketEvents::ValidCards, std::move(body));
}

void WebsocketImitator::OnPlayCardAction(const Belot::Engine::Game::PlayCardAction& action) const
{
    auto body = std::make_shared<Data::PlayedCardBody>();
    body->card = InterfaceCardOf(action.Card);
    body->belote = action.Belote;
    body->rebelote = action.ReBelote;
    body->playerPosition = action.Player;
    body->trickNumber = action.TrickNumber;
    Emit(WebsocketEvents::Played, std::move(body));
}

void WebsocketImitator::OnTrickEnd(const Belot::Engine::Game::TrickResult& result) const
{
    auto body = std::make_shared<Data::TrickEndBody>();
    body->trickNumber = result.TrickNumber;
    body->playerPosition = result.Winner;
    body->eastWestPoints = result.EastWestPoints;
    body->southNorthPoints = result.SouthNorthPoints;
    Emit(WebsocketEvents::TrickEnd, std::move(body));
    // Each seat hears the trick's end; the same game is written once.
    Autosave();
}

void WebsocketImitator::OnRoundEnd(const Belot::Engine::Game::RoundResult& result) const
{
    auto body = std::make_shared<Data::RoundResultBody>();
    body->contract = result.Contract;
    body->southNorthPoints = result.SouthNorthPoints;
    body->eastWestPoints = result.EastWestPoints;
    body->southNorthTotalInRoundPoints = result.SouthNorthTotalInRoundPoints;
    body->eastWestTotalInRoundPoints = result.EastWestTotalInRoundPoints;
    body->southNorthAnnounce = result.SouthNorthAnnounce;
    body->eastWestAnnounce = result.EastWestAnnounce;
    body->southNorthCapot = result.SouthNorthCapot;
    body->eastWestCapot = result.EastWestCapot;
    Emit(WebsocketEvents::RoundEnd, std::move(body));
}

void WebsocketImitator::OnGameEnd(const Belot::Engine::Game::GameResult& result)
{
    auto body = std::make_shared<Data::GameEndBody>();
    body->PlayerPosition = result.Winner();
    body->southNorthPoints = result.SouthNorthPoints;
    body->eastWestPoints = result.EastWestPoints;
    body->roundsPlayed = result.RoundsPlayed;
    // A copy stored by an earlier pause is of a game now over: a crash before the next pause or
    // quit must not bring it back at the next start.
    _savedGame.Forget();
    const TellingTheEnd telling(CurrentEngine().get());
    Emit(WebsocketEvents::GameEnd, std::move(body));
    // The game is over once its end is told: the seats still to hear it are not listened to, and
    // the engine is retired here, on the game thread, as it would be on Leave.
    StopEngine();
}

} // namespace Network
