#include "platform/graphics/CanvasTransform.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/Stage.h"
#include "support/CaseNames.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Platform;
using namespace Platform::UI;

namespace
{
// A node that counts how often it is drawn and says how much of the output its painting hides.
class Counted : public Node
{
public:
    using Node::Node;
    void Draw(DrawContext&) const override { ++Draws; }
    // Whole, as a picture says it: opaque, unfaded, over every pixel of the area.
    Coverage DrawnCoverage(const Affine& world, float alpha, const Rect& area) const override
    {
        if (Paints != Coverage::Whole)
        {
            return Paints;
        }
        const Rect box = world.Bounds(LocalRect());
        const bool covers = box.X <= area.X + 0.01f && box.Y <= area.Y + 0.01f &&
                            box.Right() >= area.Right() - 0.01f && box.Bottom() >= area.Bottom() - 0.01f;
        return alpha >= 1.0f && covers ? Coverage::Whole : Coverage::Partial;
    }

    Coverage Paints = Coverage::Partial;
    mutable int Draws = 0;
};

struct CoverCase
{
    const char* Name;
    int WindowWidth;
    int WindowHeight;
    float CoverAlpha;
    bool CoverFillsWindow;
    bool BeneathIsDrawn;
};

void PrintTo(const CoverCase& c, std::ostream* out)
{
    *out << c.Name;
}

class StageCover : public ::testing::TestWithParam<CoverCase>
{
protected:
    StageCover()
        : _surface(SDL_CreateRGBSurfaceWithFormat(0, GetParam().WindowWidth, GetParam().WindowHeight, 32,
                                                  SDL_PIXELFORMAT_ARGB8888)),
          _renderer(SDL_CreateSoftwareRenderer(_surface))
    {
    }
    ~StageCover() override
    {
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_surface);
    }

    void Draw(Stage& stage) const
    {
        const Vec2 pixels{static_cast<float>(GetParam().WindowWidth),
                          static_cast<float>(GetParam().WindowHeight)};
        stage.Draw(_renderer, CanvasTransform::Fit(pixels, pixels));
    }

    SDL_Surface* _surface;
    SDL_Renderer* _renderer;
};
} // namespace

// The lobby beneath the loading screen: a screen whose opaque felt hides the whole window is the
// first thing painted; what lies beneath is skipped, what lies over it is drawn.
TEST_P(StageCover, WhatAnOpaqueWholeWindowPictureHidesIsNotDrawn)
{
    Stage stage(nullptr);
    auto* beneath = stage.Root().Add<Counted>("beneath");
    beneath->Stretch();
    auto* beneathChild = beneath->Add<Counted>("beneathChild");
    auto* screen = stage.Root().Add<OpacityGroup>("screen");
    screen->Stretch();
    screen->SetAlpha(GetParam().CoverAlpha);
    auto* cover = screen->Add<Counted>("felt");
    cover->Stretch();
    cover->Paints = Coverage::Whole;
    cover->SetFillsWindow(GetParam().CoverFillsWindow);
    auto* over = screen->Add<Counted>("bar");

    Draw(stage);

    const int expectedBeneath = GetParam().BeneathIsDrawn ? 1 : 0;
    EXPECT_EQ(beneath->Draws, expectedBeneath);
    EXPECT_EQ(beneathChild->Draws, expectedBeneath);
    EXPECT_EQ(cover->Draws, 1);
    EXPECT_EQ(over->Draws, 1);

    // The next frame looks for the cover again: once it is gone, everything is drawn.
    cover->SetVisible(false);
    Draw(stage);
    EXPECT_EQ(beneath->Draws, expectedBeneath + 1);
    EXPECT_EQ(over->Draws, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, StageCover,
    ::testing::Values(CoverCase{"a 16:9 window, an opaque cover", 480, 270, 1.0f, false, false},
                      CoverCase{"a 16:9 window, a fading cover", 480, 270, 0.5f, false, true},
                      CoverCase{"a 4:3 window, a cover of the canvas only", 400, 300, 1.0f, false, true},
                      CoverCase{"a 4:3 window, a cover that fills the window", 400, 300, 1.0f, true, false}),
    TestSupport::NamedBy([](const CoverCase& c) { return c.Name; }));
