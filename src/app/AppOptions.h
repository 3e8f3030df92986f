#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace App
{

// What the command line can change.
struct AppOptions
{
    // The computer players' think bounds in milliseconds, set after the server has started a game.
    struct ThinkBounds
    {
        int Min = 900;
        int Max = 1000;
    };
    struct WindowSize
    {
        int Width = 1280;
        int Height = 720;
    };

    std::optional<ThinkBounds> Think;
    // The interface's clock runs this many times faster.
    double TimeScale = 1.0;
    // The preferences folder (the system's own for the game when absent).
    std::optional<std::filesystem::path> PreferencesFolder;
    // A window of this size (fullscreen when absent).
    std::optional<WindowSize> Windowed;
    // Where the list of what is on screen is kept.
    std::optional<std::filesystem::path> UiDump;
    // Where the breakdown of the game's memory is written as the game closes.
    std::optional<std::filesystem::path> MemoryReport;
    bool ShowUsage = false;
    bool ShowVersion = false;
};

} // namespace App
