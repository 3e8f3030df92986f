// Feeds arbitrary text to the saved-game reader. The reader must either refuse the text with
// SavedGameError or give a round state that is written and read back unchanged; any other
// exception, a crash or a mismatch is a fault.
#include "network/SavedGameFormat.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Belot::Engine::Game::RoundState state;
    try
    {
        state = Network::SavedGameFormat::Read(text);
    }
    catch (const Network::SavedGameError&)
    {
        return 0;
    }
    const auto written = Network::SavedGameFormat::Write(state);
    if (!(Network::SavedGameFormat::Read(written) == state))
    {
        std::fprintf(stderr, "the round state changed across a write and a read:\n%s\n", written.c_str());
        __builtin_trap();
    }
    return 0;
}
