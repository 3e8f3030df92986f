/*
 * Converts between a moment and its stored local-time text. ToJson adds the UTC offset to get the
 * local clock reading, and Parse subtracts it again to get back to the moment. Parse moves one
 * position through the text with Digits and Expect, and gives nothing as soon as a required part
 * is missing. LocalUtcOffset supplies the offset where the caller or the text names none.
 */
#include "network/BackgroundTime.h"

#include <fmt/format.h>

#include <cctype>
#include <ctime>

namespace Network
{

namespace
{

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// A tick is one ten-millionth of a second, so seven digits hold a whole fraction.
constexpr int FractionDigits = 7;

// Reads exactly `count` digits at `position`.
std::optional<int> Digits(std::string_view text, std::size_t& position, int count)
{
    // Text that is too short fails before anything is read, with the position unmoved.
    if (position + static_cast<std::size_t>(count) > text.size())
    {
        return std::nullopt;
    }
    int value = 0;
    for (int index = 0; index < count; ++index)
    {
        const char digit = text[position++];
        if (std::isdigit(static_cast<unsigned char>(digit)) == 0)
        {
            return std::nullopt;
        }
        value = value * 10 + (digit - '0');
    }
    return value;
}

// Steps over the character if it is there and otherwise leaves the position alone, so it also
// serves for optional parts and for alternatives such as 'T' or a space.
bool Expect(std::string_view text, std::size_t& position, char expected)
{
    if (position < text.size() && text[position] == expected)
    {
        ++position;
        return true;
    }
    return false;
}

} // namespace

std::string BackgroundTime::ToJson(TimePoint moment, std::chrono::minutes utcOffset)
{
    using namespace std::chrono;
    // The shift makes the date and time below come out as local ones: 23:30 UTC at +60 minutes
    // becomes 00:30 on the next day.
    const auto local = time_point_cast<Ticks>(moment) + utcOffset;
    // floor rounds down before 1970 too, where a plain cast would round towards zero and leave a
    // negative time of day.
    const auto day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss<Ticks> time{local - day};

    std::string fraction;
    if (const auto ticks = time.subseconds().count(); ticks != 0)
    {
        // Padding keeps the leading zeros that give the digits their place: 1234 ticks become
        // ".0001234". 5000000 ticks become ".5000000" and are then trimmed to ".5". The loop stops
        // at a digit because ticks is not zero.
        fraction = fmt::format(".{:07}", ticks);
        while (fraction.back() == '0')
        {
            fraction.pop_back();
        }
    }
    const auto offsetMinutes = utcOffset.count();
    // The sign is written on its own, so the division needs a positive number: -210 gives '-', 210
    // / 60 = 3 and 210 % 60 = 30, written "-03:30".
    const auto absoluteOffset = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    return fmt::format("\"{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{}{:02}:{:02}\"",
                       static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), time.hours().count(), time.minutes().count(),
                       time.seconds().count(), fraction, offsetMinutes < 0 ? '-' : '+', absoluteOffset / 60,
                       absoluteOffset % 60);
}

std::string BackgroundTime::ToJson(TimePoint moment)
{
    return ToJson(moment, LocalUtcOffset(moment));
}

std::optional<BackgroundTime::TimePoint> BackgroundTime::Parse(std::string_view text)
{
    using namespace std::chrono;
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0)
    {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0)
    {
        text.remove_suffix(1);
    }
    // The length check keeps a lone quote mark from counting as both the opening and the closing
    // one.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
    {
        text = text.substr(1, text.size() - 2);
    }

    std::size_t position = 0;
    const auto yearValue = Digits(text, position, 4);
    if (!yearValue || !Expect(text, position, '-'))
    {
        return std::nullopt;
    }
    const auto monthValue = Digits(text, position, 2);
    if (!monthValue || !Expect(text, position, '-'))
    {
        return std::nullopt;
    }
    const auto dayValue = Digits(text, position, 2);
    if (!dayValue || !(Expect(text, position, 'T') || Expect(text, position, ' ')))
    {
        return std::nullopt;
    }
    const auto hourValue = Digits(text, position, 2);
    if (!hourValue || !Expect(text, position, ':'))
    {
        return std::nullopt;
    }
    const auto minuteValue = Digits(text, position, 2);
    if (!minuteValue || !Expect(text, position, ':'))
    {
        return std::nullopt;
    }
    const auto secondValue = Digits(text, position, 2);
    if (!secondValue)
    {
        return std::nullopt;
    }
    const year_month_day date{year{*yearValue}, month{static_cast<unsigned>(*monthValue)},
                              day{static_cast<unsigned>(*dayValue)}};
    // ok() rejects dates that do not exist, such as 30 February; a leap second written as 60 is
    // rejected as well.
    if (!date.ok() || *hourValue > 23 || *minuteValue > 59 || *secondValue > 59)
    {
        return std::nullopt;
    }

    std::int64_t ticks = 0;
    if (Expect(text, position, '.'))
    {
        int digits = 0;
        while (position < text.size() && std::isdigit(static_cast<unsigned char>(text[position])) != 0)
        {
            // Digits after the seventh are still counted and stepped over, but no longer change
            // the value, which also keeps it from overflowing.
            if (digits < FractionDigits)
            {
                ticks = ticks * 10 + (text[position] - '0');
            }
            ++digits;
            ++position;
        }
        if (digits == 0)
        {
            return std::nullopt;
        }
        // Scales a short fraction up to ticks: ".25" reads as 25 and gets five more zeros, making
        // 2500000 ticks, a quarter of a second.
        for (int padding = digits; padding < FractionDigits; ++padding)
        {
            ticks *= 10;
        }
    }

    // The clock reading as if it were UTC; it becomes the real moment only when the offset is
    // subtracted at the end.
    const auto civil =
        sys_days{date} + hours{*hourValue} + minutes{*minuteValue} + seconds{*secondValue} + Ticks{ticks};
    std::optional<minutes> offset;
    if (Expect(text, position, 'Z'))
    {
        offset = minutes{0};
    }
    else if (position < text.size() && (text[position] == '+' || text[position] == '-'))
    {
        const bool negative = text[position++] == '-';
        const auto offsetHours = Digits(text, position, 2);
        // The result is ignored because the colon is optional: "+01:30" and "+0130" both give 90
        // minutes.
        Expect(text, position, ':');
        const auto offsetMinutes = Digits(text, position, 2);
        if (!offsetHours || !offsetMinutes || *offsetHours > 23 || *offsetMinutes > 59)
        {
            return std::nullopt;
        }
        // The sign covers the minutes too: "-03:30" gives -(3 * 60 + 30) = -210.
        offset = minutes{(negative ? -1 : 1) * (*offsetHours * 60 + *offsetMinutes)};
    }
    // Anything left over after the offset makes the whole text invalid.
    if (position != text.size())
    {
        return std::nullopt;
    }
    if (!offset)
    {
        // A time without offset is the device's local time; its offset at about that moment will do.
        offset = LocalUtcOffset(time_point_cast<system_clock::duration>(civil));
    }
    // For example, 17:04 at +01:00 is 16:04 UTC.
    return time_point_cast<system_clock::duration>(civil - *offset);
}

std::chrono::minutes BackgroundTime::LocalUtcOffset(TimePoint moment)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr)
    {
        // When the local time cannot be worked out, UTC stands in for it.
        return std::chrono::minutes{0};
    }
    // tm_gmtoff is in seconds east of UTC, so 3600 becomes 60 minutes.
    return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds{local.tm_gmtoff});
}

} // namespace Network
