/*
 * Checks that a CapturedLog collects the lines written during its lifetime, with their level and
 * formatted text, even when several threads write at once.
 */
#include "log/CapturedLog.h"
#include "log/Log.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace
{
using Log::CapturedLog;
using Log::Level;

TEST(Log, ACapturedLogReadsEveryLevelWithItsFormattedText)
{
    CapturedLog captured;

    // Numbered and bare placeholders are both accepted. The last value is a string, so it appears
    // exactly as given.
    Log::Debug("dealt {0} cards", 32);
    Log::Info("first frame presented");
    Log::Warning("kept the {}", "language");
    Log::Error("seconds {0}", "4.6E-05");

    const std::vector<CapturedLog::Line> expected{{Level::Debug, "dealt 32 cards"},
                                                  {Level::Info, "first frame presented"},
                                                  {Level::Warning, "kept the language"},
                                                  {Level::Error, "seconds 4.6E-05"}};
    EXPECT_EQ(captured.Lines(), expected);
    EXPECT_TRUE(captured.Contains(Level::Error, "seconds"));
    // Level and text have to match on the same line; "seconds" was logged, but as an error.
    EXPECT_FALSE(captured.Contains(Level::Warning, "seconds"));
}

TEST(Log, ACapturedLogSeesNothingFromBeforeOrAfterItsLife)
{
    Log::Error("before");
    std::vector<CapturedLog::Line> lines;
    {
        CapturedLog captured;
        Log::Error("during");
        // Copied to the outer vector because the capture ends with this scope.
        lines = captured.Lines();
    }
    Log::Error("after");

    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front().Text, "during");
}

TEST(Log, LinesFromSeveralThreadsAreAllKept)
{
    CapturedLog captured;
    {
        // A jthread joins when destroyed, so leaving this scope waits for all writers before the
        // lines are counted: 4 writers times 50 lines make 200.
        std::vector<std::jthread> writers;
        for (int writer = 0; writer < 4; ++writer)
        {
            writers.emplace_back(
                [writer]
                {
                    for (int line = 0; line < 50; ++line)
                    {
                        Log::Debug("writer {0} line {1}", writer, line);
                    }
                });
        }
    }
    EXPECT_EQ(captured.Lines().size(), 200u);
}

} // namespace
