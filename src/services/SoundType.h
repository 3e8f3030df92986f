#pragma once

namespace Views::Gameplay
{

// The music and effects that views ask the sound manager for. Only some have a clip; the others
// are requested by views but play nothing.
enum class SoundType
{
    MainMusic = 0,
    Button2 = 1,
    Button3 = 2,
    BuyButton = 3,
    Swipe = 4,
    ButtonClick = 5,
    StoreButton = 6,
    LobbyButton = 7,
    Popup = 8,
    BrightPopup = 9,
    Reward = 10,
    CollectedCoins = 11,
    RoundWin = 12,
    RoundLose = 13,
    Win = 14,
    Lose = 15,
    CardPlace = 16,
    CardShuffle = 17,
    LongLaught = 18,
    CardFlip = 19,
    LevelUp = 20,
    Emoji = 21,
    PlopBubble = 22,
    HardPopup = 23,
    Error = 24,
};

} // namespace Views::Gameplay
