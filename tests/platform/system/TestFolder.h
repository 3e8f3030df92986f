#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace TestSupport
{

// A fresh, empty folder under the build's test output, named after the running test, so that
// tests can run in parallel and what a failing test left behind can be looked at.
inline std::filesystem::path FreshTestFolder()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
    {
        if (c == '/')
        {
            c = '_';
        }
    }
    const auto folder = std::filesystem::path(BELOTE_TEST_OUTPUT_DIR) / "platform-system" / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

inline std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteText(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// The names of the folder's entries that start with the prefix.
inline std::vector<std::filesystem::path> EntriesStartingWith(const std::filesystem::path& folder,
                                                              const std::string& prefix)
{
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
        {
            found.push_back(entry.path());
        }
    }
    return found;
}

} // namespace TestSupport
