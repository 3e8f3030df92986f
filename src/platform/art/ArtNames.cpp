/*
 * Builds the catalogue's picture keys from numbers and enum values. Registration and lookup must
 * produce the same text, so both should come through these functions. Plain numbers pass
 * CheckIndex first, while Button and Icon index their tables with at(); either way an out-of-range
 * value throws std::out_of_range.
 */
#include "platform/art/ArtNames.h"

#include <array>
#include <stdexcept>

namespace Platform::Art::ArtNames
{

void CheckIndex(int value, int count, const char* what)
{
    if (value < 0 || value >= count)
    {
        // A card suit of 4 is reported as "Art: card suit 4 is out of range 0..3".
        throw std::out_of_range(std::string("Art: ") + what + " " + std::to_string(value) +
                                " is out of range 0.." + std::to_string(count - 1));
    }
}

std::string CardFace(int suit, int rank)
{
    CheckIndex(suit, 4, "card suit");
    CheckIndex(rank, 8, "card rank");
    return "card/" + std::to_string(suit) + "/" + std::to_string(rank);
}

std::string SuitSign(int suit, SuitSize size)
{
    CheckIndex(suit, 4, "suit");
    // The size goes in as its unit count: medium Hearts become suit/2/72.
    return "suit/" + std::to_string(suit) + "/" + std::to_string(static_cast<int>(size));
}

std::string SuitChip(int suit)
{
    CheckIndex(suit, 4, "suit");
    return "suit-chip/" + std::to_string(suit);
}

std::string Avatar(int index)
{
    CheckIndex(index, AvatarCount, "avatar");
    return "avatar/" + std::to_string(index);
}

std::string Button(ButtonStyle style, ButtonLook look)
{
    static constexpr std::array<const char*, 3> Styles = {"primary", "secondary", "danger"};
    static constexpr std::array<const char*, 3> Looks = {"normal", "pressed", "disabled"};
    return std::string("button/") + Styles.at(static_cast<std::size_t>(style)) + "/" +
           Looks.at(static_cast<std::size_t>(look));
}

std::string TableBadge(int gameIndex)
{
    CheckIndex(gameIndex, TableBadgeCount, "table badge");
    return "badge/table/" + std::to_string(gameIndex);
}

std::string BannerSprite(int index)
{
    CheckIndex(index, BannerSpriteCount, "banner sprite");
    static constexpr std::array<const char*, 3> Pieces = {"centre", "wing", "tail"};
    // Parity picks the result and half the index the piece: 3 is odd and 3 / 2 is 1, giving
    // banner/lost/wing.
    return std::string("banner/") + (index % 2 == 0 ? "won/" : "lost/") +
           Pieces[static_cast<std::size_t>(index / 2)];
}

std::string Icon(IconKind kind)
{
    // Must follow IconKind's order. A missing name would still compile and leave a null pointer at
    // the end.
    static constexpr std::array<const char*, IconCount> Names = {
        "music-on", "music-off",  "sound-on", "sound-off", "settings",   "leave",       "help",
        "profile",  "edit",       "info",     "close",     "arrow-left", "arrow-right", "declarations",
        "trophy",   "last-trick", "rules",    "language",  "check",      "exit"};
    return std::string("icon/") + Names.at(static_cast<std::size_t>(kind));
}

} // namespace Platform::Art::ArtNames
