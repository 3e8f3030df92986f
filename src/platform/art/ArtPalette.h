#pragma once

#include <cstdint>

namespace Platform::Art
{

// A colour with straight alpha, each channel 0..1, as cairo takes it.
struct ArtColor
{
    double R = 0;
    double G = 0;
    double B = 0;
    double A = 1;

    // The same colour with another opacity.
    constexpr ArtColor WithAlpha(double alpha) const { return {R, G, B, alpha}; }
    // The colour moved towards white (amount > 0) or black (amount < 0) by |amount|.
    constexpr ArtColor Shade(double amount) const
    {
        const double target = amount > 0 ? 1.0 : 0.0;
        const double t = amount > 0 ? amount : -amount;
        return {R + (target - R) * t, G + (target - G) * t, B + (target - B) * t, A};
    }
};

// 0xRRGGBB as a colour.
constexpr ArtColor Hex(std::uint32_t rgb, double alpha = 1.0)
{
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

// The game's colours: every picture takes its colours from here so that the look stays consistent.
namespace Palette
{
// Table.
inline constexpr ArtColor FeltCentre = Hex(0x1C6B47);
inline constexpr ArtColor FeltEdge = Hex(0x0E3B27);

// Panels and popups.
inline constexpr ArtColor Panel = Hex(0x0F2219, 0.92);
inline constexpr ArtColor PanelBorder = Hex(0x2F5A45);
inline constexpr ArtColor PanelInset = Hex(0x08150F, 0.75);

// Accent and text.
inline constexpr ArtColor Gold = Hex(0xE7B549);
inline constexpr ArtColor GoldDark = Hex(0xB3832A);
inline constexpr ArtColor GoldLight = Hex(0xF7DC8F);
inline constexpr ArtColor Text = Hex(0xF5F3EE);
inline constexpr ArtColor TextMuted = Hex(0xA9BDB2);
inline constexpr ArtColor White = Hex(0xFFFFFF);
inline constexpr ArtColor Black = Hex(0x000000);

// Buttons.
inline constexpr ArtColor Primary = Hex(0x2E9E5B);
inline constexpr ArtColor PrimaryPressed = Hex(0x247E49);
inline constexpr ArtColor Disabled = Hex(0x4A5A52);
inline constexpr ArtColor Secondary = Hex(0x34495E);
inline constexpr ArtColor SecondaryPressed = Hex(0x2A3B4C);
inline constexpr ArtColor Danger = Hex(0xD9534F);
inline constexpr ArtColor DangerPressed = Hex(0xB8403C);
inline constexpr ArtColor Win = Hex(0x3DBB6B);
inline constexpr ArtColor Lose = Hex(0xD9534F);

// Cards.
inline constexpr ArtColor CardFace = Hex(0xFBF8F0);
inline constexpr ArtColor CardBorder = Hex(0xD6CFBF);
inline constexpr ArtColor SuitRed = Hex(0xC8102E);
inline constexpr ArtColor SuitBlack = Hex(0x1B1B1B);
inline constexpr ArtColor TrumpTint = Hex(0xFFE7A0);
inline constexpr ArtColor CardBack = Hex(0x1E3A8A);
inline constexpr ArtColor CardBackLattice = Hex(0x2C4FA8);
inline constexpr ArtColor CoveredOverlay = Hex(0x000000, 0.45);

// Court card portraits.
inline constexpr ArtColor CourtPanel = Hex(0xF4EBD3);
inline constexpr ArtColor Skin = Hex(0xF2C7A0);
inline constexpr ArtColor SkinShadow = Hex(0xD9A47C);
inline constexpr ArtColor CourtBlue = Hex(0x1F4E9A);
inline constexpr ArtColor CourtYellow = Hex(0xE9B949);
} // namespace Palette

} // namespace Platform::Art
