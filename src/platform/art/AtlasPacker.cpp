/*
 * Lays pictures out on shelves and copies them into page images. Pack first validates the whole
 * input, picks one page width and walks the pictures from tallest to shortest, recording only
 * placements and page sizes. Pages are allocated after that walk, when their used size is known,
 * and Blit then copies each picture with its repeated edge. The later steps rely on the checks in
 * Validate and don't repeat them.
 */
#include "platform/art/AtlasPacker.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>
#include <set>
#include <stdexcept>

namespace Platform::Art
{

namespace
{

// Input indexes the caller's span; X and Y are the picture's own corner, with the padding already
// added.
struct Placement
{
    std::size_t Input = 0;
    int Page = 0;
    int X = 0;
    int Y = 0;
};

// Guarantees what the packing relies on: readable pictures, unique names as map keys, and sizes
// that fit an empty page.
void Validate(std::span<const AtlasInput> pictures, const AtlasPacker::Options& options)
{
    if (options.Padding < 0 || options.MaxPageSize <= 0)
    {
        throw std::invalid_argument("Atlas options need a positive page size and a padding of zero or more");
    }
    // The views point into the caller's names, which outlive this set.
    std::set<std::string_view> names;
    for (const AtlasInput& input : pictures)
    {
        if (input.Name.empty())
        {
            throw std::invalid_argument("An atlas picture needs a name");
        }
        if (!names.insert(input.Name).second)
        {
            throw std::invalid_argument("Atlas picture \"" + input.Name + "\" appears twice");
        }
        if (input.Picture == nullptr || input.Picture->IsEmpty())
        {
            throw std::invalid_argument("Atlas picture \"" + input.Name + "\" is empty");
        }
        // Padding counts on both sides, so the default options accept a side of at most 4092
        // pixels.
        if (input.Picture->Width + 2 * options.Padding > options.MaxPageSize ||
            input.Picture->Height + 2 * options.Padding > options.MaxPageSize)
        {
            throw std::invalid_argument("Atlas picture \"" + input.Name + "\" is larger than a page of " +
                                        std::to_string(options.MaxPageSize) + " pixels");
        }
    }
}

// A page width near the square that holds everything, never narrower than the widest picture.
int ChooseWidth(std::span<const AtlasInput> pictures, int padding, int maxPageSize)
{
    double area = 0;
    int widest = 0;
    for (const AtlasInput& input : pictures)
    {
        const int width = input.Picture->Width + 2 * padding;
        area += static_cast<double>(width) * (input.Picture->Height + 2 * padding);
        widest = std::max(widest, width);
    }
    // The extra tenth allows for space lost on the shelves, and the side is rounded up to a power
    // of two: an area of 500000 gives 742, then 1024.
    const auto side = static_cast<unsigned>(std::ceil(std::sqrt(area * 1.1)));
    const int rounded = static_cast<int>(std::bit_ceil(std::max(side, 1u)));
    // Validate has ensured that widest fits maxPageSize, so this upper limit can't cut the page
    // below the widest picture.
    return std::clamp(std::max(rounded, widest), 1, maxPageSize);
}

} // namespace

std::vector<AtlasPage> AtlasPacker::Pack(std::span<const AtlasInput> pictures, Options options)
{
    Validate(pictures, options);
    std::vector<AtlasPage> pages;
    if (pictures.empty())
    {
        return pages;
    }
    const int pad = options.Padding;
    const int pageWidth = ChooseWidth(pictures, pad, options.MaxPageSize);

    // Indices are sorted instead of the pictures, and the stable sort keeps equal heights in input
    // order, so the same input gives the same layout.
    std::vector<std::size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b)
                     { return pictures[a].Picture->Height > pictures[b].Picture->Height; });

    // Shelves: a row as tall as its first (tallest) picture, filled left to right.
    std::vector<Placement> placements;
    // The last entry belongs to the page being filled and stays a placeholder until that page is
    // closed.
    std::vector<std::pair<int, int>> pageSizes;
    int x = 0;
    int y = 0;
    int shelfHeight = 0;
    int usedWidth = 0;
    for (const std::size_t index : order)
    {
        const int width = pictures[index].Picture->Width + 2 * pad;
        const int height = pictures[index].Picture->Height + 2 * pad;
        // With padding 2 and a page width of 128, pictures of 100 by 50 and 60 by 50 need 104 and
        // 64 pixels. The second doesn't fit beside the first, so its shelf starts at y = 54 and
        // its pixels at (2, 56).
        if (!pageSizes.empty() && x + width > pageWidth)
        {
            x = 0;
            y += shelfHeight;
            shelfHeight = 0;
        }
        // This follows the shelf change because only a shelf's first picture can overflow the
        // page; later ones are no taller. By then y includes the finished shelf and shelfHeight is
        // zero, so the closing height below is right.
        if (pageSizes.empty() || y + height > options.MaxPageSize)
        {
            if (!pageSizes.empty())
            {
                pageSizes.back() = {usedWidth, y + shelfHeight};
            }
            pageSizes.emplace_back(0, 0);
            x = y = shelfHeight = usedWidth = 0;
        }
        placements.push_back({index, static_cast<int>(pageSizes.size()) - 1, x + pad, y + pad});
        x += width;
        shelfHeight = std::max(shelfHeight, height);
        usedWidth = std::max(usedWidth, x);
    }
    // Closes the last page. The early return for empty input ensures that there is one.
    pageSizes.back() = {usedWidth, y + shelfHeight};

    pages.resize(pageSizes.size());
    for (std::size_t i = 0; i < pages.size(); ++i)
    {
        Image& sheet = pages[i].Pixels;
        sheet.Width = pageSizes[i].first;
        sheet.Height = pageSizes[i].second;
        sheet.Pixels.assign(static_cast<std::size_t>(sheet.Width) * sheet.Height, 0u);
    }
    for (const Placement& placement : placements)
    {
        const AtlasInput& input = pictures[placement.Input];
        AtlasPage& page = pages[static_cast<std::size_t>(placement.Page)];
        // Without padding there is no room for a repeated edge, so none is drawn; it would land on
        // a neighbour or outside the page.
        Blit(*input.Picture, page.Pixels, placement.X, placement.Y, std::min(pad, 1));
        // The rectangle covers the picture alone, without the repeated edge or the gap.
        page.Rects.emplace(input.Name,
                           AtlasRect{placement.X, placement.Y, input.Picture->Width, input.Picture->Height});
    }
    return pages;
}

// Clamping the source row repeats the first and last rows outside the picture, and the side loop
// widens those rows too, so the corners are filled as well. The caller must leave extrude pixels
// free on each side.
void AtlasPacker::Blit(const Image& picture, Image& page, int x, int y, int extrude)
{
    for (int row = -extrude; row < picture.Height + extrude; ++row)
    {
        const int sourceRow = std::clamp(row, 0, picture.Height - 1);
        const std::uint32_t* source = &picture.Pixels[static_cast<std::size_t>(sourceRow) * picture.Width];
        std::uint32_t* target = &page.At(x, y + row);
        std::copy_n(source, picture.Width, target);
        // For a picture 3 pixels wide and an extrude of 1, target[-1] takes source[0] and
        // target[3] takes source[2].
        for (int side = 1; side <= extrude; ++side)
        {
            *(target - side) = source[0];
            *(target + picture.Width - 1 + side) = source[picture.Width - 1];
        }
    }
}

} // namespace Platform::Art
