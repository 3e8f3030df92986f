#pragma once

#include <string>
#include <string_view>

namespace Platform::Art
{

// The names under which the art catalogue hands out its pictures. Suits follow the game's order
// (0 Clubs, 1 Diamonds, 2 Hearts, 3 Spades) and ranks run 0 Seven .. 7 Ace. Sizes are in logical
// canvas units (1920 x 1080).
namespace ArtNames
{

// Throws std::out_of_range naming what was asked for when value is not in 0 .. count - 1.
void CheckIndex(int value, int count, const char* what);

// Cards, 180 x 260: faces, the back, the 45 % cover of a card that cannot be played, a soft shadow
// (200 x 280, to draw 10 units around a card) and the deck on the table (a few stacked backs).
inline constexpr int CardWidth = 180;
inline constexpr int CardHeight = 260;
inline constexpr int CardRadius = 14;
std::string CardFace(int suit, int rank);
inline constexpr std::string_view CardBack = "card/back";
inline constexpr std::string_view CardCover = "card/cover";
inline constexpr std::string_view CardShadow = "card/shadow";
inline constexpr std::string_view CardDeck = "card/deck";

// Suit signs drawn in the suit's colour, square pictures of 36, 72 or 144 units, and the suit on a
// round white chip (96) for the contract holder, the bid bubbles and the trump buttons.
enum class SuitSize
{
    Small = 36,
    Medium = 72,
    Large = 144,
};
std::string SuitSign(int suit, SuitSize size);
std::string SuitChip(int suit);

// The 14 avatars shared by the user and the computer players: round badges of 240 units.
inline constexpr int AvatarCount = 14;
inline constexpr int AvatarSize = 240;
std::string Avatar(int index);

// The table felt for the whole 1920 x 1080 canvas (drawn at a quarter of the density: it is smooth
// and meant to be stretched).
inline constexpr std::string_view TableFelt = "table/felt";
// The game's title for the loading screen.
inline constexpr std::string_view Logo = "logo";

// Nine-slice panels: the popup card (with its shadow), score and information panels on the table,
// a recessed field (text input frame, list rows) and a white panel to tint (result backgrounds).
// The popup's soft shadow is its own nine-slice picture, drawn PanelShadowMargin units larger than
// the panel on every side.
inline constexpr std::string_view PanelPopup = "panel/popup";
inline constexpr std::string_view PanelShadow = "panel/shadow";
inline constexpr int PanelShadowMargin = 28;
inline constexpr std::string_view PanelHud = "panel/hud";
inline constexpr std::string_view PanelInset = "panel/inset";
inline constexpr std::string_view PanelTintable = "panel/tintable";

// Nine-slice buttons (height 96) in three styles and three looks, tabs, and a round icon button (96).
enum class ButtonStyle
{
    Primary,
    Secondary,
    Danger,
};
enum class ButtonLook
{
    Normal,
    Pressed,
    Disabled,
};
std::string Button(ButtonStyle style, ButtonLook look);
inline constexpr std::string_view TabOn = "button/tab/on";
inline constexpr std::string_view TabOff = "button/tab/off";
inline constexpr std::string_view RoundButtonNormal = "button/round/normal";
inline constexpr std::string_view RoundButtonPressed = "button/round/pressed";

// The switch of the settings: a track (nine-slice, 112 x 56) and two knobs (44) that slide 28 units
// either side of its centre.
inline constexpr std::string_view ToggleTrack = "toggle/track";
inline constexpr std::string_view ToggleKnobGreen = "toggle/knob-green";
inline constexpr std::string_view ToggleKnobGrey = "toggle/knob-grey";

// A progress bar (nine-slice pills, height 32): the track and the fill drawn over it.
inline constexpr std::string_view ProgressTrack = "progress/track";
inline constexpr std::string_view ProgressFill = "progress/fill";

// Seats: the speech bubble (nine-slice, its tail in the bottom-left corner), the dealer marker chip
// (64), the ring around a seat's avatar (136) and the glow of the seat whose turn it is (168).
inline constexpr std::string_view SpeechBubble = "bubble/speech";
inline constexpr std::string_view DealerMarker = "marker/dealer";
inline constexpr std::string_view SeatRing = "seat/ring";
inline constexpr std::string_view SeatTurnGlow = "seat/turn-glow";

// The table badge of each game kind (0, 1, 2 for the 201, 501 and 1001 tables), 120 units.
inline constexpr int TableBadgeCount = 3;
std::string TableBadge(int gameIndex);

// The result banners' six pieces: 0, 2, 4 for a win and 1, 3, 5 for a loss; 0/1 the centre plate
// (nine-slice), 2/3 the inner wings, 4/5 the ribbon tails. The star beside the game result is white,
// for tinting.
inline constexpr int BannerSpriteCount = 6;
std::string BannerSprite(int index);
inline constexpr std::string_view BannerStar = "banner/star";

// White vector icons of 64 units, tinted by the toolkit.
enum class IconKind
{
    MusicOn,
    MusicOff,
    SoundOn,
    SoundOff,
    Settings,
    Leave,
    Help,
    Profile,
    Edit,
    Info,
    Close,
    ArrowLeft,
    ArrowRight,
    Declarations,
    Trophy,
    LastTrick,
    Rules,
    Language,
    Check,
    Exit,
};
inline constexpr int IconCount = 20;
inline constexpr int IconSize = 64;
std::string Icon(IconKind kind);

} // namespace ArtNames

} // namespace Platform::Art
