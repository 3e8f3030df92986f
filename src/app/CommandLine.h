#pragma once

#include "app/AppOptions.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace App
{

// A command line the game does not understand; the message says what is wrong.
class UsageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The game's options:
//   --think MIN,MAX   --time-scale K   --prefs DIR   --windowed W,H   --ui-dump FILE   --help   --version
class CommandLine
{
public:
    static AppOptions Parse(const std::vector<std::string>& arguments);
    static AppOptions Parse(int argc, char** argv);
    static std::string Usage(const std::string& program);
    // The program and the project's version, as "belote 0.1.0".
    static std::string Version();
};

} // namespace App
