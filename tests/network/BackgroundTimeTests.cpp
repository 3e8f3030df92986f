/*
 * Fixes how a moment is written as a quoted JSON time and how text is read back. A moment is a UTC
 * time point and the offset is passed separately, so the offset changes the digits written but not
 * the moment they stand for. Fractions are counted in ticks of 100 nanoseconds, which gives up to
 * seven decimals.
 */
#include "network/BackgroundTime.h"

#include <gtest/gtest.h>

#include <chrono>

using Network::BackgroundTime;
using namespace std::chrono;

namespace
{

// 2024-03-05 16:04:09 UTC.
const BackgroundTime::TimePoint March5 = sys_days{year{2024} / 3 / 5} + hours{16} + minutes{4} + seconds{9};

// Ten million ticks make a second, so 1234567 ticks add 0.1234567 s. The cast is there because the
// unit of system_clock differs between platforms.
BackgroundTime::TimePoint WithTicks(std::int64_t ticks)
{
    return March5 +
           duration_cast<system_clock::duration>(duration<std::int64_t, std::ratio<1, 10'000'000>>{ticks});
}

} // namespace

TEST(BackgroundTime, IsWrittenAsAQuotedLocalTimeWithItsOffset)
{
    EXPECT_EQ(BackgroundTime::ToJson(WithTicks(1234567), minutes{60}),
              "\"2024-03-05T17:04:09.1234567+01:00\"");
}

TEST(BackgroundTime, TrailingZerosOfTheFractionAreDropped)
{
    EXPECT_EQ(BackgroundTime::ToJson(WithTicks(1200000), minutes{60}), "\"2024-03-05T17:04:09.12+01:00\"");
    // Only trailing zeros go. Five ticks keep the six zeros in front, while a whole second loses
    // the point as well.
    EXPECT_EQ(BackgroundTime::ToJson(WithTicks(5), minutes{60}), "\"2024-03-05T17:04:09.0000005+01:00\"");
    EXPECT_EQ(BackgroundTime::ToJson(March5, minutes{60}), "\"2024-03-05T17:04:09+01:00\"");
}

TEST(BackgroundTime, OffsetsWestOfGreenwichAndAcrossMidnightAreWritten)
{
    // 16:04:09 minus 17 h 30 min is 22:34:09 on the day before, so the date has to move along with
    // the time.
    EXPECT_EQ(BackgroundTime::ToJson(March5, minutes{-(17 * 60 + 30)}), "\"2024-03-04T22:34:09-17:30\"");
    EXPECT_EQ(BackgroundTime::ToJson(March5, minutes{0}), "\"2024-03-05T16:04:09+00:00\"");
    EXPECT_EQ(BackgroundTime::ToJson(March5, minutes{9 * 60}), "\"2024-03-06T01:04:09+09:00\"");
}

TEST(BackgroundTime, WrittenTimesReadBackToTheSameMoment)
{
    // 345 minutes is +05:45, an offset that is not a whole number of hours.
    for (const auto offset : {minutes{60}, minutes{-300}, minutes{0}, minutes{345}})
    {
        for (const auto moment : {March5, WithTicks(1234567), WithTicks(10)})
        {
            const auto read = BackgroundTime::Parse(BackgroundTime::ToJson(moment, offset));
            ASSERT_TRUE(read.has_value());
            EXPECT_EQ(*read, moment);
        }
    }
}

TEST(BackgroundTime, TheLocalFormReadsBackToo)
{
    // Cut to microseconds, six decimals, so that the seven written digits hold the moment without
    // loss.
    const auto now = time_point_cast<microseconds>(system_clock::now());
    const auto read = BackgroundTime::Parse(BackgroundTime::ToJson(now));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, now);
}

TEST(BackgroundTime, OtherSpellingsOfTheSameMomentAreRead)
{
    // Quotes and surrounding white space are optional, Z stands for a zero offset, a space may
    // replace the T, and the offset may lack its colon. Of nine decimals the first seven count:
    // .123456789 is read as 1234567 ticks.
    const struct
    {
        const char* text;
        BackgroundTime::TimePoint moment;
    } cases[] = {
        {"2024-03-05T17:04:09.1234567+01:00", WithTicks(1234567)},
        {"\"2024-03-05T16:04:09Z\"", March5},
        {"2024-03-05T16:04:09.5Z", WithTicks(5000000)},
        {"2024-03-05T16:04:09.123456789Z", WithTicks(1234567)},
        {"2024-03-05 17:04:09+0100", March5},
        {"  \"2024-03-05T11:04:09-05:00\"\n", March5},
    };
    for (const auto& test : cases)
    {
        const auto read = BackgroundTime::Parse(test.text);
        ASSERT_TRUE(read.has_value()) << test.text;
        EXPECT_EQ(*read, test.moment) << test.text;
    }
}

TEST(BackgroundTime, TextThatIsNoTimeGivesNothing)
{
    // Among the refused texts are month 13, 30 February, hour 24, a point without digits, a
    // trailing character, missing seconds, an offset of 25 hours and an opening quote that is
    // never closed.
    for (const char* text :
         {"", "\"\"", "yesterday", "2024-13-05T17:04:09+01:00", "2024-02-30T17:04:09+01:00",
          "2024-03-05T24:00:00+01:00", "2024-03-05T17:04:09.+01:00", "2024-03-05T17:04:09+01:00x",
          "2024-03-05T17:04", "2024-03-05T17:04:09+25:00", "\"2024-03-05T17:04:09+01:00"})
    {
        EXPECT_FALSE(BackgroundTime::Parse(text).has_value()) << text;
    }
}
