/*
 * Checks how OpenGL renderer strings are split into those drawn by the processor and those drawn
 * by a graphics card. One parameterised test runs over a table of named driver strings, and a
 * separate test covers a renderer that has no OpenGL name.
 */
#include "platform/window/SoftwareRasteriser.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
struct DriverCase
{
    const char* Name;
    const char* GlRenderer;
    bool DrawsOnTheProcessor;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case prints its short name
// instead of the struct's raw bytes.
void PrintTo(const DriverCase& c, std::ostream* out)
{
    *out << c.Name;
}

class SoftwareRasteriser : public ::testing::TestWithParam<DriverCase>
{
};

TEST_P(SoftwareRasteriser, IsToldByTheNameTheDriverGivesItself)
{
    EXPECT_EQ(Platform::IsSoftwareRasteriser(GetParam().GlRenderer), GetParam().DrawsOnTheProcessor);
}

// The AMD string contains "LLVM" just as the llvmpipe one does, yet expects false, so matching on
// that word alone would fail here.
INSTANTIATE_TEST_SUITE_P(
    Drivers, SoftwareRasteriser,
    ::testing::Values(DriverCase{"Llvmpipe", "llvmpipe (LLVM 15.0.6, 256 bits)", true},
                      DriverCase{"Softpipe", "softpipe", true},
                      DriverCase{"SwiftShader", "Google SwiftShader", true},
                      DriverCase{"MesaSoftwareRasterizer", "Software Rasterizer", true},
                      DriverCase{"WindowsGeneric", "GDI Generic", true},
                      DriverCase{"IntelGpu", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                      DriverCase{"AmdGpu", "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)",
                                 false},
                      DriverCase{"NvidiaGpu", "NVIDIA GeForce GTX 1660/PCIe/SSE2", false},
                      DriverCase{"NotOpenGl", "", false}),
    TestSupport::NamedBy([](const DriverCase& c) { return c.Name; }));

TEST(SoftwareRasteriserName, ARendererThatIsNotOpenGlHasNoDriverName)
{
    EXPECT_EQ(Platform::OpenGlRendererName(nullptr), "");
}
} // namespace
