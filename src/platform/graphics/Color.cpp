/*
 * Blends colours and converts their float channels to bytes.
 */
#include "platform/graphics/Color.h"

#include <algorithm>
#include <cmath>

namespace Platform
{

namespace
{
std::uint8_t ToByte(float channel)
{
    // Clamping first keeps the result within 0 to 255; 0.5 gives 127.5, rounded to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}
} // namespace

Color Color::Lerp(const Color& from, const Color& to, float t)
{
    // t is not clamped, so values outside 0 to 1 extrapolate.
    return {from.R + (to.R - from.R) * t, from.G + (to.G - from.G) * t, from.B + (to.B - from.B) * t,
            from.A + (to.A - from.A) * t};
}

std::uint8_t Color::R8() const
{
    return ToByte(R);
}
std::uint8_t Color::G8() const
{
    return ToByte(G);
}
std::uint8_t Color::B8() const
{
    return ToByte(B);
}
std::uint8_t Color::A8() const
{
    return ToByte(A);
}

} // namespace Platform
