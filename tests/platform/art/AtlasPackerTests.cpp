/*
 * Feeds generated pictures to AtlasPacker::Pack and judges the pages that come back by their
 * rectangles and pixels. The fixture owns the images and a matching list of inputs that point into
 * it, so a test fills the images first, then the inputs, then packs. Two shared checks read the
 * result: one for position, spacing and number, the other for size and copied pixels. The
 * remaining tests cover the padding border, refused inputs and an empty list.
 */
#include "platform/art/AtlasPacker.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace Platform::Art
{
namespace
{

Image Filled(int width, int height, std::uint32_t colour)
{
    Image image;
    image.Width = width;
    image.Height = height;
    // The cast comes before the multiplication, so the area is worked out in std::size_t and not
    // in int.
    image.Pixels.assign(static_cast<std::size_t>(width) * height, colour);
    return image;
}

// True when the rectangles come closer than gap on both axes. The comparisons are strict, so
// exactly gap apart is allowed: with a at X 0, 10 wide, and a gap of 4, b at X 14 passes and b at
// X 13 clashes.
bool Overlap(const AtlasRect& a, const AtlasRect& b, int gap)
{
    return a.X < b.X + b.Width + gap && b.X < a.X + a.Width + gap && a.Y < b.Y + b.Height + gap &&
           b.Y < a.Y + a.Height + gap;
}

class AtlasPackerFixture : public ::testing::Test
{
protected:
    void AddRandomPictures(int count, int maxSide, unsigned seed)
    {
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> side(1, maxSide);
        for (int i = 0; i < count; ++i)
        {
            // Each picture gets an opaque colour of its own, which lets ExpectPixelsCopied notice
            // two pictures swapped. The seed makes a run repeatable, but the sizes may differ
            // between standard libraries, as the distribution's algorithm is not fixed by the
            // standard.
            _images.push_back(
                Filled(side(random), side(random), 0xFF000000u | static_cast<std::uint32_t>(i + 1)));
        }
        // Addresses are taken only once all the images are in, because push_back may move the
        // vector's storage and leave earlier pointers dangling.
        for (std::size_t i = 0; i < _images.size(); ++i)
        {
            _inputs.push_back({"picture/" + std::to_string(i), &_images[i]});
        }
    }

    void ExpectEveryPictureInsideItsPageWithoutOverlap(const std::vector<AtlasPage>& pages, int padding)
    {
        std::size_t placed = 0;
        for (const AtlasPage& page : pages)
        {
            placed += page.Rects.size();
            for (auto a = page.Rects.begin(); a != page.Rects.end(); ++a)
            {
                const AtlasRect& rect = a->second;
                EXPECT_GE(rect.X, padding) << a->first;
                EXPECT_GE(rect.Y, padding) << a->first;
                EXPECT_LE(rect.X + rect.Width + padding, page.Pixels.Width) << a->first;
                EXPECT_LE(rect.Y + rect.Height + padding, page.Pixels.Height) << a->first;
                // Starting after a compares each pair on the page once and no picture with itself.
                for (auto b = std::next(a); b != page.Rects.end(); ++b)
                {
                    // Both neighbours bring their own padding, so with padding 2 the pictures must
                    // be at least 4 pixels apart.
                    EXPECT_FALSE(Overlap(rect, b->second, 2 * padding)) << a->first << " and " << b->first;
                }
            }
        }
        EXPECT_EQ(placed, _inputs.size());
    }

    void ExpectPixelsCopied(const std::vector<AtlasPage>& pages)
    {
        for (std::size_t i = 0; i < _inputs.size(); ++i)
        {
            for (const AtlasPage& page : pages)
            {
                const auto found = page.Rects.find(_inputs[i].Name);
                // Pages without this picture are passed over. A picture found on no page at all
                // would go unnoticed here; the total in the placement check catches that.
                if (found == page.Rects.end())
                {
                    continue;
                }
                const AtlasRect& rect = found->second;
                // Fatal on mismatch, since the corner reads below rely on the sizes being equal.
                ASSERT_EQ(rect.Width, _images[i].Width);
                ASSERT_EQ(rect.Height, _images[i].Height);
                EXPECT_EQ(page.Pixels.At(rect.X, rect.Y), _images[i].At(0, 0));
                EXPECT_EQ(page.Pixels.At(rect.X + rect.Width - 1, rect.Y + rect.Height - 1),
                          _images[i].At(rect.Width - 1, rect.Height - 1));
            }
        }
    }

    std::vector<Image> _images;
    std::vector<AtlasInput> _inputs;
};

TEST_F(AtlasPackerFixture, PlacesEveryPictureInsideOnePageWithoutOverlap)
{
    AddRandomPictures(120, 90, 7);

    const std::vector<AtlasPage> pages = AtlasPacker::Pack(_inputs);

    ASSERT_EQ(pages.size(), 1u);
    // Pack got no options here, so this 2 has to agree with its default padding.
    ExpectEveryPictureInsideItsPageWithoutOverlap(pages, 2);
    ExpectPixelsCopied(pages);
}

TEST_F(AtlasPackerFixture, SpillsOntoMorePagesWhenOneIsFull)
{
    // The sides average about 60, which makes roughly 220,000 pixels of pictures against 90,000 on
    // a 300 x 300 page, so one page cannot hold them.
    AddRandomPictures(60, 120, 11);

    const std::vector<AtlasPage> pages = AtlasPacker::Pack(_inputs, {.MaxPageSize = 300, .Padding = 1});

    EXPECT_GT(pages.size(), 1u);
    for (const AtlasPage& page : pages)
    {
        EXPECT_LE(page.Pixels.Width, 300);
        EXPECT_LE(page.Pixels.Height, 300);
    }
    ExpectEveryPictureInsideItsPageWithoutOverlap(pages, 1);
    ExpectPixelsCopied(pages);
}

TEST_F(AtlasPackerFixture, RepeatsEdgePixelsIntoThePaddingOnly)
{
    _images.push_back(Filled(4, 3, 0xFF112233u));
    _images.push_back(Filled(5, 5, 0x80445566u));
    // Filled in after both push_backs, for the pointers must outlast any move of the images.
    _inputs = {{"a", &_images[0]}, {"b", &_images[1]}};

    const std::vector<AtlasPage> pages = AtlasPacker::Pack(_inputs, {.MaxPageSize = 64, .Padding = 2});

    ASSERT_EQ(pages.size(), 1u);
    const AtlasPage& page = pages[0];
    const AtlasRect a = page.Rects.at("a");
    EXPECT_EQ(page.Pixels.At(a.X - 1, a.Y - 1), 0xFF112233u);
    EXPECT_EQ(page.Pixels.At(a.X + a.Width, a.Y + a.Height), 0xFF112233u);
    // With padding 2 only the pixel next to the picture repeats its edge; the one beyond stays
    // fully transparent.
    EXPECT_EQ(page.Pixels.At(a.X - 2, a.Y), 0u);
}

TEST(AtlasPacker, RejectsBadPictures)
{
    const Image small = Filled(8, 8, 0xFFFFFFFFu);
    const Image huge = Filled(5000, 10, 0xFFFFFFFFu);
    const Image empty;
    // Each entry breaks one rule: no name, a name used twice, too wide for a page, a picture
    // without pixels, a null picture.
    const std::vector<std::vector<AtlasInput>> cases = {
        {{"", &small}},         {{"twice", &small}, {"twice", &small}},
        {{"huge", &huge}},      {{"empty", &empty}},
        {{"missing", nullptr}},
    };
    for (const auto& inputs : cases)
    {
        EXPECT_THROW(AtlasPacker::Pack(inputs), std::invalid_argument) << inputs[0].Name;
    }
}

TEST(AtlasPacker, NothingToPackGivesNoPage)
{
    EXPECT_TRUE(AtlasPacker::Pack(std::vector<AtlasInput>{}).empty());
}

} // namespace
} // namespace Platform::Art
