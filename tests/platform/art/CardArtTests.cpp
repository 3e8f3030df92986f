/*
 * Draws card faces and the back through CardArt and reads pixels back to check what a player would
 * see: distinct cards, clear corners, ink colours and scaling. The fixture draws the whole deck
 * once at scale 1 into a shared list ordered by suit, then rank, and its tests find a card by that
 * position. The free-standing tests draw their own pictures at double scale or ask for cards that
 * do not exist.
 */
#include "platform/art/ArtNames.h"
#include "platform/art/CardArt.h"

#include <gtest/gtest.h>

#include <vector>

namespace Platform::Art
{
namespace
{

// The alpha value is the top byte of the pixel: 0x80445566 gives 128.
int Alpha(std::uint32_t pixel)
{
    return static_cast<int>(pixel >> 24);
}

class CardFaces : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, so the 32 faces are not drawn again for each
    // one. The loops put a card at suit * 8 + rank, and the tests below count on that order.
    static void SetUpTestSuite()
    {
        for (int suit = 0; suit < 4; ++suit)
        {
            for (int rank = 0; rank < 8; ++rank)
            {
                Faces.push_back(CardArt::Face(suit, rank, 1.0));
            }
        }
    }

    // Static because GoogleTest makes a new fixture object for each test; the tests only read it.
    static inline std::vector<ArtPicture> Faces;
};

TEST_F(CardFaces, EveryFaceDiffersFromEveryOther)
{
    for (std::size_t a = 0; a < Faces.size(); ++a)
    {
        for (std::size_t b = a + 1; b < Faces.size(); ++b)
        {
            // Compares the complete pixel buffers. The message turns a position back into a card:
            // 23 is suit 2, rank 7.
            EXPECT_NE(Faces[a].Pixels.Pixels, Faces[b].Pixels.Pixels)
                << "card " << a / 8 << "/" << a % 8 << " looks like card " << b / 8 << "/" << b % 8;
        }
    }
}

TEST_F(CardFaces, FacesHaveTheCardSizeAndTransparentRoundedCorners)
{
    for (const ArtPicture& face : Faces)
    {
        ASSERT_EQ(face.Pixels.Width, ArtNames::CardWidth);
        ASSERT_EQ(face.Pixels.Height, ArtNames::CardHeight);
        const int right = face.Pixels.Width - 1;
        const int bottom = face.Pixels.Height - 1;
        EXPECT_EQ(Alpha(face.Pixels.At(0, 0)), 0);
        EXPECT_EQ(Alpha(face.Pixels.At(right, 0)), 0);
        EXPECT_EQ(Alpha(face.Pixels.At(0, bottom)), 0);
        EXPECT_EQ(Alpha(face.Pixels.At(right, bottom)), 0);
        // Inside the border the card is solid.
        EXPECT_EQ(Alpha(face.Pixels.At(face.Pixels.Width / 2, 3)), 255);
        EXPECT_EQ(Alpha(face.Pixels.At(3, face.Pixels.Height / 2)), 255);
    }
}

TEST_F(CardFaces, IndicesAreInkedInTheSuitColour)
{
    // The corner index sits at the top left: red suits give red ink there, black suits dark ink.
    for (int suit = 0; suit < 4; ++suit)
    {
        // The ace is rank 7, the last of its suit, so suit 2 has it at position 23.
        const ArtPicture& ace = Faces[static_cast<std::size_t>(suit * 8 + 7)];
        int reddest = 0;
        int darkest = 255;
        for (int y = 20; y < 56; ++y)
        {
            for (int x = 8; x < 42; ++x)
            {
                const std::uint32_t pixel = ace.Pixels.At(x, y);
                const int red = static_cast<int>((pixel >> 16) & 0xFF);
                const int green = static_cast<int>((pixel >> 8) & 0xFF);
                // Red alone would not do, as white paper is high in it too. Red minus green is 0
                // for white, grey and black and large only for reddish ink: 0xFFC02020 gives 192 -
                // 32 = 160.
                reddest = std::max(reddest, red - green);
                darkest = std::min(darkest, red);
            }
        }
        if (suit == 1 || suit == 2)
        {
            EXPECT_GT(reddest, 120) << "suit " << suit;
        }
        else
        {
            // Dark ink must be present, and the next check makes sure that no red ink is there
            // with it.
            EXPECT_LT(darkest, 60) << "suit " << suit;
            EXPECT_LT(reddest, 40) << "suit " << suit;
        }
    }
}

TEST(CardArt, BackAndFacesScaleForHighDensityScreens)
{
    const ArtPicture face = CardArt::Face(2, 7, 2.0);
    const ArtPicture back = CardArt::Back(2.0);

    EXPECT_EQ(face.Pixels.Width, 360);
    EXPECT_EQ(face.Pixels.Height, 520);
    EXPECT_EQ(back.Pixels.Width, 360);
    EXPECT_EQ(back.Pixels.Height, 520);
    EXPECT_EQ(Alpha(back.Pixels.At(0, 0)), 0);
    EXPECT_EQ(Alpha(back.Pixels.At(180, 260)), 255);
    // The logical width takes the scale out again: 360 pixels at scale 2 are 180 units.
    EXPECT_DOUBLE_EQ(face.LogicalWidth(), 180);
}

TEST(CardArt, RejectsCardsOutsideTheDeck)
{
    // The values lie just past the valid ranges, suits 0 to 3 and ranks 0 to 7.
    EXPECT_THROW(CardArt::Face(4, 0, 1.0), std::out_of_range);
    EXPECT_THROW(CardArt::Face(-1, 0, 1.0), std::out_of_range);
    EXPECT_THROW(CardArt::Face(0, 8, 1.0), std::out_of_range);
    EXPECT_THROW(CardArt::SuitSign(7, 36, 1.0), std::out_of_range);
}

} // namespace
} // namespace Platform::Art
