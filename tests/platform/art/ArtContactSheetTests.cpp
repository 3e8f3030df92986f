/*
 * Renders the catalogue and lays it out on PNG sheets for people to look at, with only light
 * checks on the files. A sheet keeps a cursor that moves right as pictures are placed and wraps to
 * a new row, so the order of the calls decides the layout. Each picture is copied into a temporary
 * cairo surface, converted back to premultiplied alpha and drawn whole or as nine pieces. Saving
 * comes last, because it cuts the sheet at the height the cursor has reached.
 */
#include "platform/art/AtlasPacker.h"
#include "platform/art/ArtCatalog.h"
#include "platform/art/ArtNames.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace Platform::Art
{
namespace
{

// A cairo surface over a straight-alpha picture (premultiplied again, as cairo wants it).
class PictureSurface
{
public:
    // Cairo's ARGB32 pixels are native 32-bit words with alpha in the top byte, so the channels
    // can be shifted into place whatever the byte order.
    explicit PictureSurface(const Image& image)
        : _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.Width, image.Height))
    {
        unsigned char* data = cairo_image_surface_get_data(_surface);
        const int stride = cairo_image_surface_get_stride(_surface);
        for (int y = 0; y < image.Height; ++y)
        {
            // Rows are found through the stride in bytes, because cairo may pad a row beyond its
            // visible pixels.
            auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
            for (int x = 0; x < image.Width; ++x)
            {
                const std::uint32_t pixel = image.At(x, y);
                const std::uint32_t a = pixel >> 24;
                const auto premultiply = [a](std::uint32_t channel)
                {
                    // Adding 127 rounds to the nearest value. With alpha 128, a channel of 128
                    // becomes (16384 + 127) / 255 = 64, and a channel of 255 becomes exactly the
                    // alpha, so no channel exceeds it.
                    return (channel * a + 127) / 255;
                };
                row[x] = (a << 24) | (premultiply((pixel >> 16) & 0xFF) << 16) |
                         (premultiply((pixel >> 8) & 0xFF) << 8) | premultiply(pixel & 0xFF);
            }
        }
        // Cairo has to be told that the pixels were written directly, or it may go on using what
        // it had cached.
        cairo_surface_mark_dirty(_surface);
    }
    ~PictureSurface() { cairo_surface_destroy(_surface); }
    // The surface has a single owner; a copy would release it a second time.
    PictureSurface(const PictureSurface&) = delete;
    PictureSurface& operator=(const PictureSurface&) = delete;

    // The surface stays owned by this object, so callers must not destroy it.
    cairo_surface_t* Get() const { return _surface; }

private:
    cairo_surface_t* _surface;
};

// Lays pictures out in rows on a felt-coloured sheet, each with its name underneath, in logical units.
class ContactSheet
{
public:
    ContactSheet(double width, double height, double scale)
        : _width(width), _scale(scale),
          _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width * scale),
                                              static_cast<int>(height * scale))),
          _cr(cairo_create(_surface))
    {
        // From here on all drawing is in logical units; only the surface size and the cut in Save
        // deal with pixels.
        cairo_scale(_cr, scale, scale);
        cairo_set_source_rgb(_cr, 0x16 / 255.0, 0x55 / 255.0, 0x39 / 255.0);
        cairo_paint(_cr);
    }
    ~ContactSheet()
    {
        cairo_destroy(_cr);
        cairo_surface_destroy(_surface);
    }

    // The text stands on a baseline 30 units down, and the cursor then drops 44 so that the next
    // pictures start below it.
    void Heading(const std::string& text)
    {
        NewRow();
        cairo_set_source_rgb(_cr, 0.95, 0.9, 0.75);
        cairo_select_font_face(_cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(_cr, 28);
        cairo_move_to(_cr, Margin, _y + 30);
        cairo_show_text(_cr, text.c_str());
        _y += 44;
    }

    // A width or height of zero means the picture's own logical size.
    void Place(const std::string& name, const ArtPicture& picture, double width = 0, double height = 0)
    {
        const double w = width > 0 ? width : picture.LogicalWidth();
        const double h = height > 0 ? height : picture.LogicalHeight();
        // A picture wider than the sheet is still drawn, at the start of a row, and runs off the
        // right edge.
        if (_x + w > _width - Margin)
        {
            NewRow();
        }
        Draw(picture, _x, _y, w, h);
        cairo_set_source_rgb(_cr, 0.8, 0.87, 0.83);
        cairo_select_font_face(_cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(_cr, 13);
        cairo_move_to(_cr, _x, _y + h + 16);
        cairo_show_text(_cr, name.c_str());
        // A small picture still takes 110 units to leave room for its name: a 36 unit suit sign
        // moves the cursor on by 130.
        _x += std::max(w, 110.0) + Gap;
        // The 24 extra units hold the name, whose baseline lies 16 below the picture.
        _rowHeight = std::max(_rowHeight, h + 24);
    }

    // Writes the sheet cut to the height used.
    void Save(const std::string& path) const
    {
        // The bottom of the current row plus a margin, turned into pixels. It is capped at the
        // sheet's height, so rows placed below that are lost.
        const int used = static_cast<int>((_y + _rowHeight + Margin) * _scale);
        const int height = std::min(used, cairo_image_surface_get_height(_surface));
        cairo_surface_t* cut =
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(_surface), height);
        cairo_t* cr = cairo_create(cut);
        cairo_set_source_surface(cr, _surface, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_write_to_png(cut, path.c_str());
        cairo_surface_destroy(cut);
    }

    // A popup panel over its shadow, as the toolkit composes them.
    void PlacePopup(const ArtPicture& shadow, const ArtPicture& panel, double width, double height)
    {
        // The shadow reaches this far beyond the panel on each side, so the popup takes up the
        // panel's size plus two margins.
        constexpr double M = ArtNames::PanelShadowMargin;
        if (_x + width + 2 * M > _width - Margin)
        {
            NewRow();
        }
        // The shadow goes first because the panel has to cover its middle.
        Draw(shadow, _x, _y, width + 2 * M, height + 2 * M);
        Draw(panel, _x + M, _y + M, width, height);
        _x += width + 2 * M + Gap;
        _rowHeight = std::max(_rowHeight, height + 2 * M);
    }

private:
    static constexpr double Margin = 24;
    static constexpr double Gap = 20;

    void NewRow()
    {
        // A row with nothing in it is reused, so a heading or a wide picture at the start of a row
        // leaves no blank gap.
        if (_x > Margin)
        {
            _y += _rowHeight + Gap;
        }
        _x = Margin;
        _rowHeight = 0;
    }

    // Draws the picture at the size asked, through its nine-slice border when it has one.
    void Draw(const ArtPicture& picture, double x, double y, double width, double height)
    {
        const PictureSurface source(picture.Pixels);
        // Slice borders are counted in pixels: at scale 2 a border of 24 pixels covers 12 units.
        const double unitsPerPixel = 1.0 / picture.Scale;
        if (picture.Slice.IsEmpty())
        {
            cairo_save(_cr);
            cairo_translate(_cr, x, y);
            // Dividing by the pixel size makes the picture's own scale drop out: 360 pixels drawn
            // 180 wide are scaled by 0.5.
            cairo_scale(_cr, width / picture.Pixels.Width, height / picture.Pixels.Height);
            cairo_set_source_surface(_cr, source.Get(), 0, 0);
            cairo_paint(_cr);
            cairo_restore(_cr);
            return;
        }
        const NineSlice& s = picture.Slice;
        // Four edges bound three columns, and likewise three rows. The borders keep their natural
        // size and the middle takes the rest: a picture 200 pixels wide at scale 1 with borders of
        // 30, drawn 360 wide, maps columns of 30, 140 and 30 to 30, 300 and 30.
        const double sourceX[4] = {0, double(s.Left), double(picture.Pixels.Width - s.Right),
                                   double(picture.Pixels.Width)};
        const double sourceY[4] = {0, double(s.Top), double(picture.Pixels.Height - s.Bottom),
                                   double(picture.Pixels.Height)};
        const double targetX[4] = {x, x + s.Left * unitsPerPixel, x + width - s.Right * unitsPerPixel,
                                   x + width};
        const double targetY[4] = {y, y + s.Top * unitsPerPixel, y + height - s.Bottom * unitsPerPixel,
                                   y + height};
        for (int row = 0; row < 3; ++row)
        {
            for (int column = 0; column < 3; ++column)
            {
                const double sw = sourceX[column + 1] - sourceX[column];
                const double sh = sourceY[row + 1] - sourceY[row];
                const double tw = targetX[column + 1] - targetX[column];
                const double th = targetY[row + 1] - targetY[row];
                // Borders that fill the whole height leave a middle row of zero, which would
                // divide by zero below. A target smaller than its borders gives a negative middle,
                // which is skipped as well.
                if (sw <= 0 || sh <= 0 || tw <= 0 || th <= 0)
                {
                    continue;
                }
                cairo_save(_cr);
                cairo_rectangle(_cr, targetX[column], targetY[row], tw, th);
                // Painting would otherwise spread the whole picture over the neighbouring pieces.
                cairo_clip(_cr);
                cairo_translate(_cr, targetX[column], targetY[row]);
                cairo_scale(_cr, tw / sw, th / sh);
                // The origin is now the piece's corner and one unit is one source pixel, so the
                // negative offset brings the matching part of the picture there.
                cairo_set_source_surface(_cr, source.Get(), -sourceX[column], -sourceY[row]);
                // Repeats the edge pixels when scaling samples beyond the picture, which would
                // otherwise blend in transparency at its rim. It applies to the current source, so
                // it must follow the line that sets it.
                cairo_pattern_set_extend(cairo_get_source(_cr), CAIRO_EXTEND_PAD);
                cairo_paint(_cr);
                cairo_restore(_cr);
            }
        }
    }

    double _width;
    double _scale;
    // Top left corner of the next picture, in logical units.
    double _x = Margin;
    double _y = Margin;
    // Height of the tallest item in the current row, names included; NewRow moves down by it.
    double _rowHeight = 0;
    // Must stay declared before the context, which is created from it in the initialiser list.
    cairo_surface_t* _surface;
    cairo_t* _cr;
};

std::string OutputPath(const std::string& file)
{
    // Cairo does not create missing folders when it writes a PNG; an existing folder is fine here.
    std::filesystem::create_directories(BELOTE_TEST_OUTPUT_DIR);
    return std::string(BELOTE_TEST_OUTPUT_DIR) + "/" + file;
}

TEST(ArtContactSheet, RendersTheWholeCatalogueToAPicture)
{
    // Given the whole catalogue at the logical scale
    ArtCatalog catalog(1.0);
    catalog.RenderAll();
    // The height is only an upper limit, since Save cuts off what is not used.
    ContactSheet sheet(1920, 4200, 1.0);

    // When every picture is laid out on the sheet, nine-slice pieces also stretched
    sheet.Heading("Cards");
    for (int suit = 0; suit < 4; ++suit)
    {
        for (int rank = 0; rank < 8; ++rank)
        {
            sheet.Place(ArtNames::CardFace(suit, rank), catalog.Get(ArtNames::CardFace(suit, rank)));
        }
    }
    for (const std::string_view name :
         {ArtNames::CardBack, ArtNames::CardDeck, ArtNames::CardShadow, ArtNames::CardCover})
    {
        sheet.Place(std::string(name), catalog.Get(name));
    }
    for (int suit = 0; suit < 4; ++suit)
    {
        for (const ArtNames::SuitSize size :
             {ArtNames::SuitSize::Small, ArtNames::SuitSize::Medium, ArtNames::SuitSize::Large})
        {
            sheet.Place(ArtNames::SuitSign(suit, size), catalog.Get(ArtNames::SuitSign(suit, size)));
        }
        sheet.Place(ArtNames::SuitChip(suit), catalog.Get(ArtNames::SuitChip(suit)));
    }
    sheet.Heading("Avatars");
    for (int index = 0; index < ArtNames::AvatarCount; ++index)
    {
        sheet.Place(ArtNames::Avatar(index), catalog.Get(ArtNames::Avatar(index)), 120, 120);
    }
    for (int index = 0; index < ArtNames::AvatarCount; ++index)
    {
        sheet.Place(ArtNames::Avatar(index) + " @60", catalog.Get(ArtNames::Avatar(index)), 60, 60);
    }
    sheet.Heading("Table and loading screen");
    sheet.Place(std::string(ArtNames::TableFelt), catalog.Get(ArtNames::TableFelt), 640, 360);
    sheet.Place(std::string(ArtNames::Logo), catalog.Get(ArtNames::Logo));
    for (const std::string& name : ArtCatalog::NamesIn(ArtGroup::Table))
    {
        const ArtPicture& picture = catalog.Get(name);
        // Pieces with a nine-slice border are widened to at least 220 units to show the
        // stretching; zero keeps the others at their own size.
        sheet.Place(name, picture, picture.Slice.IsEmpty() ? 0 : std::max(picture.LogicalWidth(), 220.0));
    }
    sheet.Place("progress 35%", catalog.Get(ArtNames::ProgressTrack), 600, 32);
    sheet.Place(std::string(ArtNames::ProgressFill), catalog.Get(ArtNames::ProgressFill), 420, 32);
    sheet.Heading("Panels and controls");
    for (const std::string& name : ArtCatalog::NamesIn(ArtGroup::Interface))
    {
        const ArtPicture& picture = catalog.Get(name);
        sheet.Place(name, picture);
    }
    sheet.PlacePopup(catalog.Get(ArtNames::PanelShadow), catalog.Get(ArtNames::PanelPopup), 520, 300);
    sheet.Place("panel/hud 300x140", catalog.Get(ArtNames::PanelHud), 300, 140);
    sheet.Place("button 360x96",
                catalog.Get(ArtNames::Button(ArtNames::ButtonStyle::Primary, ArtNames::ButtonLook::Normal)),
                360, 96);
    sheet.Place("toggle/track", catalog.Get(ArtNames::ToggleTrack));
    sheet.Heading("Icons");
    for (const std::string& name : ArtCatalog::NamesIn(ArtGroup::Icons))
    {
        sheet.Place(name, catalog.Get(name));
    }
    const std::string path = OutputPath("art-contact-sheet.png");
    sheet.Save(path);

    // Then the sheet is written
    EXPECT_TRUE(std::filesystem::exists(path));
    // A sheet of nothing but the flat background would compress to well below this size.
    EXPECT_GT(std::filesystem::file_size(path), 100000u);
}

TEST(ArtContactSheet, WritesCardCloseUpsAndTheAtlas)
{
    // A few cards at the logical scale, enlarged three times, to judge them at the size users see.
    ArtCatalog catalog(1.0);
    // Each card takes 180 units plus a gap of 20. The fourth ends at 24 + 3 * 200 + 180 = 804,
    // inside the limit of 840 - 24 = 816, so all four share one row.
    ContactSheet closeUp(4 * 200 + 40, 300, 1.0);
    for (const std::string& name : {ArtNames::CardFace(3, 3), ArtNames::CardFace(2, 6),
                                    ArtNames::CardFace(1, 7), std::string(ArtNames::CardBack)})
    {
        closeUp.Place(name, catalog.Get(name));
    }
    const std::string closeUpPath = OutputPath("art-cards-1x.png");
    closeUp.Save(closeUpPath);
    EXPECT_TRUE(std::filesystem::exists(closeUpPath));

    ArtCatalog retina(2.0);
    retina.RenderAll();
    std::vector<AtlasInput> inputs;
    for (const std::string& name : ArtCatalog::Names())
    {
        if (name != ArtNames::TableFelt)
        {
            // The input points at pixels held by the catalogue, which therefore has to outlive the
            // packing.
            inputs.push_back({name, &retina.Get(name).Pixels});
        }
    }
    const std::vector<AtlasPage> pages = AtlasPacker::Pack(inputs);
    // Stops the test here, because the first page is read next.
    ASSERT_FALSE(pages.empty());
    // With no border and a scale of 1, the page is drawn whole and one of its pixels counts as one
    // logical unit.
    const ArtPicture page{pages[0].Pixels, {}, 1.0};
    // The 48 extra units are the two side margins, so the page just fits without wrapping; the 80
    // cover the top and bottom margins and the name. At scale 0.5 a page 1000 pixels wide takes up
    // 500 in the file.
    ContactSheet atlas(page.LogicalWidth() + 48, page.LogicalHeight() + 80, 0.5);
    atlas.Place("atlas page 0 of " + std::to_string(pages.size()), page);
    atlas.Save(OutputPath("art-atlas-2x.png"));
}

} // namespace
} // namespace Platform::Art
