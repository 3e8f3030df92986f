#pragma once

#include "engine/EngineSettings.h"

#include <gtest/gtest.h>

namespace Belot::Engine::Tests
{

// Engine tests run with no think pause and declarations on; the defaults come back afterwards.
class ZeroThinkTime : public testing::Test
{
protected:
    void SetUp() override
    {
        EngineSettings::TimeToThinkMin = 0;
        EngineSettings::TimeToThinkMax = 0;
        EngineSettings::AnnounceEnabled = true;
    }
    void TearDown() override
    {
        EngineSettings::TimeToThinkMin = 200;
        EngineSettings::TimeToThinkMax = 1000;
        EngineSettings::AnnounceEnabled = true;
    }
};

} // namespace Belot::Engine::Tests
