/*
 * Checks how the presence of a graphics device is judged from the entries of a devices folder,
 * using a made-up folder in the test output directory in place of the real one. Each case lists
 * the entries to create and the expected answer. That answer applies to desktop Linux; elsewhere
 * the function has to say yes whatever the folder holds.
 */
#include "platform/window/GraphicsDevice.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace
{
struct DevicesCase
{
    const char* Name;
    std::vector<const char*> Entries; // files under the devices folder; a trailing '/' makes a folder
    bool MayHaveDevice;
};

// Found by GoogleTest through the argument's namespace, so a failure prints the case name instead
// of raw bytes.
void PrintTo(const DevicesCase& c, std::ostream* out)
{
    *out << c.Name;
}

class GraphicsDevice : public ::testing::TestWithParam<DevicesCase>
{
protected:
    void SetUp() override
    {
        // A parameterised test's name ends in a slash and the case name, so every case gets its
        // own folder. It is emptied first, or entries left by an earlier run would count.
        _devices = std::filesystem::path(BELOTE_TEST_OUTPUT_DIR) / "graphics-device" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(_devices);
        std::filesystem::create_directories(_devices);
    }

    std::filesystem::path _devices;
};

TEST_P(GraphicsDevice, IsToldByTheDeviceNodes)
{
    for (const std::string entry : GetParam().Entries)
    {
        const auto path = _devices / entry;
        if (entry.ends_with('/'))
        {
            std::filesystem::create_directories(path);
        }
        else
        {
            // An entry such as dri/card0 needs its folder before the file can be created.
            std::filesystem::create_directories(path.parent_path());
            // An ordinary one-byte file stands for the device node, so the cases pass without real
            // devices.
            std::ofstream(path).put('\0');
        }
    }
#if defined(__linux__) && !defined(__ANDROID__)
    EXPECT_EQ(Platform::MayHaveGraphicsDevice(_devices), GetParam().MayHaveDevice);
#else
    EXPECT_TRUE(Platform::MayHaveGraphicsDevice(_devices));
#endif
}

// A dri folder alone is not enough: it needs a card or render node inside. A plain file named dri
// must give a no, not an error.
INSTANTIATE_TEST_SUITE_P(Devices, GraphicsDevice,
                         ::testing::Values(DevicesCase{"NoDevices", {"null", "tty0", "shm/"}, false},
                                           DevicesCase{"EmptyDriFolder", {"dri/"}, false},
                                           DevicesCase{"DriWithoutCards", {"dri/by-path/"}, false},
                                           DevicesCase{"DrmCard", {"dri/card0"}, true},
                                           DevicesCase{"RenderNodeOnly", {"dri/renderD128"}, true},
                                           DevicesCase{"Nvidia", {"nvidia0", "nvidiactl"}, true},
                                           DevicesCase{"DriIsAFile", {"dri"}, false}),
                         TestSupport::NamedBy([](const DevicesCase& c) { return c.Name; }));

TEST(GraphicsDeviceFolder, AMissingDevicesFolderHasNoDevice)
{
    const auto missing = std::filesystem::path(BELOTE_TEST_OUTPUT_DIR) / "graphics-device" / "not-there";
    // Removing a path that does not exist is no error, so this works on a first run too.
    std::filesystem::remove_all(missing);
#if defined(__linux__) && !defined(__ANDROID__)
    EXPECT_FALSE(Platform::MayHaveGraphicsDevice(missing));
#endif
}
} // namespace
