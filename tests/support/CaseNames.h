#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <string_view>

namespace TestSupport
{

// A test name made of the letters and digits of a description: "a cut-off file" gives
// "ACutOffFile", "1920x1080" stays "1920x1080". An empty description gives "Case".
inline std::string Identifier(std::string_view description)
{
    std::string name;
    bool upper = true;
    for (const char c : description)
    {
        if (std::isalnum(static_cast<unsigned char>(c)))
        {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            upper = false;
        }
        else
        {
            upper = true;
        }
    }
    return name.empty() ? "Case" : name;
}

// The items of a list as text, separated by `separator`.
template <typename Items> std::string Joined(const Items& items, std::string_view separator = " ")
{
    std::string text;
    bool first = true;
    for (const auto& item : items)
    {
        text += (first ? "" : std::string(separator)) + std::string(item);
        first = false;
    }
    return text;
}

// A name generator for INSTANTIATE_TEST_SUITE_P that names each case by `describe(param)`, which
// gives text. Two cases that describe alike get "Name", "Name_2", ... so the names stay unique.
template <typename Describe> auto NamedBy(Describe describe)
{
    return [describe](const auto& info)
    {
        // Each call site has its own generator type; gtest names its cases in order from index 0.
        static std::set<std::string> taken;
        if (info.index == 0)
        {
            taken.clear();
        }
        const std::string base = Identifier(describe(info.param));
        std::string name = base;
        for (int n = 2; !taken.insert(name).second; ++n)
        {
            name = base + "_" + std::to_string(n);
        }
        return name;
    };
}

} // namespace TestSupport
