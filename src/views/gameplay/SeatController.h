#pragma once

#include "common/CompositeDisposable.h"
#include "common/Event.h"
#include "views/gameplay/TableServices.h"

#include <string>

namespace Network::Data
{
class GetAnnouncesBody;
class GetCardsBody;
class PlayedCardBody;
class ReconnectBody;
class TalkedBody;
class TrickEndBody;
} // namespace Network::Data

namespace Views::Gameplay
{

// The logic of one seat: whether it deals this round, what it bids, what it declares in the first
// trick and its belote, when its speech bubble goes, whose turn it is, and the computer player
// sitting there. Made per seat; main thread only.
class SeatController
{
public:
    explicit SeatController(const TableServices& services);
    ~SeatController();
    SeatController(const SeatController&) = delete;
    SeatController& operator=(const SeatController&) = delete;

    // Listening to Reconnect, GetCards, Talked, GetAnnounces, RoundEnd, Played, LeaveAck (and, for
    // the turn, TrickEnd) until de-initialised.
    void Initialize();
    void DeInitialize();

    void SetSeatID(int playerID) { _seatID = playerID; }
    int SeatID() const { return _seatID; }

    // Who sits here: the user's name and avatar, or the computer player's avatar number.
    std::string GetUserName() const;
    int GetAvatarIndex() const;
    int GetBotNumber() const;
    std::string GetLocalizedText(const std::string& key) const;

    // What the seat shows: a deal (its bubble goes), its bid (the engine bid value), the contract's
    // suit on the taker (0..3), a declaration or belote text, the round's end (the suit goes), the
    // next seat has played (its bubble goes), whether it deals, and whether it is its turn.
    Common::Event<> OnGetCards;
    Common::Event<int> OnTalked;
    Common::Event<int> OnSetSuit;
    Common::Event<const std::string&> OnGetAnnounces;
    Common::Event<> OnRoundEnd;
    Common::Event<> OnPlayed;
    Common::Event<bool> OnDealerSet;
    Common::Event<bool> OnTurnChanged;

    // The reactions, one per message kind.
    void Reconnect(const Network::Data::ReconnectBody& body);
    void GetCards(const Network::Data::GetCardsBody& body);
    void Talked(const Network::Data::TalkedBody& body);
    void GetAnnounces(const Network::Data::GetAnnouncesBody& body);
    void RoundEnd();
    void GetPlayed(const Network::Data::PlayedCardBody& body);
    void TrickEnd(const Network::Data::TrickEndBody& body);
    void LeaveGame();

    bool IsBeloteTold() const { return isBeloteTold; }
    bool HasTurn() const { return _hasTurn; }

private:
    // The seat whose turn it is (-1 for none), told to the seat when it changes for it.
    void SetTurn(int seat);

    const TableServices& _services;
    Common::CompositeDisposable _disposables;
    int _seatID = 0;
    bool isBeloteTold = false;
    bool _hasTurn = false;
    // Cards played in the current trick; after the fourth the winner leads, not the next seat.
    int _cardsInTrick = 0;
};

} // namespace Views::Gameplay
