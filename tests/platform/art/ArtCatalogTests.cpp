/*
 * Checks the art catalogue through its names, groups and pictures. Names and groups come from
 * static calls, while pictures come from a catalogue built at one scale, so the tests that need
 * pictures build their own and share nothing. A picture can be drawn by asking for it, by group,
 * all at once or in frame budgets, and the tests use IsRendered to see which of these paths have
 * reached a name.
 */
#include "platform/art/ArtCatalog.h"
#include "platform/art/ArtNames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace Platform::Art
{
namespace
{

using namespace std::string_literals;

TEST(ArtCatalog, EveryNameIsUniqueAndBelongsToExactlyOneGroup)
{
    const std::vector<std::string>& names = ArtCatalog::Names();
    const std::set<std::string> unique(names.begin(), names.end());
    EXPECT_EQ(unique.size(), names.size());

    // A name left out of the groups makes this sum too small, and a name listed in two groups
    // makes it too large.
    std::size_t grouped = 0;
    for (const ArtGroup group : {ArtGroup::Loading, ArtGroup::Interface, ArtGroup::Table, ArtGroup::Cards,
                                 ArtGroup::Avatars, ArtGroup::Icons})
    {
        grouped += ArtCatalog::NamesIn(group).size();
    }
    EXPECT_EQ(grouped, names.size());
    EXPECT_EQ(ArtCatalog::NamesIn(ArtGroup::Avatars).size(), 14u);
    EXPECT_EQ(ArtCatalog::NamesIn(ArtGroup::Icons).size(), static_cast<std::size_t>(ArtNames::IconCount));
}

// The expected sizes are in logical units, so one table serves both scales: a card is 180 by 260
// whether it is drawn with one or two pixels per unit. The tolerance of half a unit leaves room
// for rounding to whole pixels.
TEST(ArtCatalog, PicturesHaveTheirPromisedSizes)
{
    struct Case
    {
        std::string Name;
        double Width;
        double Height;
    };
    const std::vector<Case> cases = {
        {ArtNames::CardFace(0, 0), 180, 260},
        {ArtNames::CardFace(3, 7), 180, 260},
        {std::string(ArtNames::CardBack), 180, 260},
        {std::string(ArtNames::CardCover), 180, 260},
        {std::string(ArtNames::CardShadow), 200, 280},
        {ArtNames::SuitSign(2, ArtNames::SuitSize::Small), 36, 36},
        {ArtNames::SuitSign(1, ArtNames::SuitSize::Large), 144, 144},
        {ArtNames::SuitChip(0), 96, 96},
        {ArtNames::Avatar(0), 240, 240},
        {ArtNames::Avatar(13), 240, 240},
        {std::string(ArtNames::TableFelt), 1920, 1080},
        {ArtNames::Button(ArtNames::ButtonStyle::Danger, ArtNames::ButtonLook::Pressed), 200, 96},
        {std::string(ArtNames::ToggleTrack), 112, 56},
        {std::string(ArtNames::ToggleKnobGreen), 44, 44},
        {std::string(ArtNames::ProgressFill), 200, 32},
        {std::string(ArtNames::DealerMarker), 64, 64},
        {std::string(ArtNames::SeatRing), 136, 136},
        {ArtNames::TableBadge(2), 120, 120},
        {ArtNames::Icon(ArtNames::IconKind::Settings), 64, 64},
    };
    for (const double scale : {1.0, 2.0})
    {
        ArtCatalog catalog(scale);
        for (const Case& testCase : cases)
        {
            const ArtPicture& picture = catalog.Get(testCase.Name);
            EXPECT_NEAR(picture.LogicalWidth(), testCase.Width, 0.5) << testCase.Name << " at " << scale;
            EXPECT_NEAR(picture.LogicalHeight(), testCase.Height, 0.5) << testCase.Name << " at " << scale;
        }
    }
}

// Slice borders are compared with the size in pixels, not in logical units. The width must leave
// at least one pixel column between the borders, while top and bottom may use up the full height,
// for pieces that stretch only sideways.
TEST(ArtCatalog, NineSliceBordersLeaveAStretchableMiddle)
{
    ArtCatalog catalog(2.0);
    int sliced = 0;
    for (const std::string& name : ArtCatalog::Names())
    {
        const ArtPicture& picture = catalog.Get(name);
        if (picture.Slice.IsEmpty())
        {
            continue;
        }
        ++sliced;
        EXPECT_LT(picture.Slice.Left + picture.Slice.Right, picture.Pixels.Width) << name;
        EXPECT_LE(picture.Slice.Top + picture.Slice.Bottom, picture.Pixels.Height) << name;
    }
    // Without a minimum count the loop would also pass if no picture had a border.
    EXPECT_GE(sliced, 20);
    EXPECT_FALSE(catalog.Get(ArtNames::PanelPopup).Slice.IsEmpty());
    EXPECT_FALSE(catalog.Get(ArtNames::Button(ArtNames::ButtonStyle::Primary, ArtNames::ButtonLook::Normal))
                     .Slice.IsEmpty());
}

// The names and indices lie just past the end of their ranges: suits run from 0 to 3, ranks from 0
// to 7 and avatars from 0 to 13.
TEST(ArtCatalog, UnknownNamesFailClearly)
{
    ArtCatalog catalog(1.0);
    EXPECT_FALSE(ArtCatalog::IsKnown("card/4/0"));
    try
    {
        catalog.Get("card/4/0");
        // Reached only when Get returns instead of throwing.
        FAIL() << "an unknown picture was handed out";
    }
    catch (const std::out_of_range& error)
    {
        EXPECT_NE(std::string(error.what()).find("card/4/0"), std::string::npos) << error.what();
    }
    // Asking about an unknown name has to throw too, since a plain false would look like a picture
    // not drawn yet.
    EXPECT_THROW(catalog.IsRendered("avatar/14"), std::out_of_range);
    EXPECT_THROW(ArtNames::Avatar(14), std::out_of_range);
    EXPECT_THROW(ArtNames::CardFace(0, 8), std::out_of_range);
    EXPECT_THROW(ArtCatalog(0.0), std::invalid_argument);
}

TEST(ArtCatalog, RenderingAGroupDrawsOnlyThatGroup)
{
    // Given a fresh catalogue
    ArtCatalog catalog(1.0);

    // When the loading screen's pictures are rendered first
    catalog.Render(ArtGroup::Loading);

    // Then they are ready and nothing else was drawn yet
    for (const std::string& name : ArtCatalog::NamesIn(ArtGroup::Loading))
    {
        EXPECT_TRUE(catalog.IsRendered(name)) << name;
    }
    // The cards stand in for the other groups here.
    for (const std::string& name : ArtCatalog::NamesIn(ArtGroup::Cards))
    {
        EXPECT_FALSE(catalog.IsRendered(name)) << name;
    }
}

TEST(ArtCatalog, RenderingEverythingInParallelGivesTheSamePicturesAsOneByOne)
{
    ArtCatalog parallel(1.0);
    parallel.RenderAll();
    ArtCatalog serial(1.0);
    for (const std::string& name :
         {ArtNames::CardFace(2, 5), ArtNames::Avatar(7), std::string(ArtNames::Logo)})
    {
        // The serial catalogue was never told to render, so Get has to draw the picture itself.
        // The pixels must match exactly, whatever order the parallel run drew them in.
        EXPECT_EQ(parallel.Get(name).Pixels.Pixels, serial.Get(name).Pixels.Pixels) << name;
    }
    for (const std::string& name : ArtCatalog::Names())
    {
        EXPECT_TRUE(parallel.IsRendered(name)) << name;
    }
}

TEST(ArtCatalog, RenderingInFrameBudgetsEndsWithEverythingDrawn)
{
    // Given a catalogue whose loading pictures are already drawn
    ArtCatalog catalog(0.5);
    catalog.Render(ArtGroup::Loading);

    // When frames keep handing it a budget too small for more than one picture
    int frames = 0;
    // A budget of zero must still draw at least one picture per call, or this loop would make no
    // progress.
    while (!catalog.RenderSome(std::chrono::microseconds(0)))
    {
        ++frames;
        // Turns a stalled catalogue into a failure instead of an endless loop.
        ASSERT_LT(frames, 1000);
    }

    // Then it progressed a picture or more per frame and finished with every picture drawn
    EXPECT_GT(frames, 10);
    // Only calls that left work undone are counted. The loading pictures are drawn beforehand, so
    // fewer pictures than names remain, and one or more per call keeps the count below the number
    // of names.
    EXPECT_LT(static_cast<std::size_t>(frames), ArtCatalog::Names().size());
    for (const std::string& name : ArtCatalog::Names())
    {
        EXPECT_TRUE(catalog.IsRendered(name)) << name;
    }
    EXPECT_TRUE(catalog.RenderSome(std::chrono::microseconds(0)));
}

TEST(ArtCatalog, AvatarsAreDistinct)
{
    ArtCatalog catalog(0.5);
    for (int a = 0; a < ArtNames::AvatarCount; ++a)
    {
        // Starting after a compares each pair once and never an avatar with itself.
        for (int b = a + 1; b < ArtNames::AvatarCount; ++b)
        {
            EXPECT_NE(catalog.Get(ArtNames::Avatar(a)).Pixels.Pixels,
                      catalog.Get(ArtNames::Avatar(b)).Pixels.Pixels)
                << a << " and " << b;
        }
    }
}

} // namespace
} // namespace Platform::Art
