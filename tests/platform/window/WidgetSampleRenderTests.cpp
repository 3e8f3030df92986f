/*
 * Builds a full screen of widgets in a hidden software-rendered window, draws one frame, saves it
 * as a PNG and checks chosen pixels of the reloaded picture. The helpers first compute images in
 * memory from distance formulas, and the test turns those into sprites shared by several widgets.
 * Widgets are added back to front, then put into their states (pressed, disabled, filled, focused)
 * before the single frame is run. The pixel checks depend on the same coordinates used for the
 * layout, so moving a widget means moving its sample point too.
 */
#include "common/MainThreadDispatcher.h"
#include "platform/graphics/Fonts.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SurfacePtr.h"
#include "platform/loop/FrameLoop.h"
#include "platform/loop/VirtualClock.h"
#include "platform/system/Lifecycle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/Picture.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/window/Window.h"

#include <SDL_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

using namespace Platform;
using namespace Platform::UI;

namespace
{
// Stand-in pictures for the art the game draws at start-up: flat colours with soft edges.
std::uint32_t Pixel(const Color& color, float coverage)
{
    // Clamps before rounding, so a value outside 0 to 1 cannot spill into the neighbouring
    // channel's bits.
    const auto channel = [](float value)
    {
        return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    // Packs as ARGB with alpha in the top byte. Coverage scales alpha alone and leaves the colour
    // unmultiplied: an opaque colour at coverage 0.5 gives 127.5, rounded to an alpha of 128.
    return channel(color.A * coverage) << 24 | channel(color.R) << 16 | channel(color.G) << 8 |
           channel(color.B);
}

// Distance from a point to a rounded rectangle's edge (negative inside).
float RoundedDistance(float x, float y, float width, float height, float radius)
{
    // Measures from the centre, so one formula serves all four corners; qx and qy turn positive
    // only beyond the straight part of an edge. The radius should not exceed half the smaller
    // side.
    const float qx = std::abs(x - width * 0.5f) - (width * 0.5f - radius);
    const float qy = std::abs(y - height * 0.5f) - (height * 0.5f - radius);
    // For a 96-pixel square with radius 24, the centre gives qx = qy = -24 and a result of -48,
    // while the corner point (0, 0) gives hypot(24, 24) - 24, about 9.9 pixels outside.
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

Image RoundedPanel(int size, float radius, const Color& fill, const Color& border, float borderWidth)
{
    Image image{size, size, std::vector<std::uint32_t>(static_cast<std::size_t>(size) * size)};
    for (int y = 0; y < size; ++y)
    {
        for (int x = 0; x < size; ++x)
        {
            // Adding 0.5 samples the middle of the pixel, which keeps the shape symmetrical in the
            // image.
            const float distance = RoundedDistance(x + 0.5f, y + 0.5f, static_cast<float>(size),
                                                   static_cast<float>(size), radius);
            // Fades over one pixel centred on the edge: full at half a pixel inside, zero at half
            // a pixel outside.
            const float coverage = std::clamp(0.5f - distance, 0.0f, 1.0f);
            // The same one-pixel fade, moved inwards by the border width. With a width of 2, a
            // distance of -1.5 gives 0 (all border) and -2.5 gives 1 (all fill).
            const float inner = std::clamp(-distance - borderWidth + 0.5f, 0.0f, 1.0f);
            image.At(x, y) = Pixel(Color::Lerp(border, fill, inner), coverage);
        }
    }
    return image;
}

Image SoftShadow(int size, float radius, float blur)
{
    Image image{size, size, std::vector<std::uint32_t>(static_cast<std::size_t>(size) * size)};
    for (int y = 0; y < size; ++y)
    {
        for (int x = 0; x < size; ++x)
        {
            // The corner radius grows by the blur, because the fade runs inwards from the image's
            // edge and the dark core is left with roughly the smaller radius.
            const float distance = RoundedDistance(x + 0.5f, y + 0.5f, static_cast<float>(size),
                                                   static_cast<float>(size), radius + blur);
            // Runs from 0 at the edge to 1 at blur pixels inside, and squaring it softens the
            // outer part. With a blur of 28, a point 14 pixels inside has t = 0.5 and an opacity
            // of 0.45 * 0.25, about 0.11. The blur must be above zero, since it divides.
            const float t = std::clamp(-distance / blur, 0.0f, 1.0f);
            image.At(x, y) = Pixel(Color::Black(), 0.45f * t * t);
        }
    }
    return image;
}

Image Felt(int width, int height)
{
    Image image{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    const Color centre = Color::Hex(0x1C6B47), edge = Color::Hex(0x0E3B27);
    // Half the diagonal is the farthest distance from the centre, so t stays between 0 and 1 over
    // the whole image.
    const float reach = std::hypot(width * 0.5f, height * 0.5f);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const float t = std::hypot(x - width * 0.5f, y - height * 0.5f) / reach;
            // The exponent keeps the middle colour wider than a linear blend would: halfway out,
            // 0.5 becomes about 0.38.
            image.At(x, y) = Pixel(Color::Lerp(centre, edge, std::pow(t, 1.4f)), 1.0f);
        }
    }
    return image;
}

Image Disc(int size)
{
    Image image{size, size, std::vector<std::uint32_t>(static_cast<std::size_t>(size) * size)};
    for (int y = 0; y < size; ++y)
    {
        for (int x = 0; x < size; ++x)
        {
            // Distance from the pixel's middle to the circle's edge, negative inside, so the next
            // line can use the same one-pixel fade as the rounded panels.
            const float distance = std::hypot(x + 0.5f - size * 0.5f, y + 0.5f - size * 0.5f) - size * 0.5f;
            image.At(x, y) = Pixel(Color::White(), std::clamp(0.5f - distance, 0.0f, 1.0f));
        }
    }
    return image;
}

// Places a label and styles it in one call. The label is returned so that callers can add what the
// parameters do not cover, such as wrapping or rich markup.
Label* AddLabel(Node& parent, std::string name, Rect rect, std::string text, float size, Color color,
                FontWeight weight = FontWeight::Regular, HorizontalAlign align = HorizontalAlign::Left)
{
    Label* label = UiTest::AddAt<Label>(parent, std::move(name), rect);
    label->SetText(std::move(text));
    TextStyle style;
    style.Size = size;
    style.Tint = color;
    style.Weight = weight;
    style.Horizontal = align;
    label->SetStyle(style);
    return label;
}

// Reads one pixel as opaque RGB, dropping its alpha. The surface must hold 32-bit ARGB pixels, and
// x and y must lie inside it.
SDL_Color PixelAt(SDL_Surface* surface, int x, int y)
{
    // The pitch is in bytes and can include padding after a row, so the row is found through a
    // byte pointer before the pixels are read as 32-bit values.
    const auto* row =
        static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    const std::uint32_t value = reinterpret_cast<const std::uint32_t*>(row)[x];
    return {static_cast<Uint8>(value >> 16), static_cast<Uint8>(value >> 8), static_cast<Uint8>(value), 255};
}

// Compares each channel separately within the tolerance, which leaves room for rounding in
// blending. The coordinates go into the message because several calls share this code.
void ExpectColour(SDL_Surface* surface, int x, int y, std::uint32_t rgb, int tolerance = 6)
{
    const SDL_Color pixel = PixelAt(surface, x, y);
    EXPECT_NEAR(pixel.r, (rgb >> 16) & 0xFF, tolerance) << x << ", " << y;
    EXPECT_NEAR(pixel.g, (rgb >> 8) & 0xFF, tolerance) << x << ", " << y;
    EXPECT_NEAR(pixel.b, rgb & 0xFF, tolerance) << x << ", " << y;
}
} // namespace

TEST(WidgetSample, RendersPanelButtonsLabelsRichTextFillBarsAndInputsToAPng)
{
    WindowOptions options;
    options.Width = 1920;
    options.Height = 1080;
    options.Mode = WindowMode::Hidden;
    options.Renderer = RendererChoice::Software;
    options.VSync = false;
    Window window(options);
    Fonts fonts(UiTest::FontDirectory());
    Stage stage(&fonts);
    VirtualClock clock;
    Lifecycle lifecycle;
    Common::MainThreadDispatcher dispatcher;
    FrameLoop loop(FrameLoopParts{clock, stage, lifecycle, dispatcher, &window});
    SDL_Renderer* renderer = window.Renderer();

    auto felt = Sprite::FromImage(renderer, Felt(960, 540));
    // The insets of 32 are larger than the corner radius of 24, so each rounded corner lies wholly
    // within them. The other sprites follow the same rule: 64 against 24 + 28 for the shadow, 28
    // against 22 for the pill and 18 against 14 for the track.
    auto panelSprite = Sprite::FromImage(
        renderer, RoundedPanel(96, 24.0f, Color::Hex(0x0F2219, 0.92f), Color::Hex(0x2F5A45), 2.0f),
        {"Panel", Insets::All(32.0f)});
    auto shadowSprite =
        Sprite::FromImage(renderer, SoftShadow(160, 24.0f, 28.0f), {"Shadow", Insets::All(64.0f)});
    // White sprites take their final colour from SetColor, so one pill serves all three button
    // states and one track serves the bar and the inputs.
    auto pill = Sprite::FromImage(renderer, RoundedPanel(64, 22.0f, Color::White(), Color::White(), 0.0f),
                                  {"Pill", Insets::All(28.0f)});
    auto track = Sprite::FromImage(renderer, RoundedPanel(40, 14.0f, Color::White(), Color::White(), 0.0f),
                                   {"Track", Insets::All(18.0f)});
    auto disc = Sprite::FromImage(renderer, Disc(128));

    Picture* table = stage.Root().Add<Picture>("Felt");
    table->Stretch();
    table->SetSprite(felt);

    // A settings-like panel with its shadow.
    const Rect panelRect{360.0f, 110.0f, 1200.0f, 860.0f};
    // The shadow reaches 36 pixels past the panel on the left and right, 20 above and 84 - 20 = 64
    // below, so it seems to fall downwards. It is added before the panel so that it lies under it.
    Picture* shadow = UiTest::AddAt<Picture>(
        stage.Root(), "Shadow",
        {panelRect.X - 36.0f, panelRect.Y - 20.0f, panelRect.W + 72.0f, panelRect.H + 84.0f});
    shadow->SetSprite(shadowSprite);
    Picture* panel = UiTest::AddAt<Picture>(stage.Root(), "Panel", panelRect);
    panel->SetSprite(panelSprite);

    AddLabel(*panel, "Title", {0.0f, 40.0f, 1200.0f, 80.0f}, "Belote", 60.0f, Color::Hex(0xE7B549),
             FontWeight::Bold, HorizontalAlign::Center);
    AddLabel(*panel, "Subtitle", {0.0f, 120.0f, 1200.0f, 40.0f}, "Widget sample on the software renderer",
             24.0f, Color::Hex(0xA9BDB2), FontWeight::Regular, HorizontalAlign::Center);

    // Buttons in their three states.
    const char* captions[] = {"Play", "Pressed", "Disabled"};
    Button* buttons[3];
    for (int index = 0; index < 3; ++index)
    {
        // The left edges fall at 90, 440 and 790 within the panel, leaving gaps of 30 between
        // buttons 320 wide. The pixel checks at the end rely on these positions.
        Button* button = UiTest::AddAt<Button>(*panel, "Button" + std::to_string(index),
                                               {90.0f + index * 350.0f, 200.0f, 320.0f, 100.0f});
        button->SetSprite(pill);
        button->SetColor(Color::Hex(0x2E9E5B));
        button->SetLook(ButtonState::Pressed, {nullptr, Color::Hex(0x247E49)});
        button->SetLook(ButtonState::Disabled, {nullptr, Color::Hex(0x4A5A52)});
        Label* caption = button->Add<Label>("Caption", captions[index]);
        caption->Stretch();
        TextStyle style;
        style.Size = 36.0f;
        style.Weight = FontWeight::Bold;
        style.Tint = index == 2 ? Color::Hex(0xA9BDB2) : Color::White();
        style.Horizontal = HorizontalAlign::Center;
        caption->SetStyle(style);
        buttons[index] = button;
    }
    buttons[2]->SetInteractable(false);
    // No release follows, so this button is still pressed when the frame is drawn.
    stage.PointerDown(buttons[1]->WorldBounds().Center()); // held down

    // Body text and rich text.
    AddLabel(*panel, "Body", {90.0f, 340.0f, 1020.0f, 90.0f},
             "The first team to reach the target wins. Declarations score before the tricks are played.",
             32.0f, Color::Hex(0xF5F3EE))
        ->SetWrap(TextWrap::Wrap);
    Label* rich = AddLabel(*panel, "Rich", {90.0f, 440.0f, 1020.0f, 60.0f},
                           "Target <b>501</b> · trump <color=#C8102E><size=125%>♥</size> Hearts</color> · "
                           "<color=#E7B549><b>Belote</b></color> <size=75%>+20</size>",
                           32.0f, Color::Hex(0xF5F3EE));
    rich->SetMarkup(TextMarkup::Rich);

    // A win-rate bar filled horizontally, and a round timer filled radially.
    AddLabel(*panel, "WinRateCaption", {90.0f, 530.0f, 400.0f, 40.0f}, "Win rate", 24.0f,
             Color::Hex(0xA9BDB2));
    Picture* barTrack = UiTest::AddAt<Picture>(*panel, "Track", {90.0f, 575.0f, 760.0f, 36.0f});
    barTrack->SetSprite(track);
    barTrack->SetColor(Color::Hex(0x0A1812));
    // Covers exactly the same rectangle as the track and is added after it, so the track shows
    // only where the bar is not filled.
    Picture* bar = UiTest::AddAt<Picture>(*panel, "Bar", {90.0f, 575.0f, 760.0f, 36.0f});
    bar->SetSprite(track);
    bar->SetColor(Color::Hex(0x3DBB6B));
    bar->SetFill(FillMethod::Horizontal);
    // The fill ends 760 * 0.667, about 507 pixels, from the bar's left edge. The two bar checks at
    // the end sample either side of that point.
    bar->SetFillAmount(0.667f);
    AddLabel(*panel, "WinRate", {870.0f, 565.0f, 120.0f, 56.0f}, "66%", 42.0f, Color::Hex(0xF5F3EE),
             FontWeight::Bold);
    Picture* ring = UiTest::AddAt<Picture>(*panel, "TimerBack", {1010.0f, 530.0f, 100.0f, 100.0f});
    ring->SetSprite(disc);
    ring->SetColor(Color::Hex(0x0A1812));
    // Inset by 6 pixels on every side of the 100-pixel disc behind it, so both share a centre and
    // a dark rim stays visible.
    Picture* timer = UiTest::AddAt<Picture>(*panel, "Timer", {1016.0f, 536.0f, 88.0f, 88.0f});
    timer->SetSprite(disc);
    timer->SetColor(Color::Hex(0xE7B549));
    timer->SetFill(FillMethod::Radial);
    timer->SetFillAmount(0.7f);

    // Text inputs: one empty with its placeholder, one focused with a caret.
    TextStyle inputStyle;
    inputStyle.Size = 32.0f;
    inputStyle.Tint = Color::Hex(0xF5F3EE);
    TextInput* empty = UiTest::AddAt<TextInput>(*panel, "EmptyInput", {90.0f, 680.0f, 500.0f, 90.0f});
    TextInput* focused = UiTest::AddAt<TextInput>(*panel, "FocusedInput", {610.0f, 680.0f, 500.0f, 90.0f});
    // Both inputs get the same placeholder and style; only the text and focus given afterwards
    // make them differ.
    for (TextInput* input : {empty, focused})
    {
        input->SetSprite(track);
        input->SetColor(Color::Hex(0x0A1812));
        input->SetStyle(inputStyle);
        input->SetPlaceholder("Your nickname");
    }
    focused->SetText("Marie");
    focused->Focus();
    AddLabel(*panel, "Hint", {90.0f, 790.0f, 1020.0f, 40.0f}, "14 characters at most", 24.0f,
             Color::Hex(0xA9BDB2));

    // All widget states must be set before this call, because the screenshot comes from this one
    // frame.
    loop.RunFrame();
    ASSERT_EQ(loop.FramesDrawn(), 1u);
    const std::string path = std::string(BELOTE_TEST_OUTPUT_DIR) + "/widget-sample.png";
    // A picture left by an earlier run would satisfy the existence check below even if nothing
    // were saved. Removing a file that does not exist is not an error.
    std::filesystem::remove(path);
    window.SaveScreenshot(path);
    ASSERT_TRUE(std::filesystem::exists(path));

    // The picture holds what was asked: each button in its state's colour (read beside its caption),
    // the bar filled two thirds of the way, the panel's colour over the felt.
    SurfacePtr shot(IMG_Load(path.c_str()));
    ASSERT_NE(shot, nullptr);
    // The loaded PNG may come in another pixel layout, while PixelAt reads 32-bit ARGB, so it is
    // converted first.
    SurfacePtr pixels(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    ASSERT_EQ(pixels->w, 1920);
    // The buttons start at 200 in the panel and are 100 high, so 250 is their middle row, at y =
    // 360 on the screen.
    const int buttonY = static_cast<int>(panelRect.Y + 250.0f);
    // Each sample lies 30 pixels in from its button's left edge (90, 440 and 790), past the
    // rounded end and left of the centred caption.
    ExpectColour(pixels.get(), static_cast<int>(panelRect.X + 120.0f), buttonY, 0x2E9E5B);
    ExpectColour(pixels.get(), static_cast<int>(panelRect.X + 470.0f), buttonY, 0x247E49);
    ExpectColour(pixels.get(), static_cast<int>(panelRect.X + 820.0f), buttonY, 0x4A5A52);
    // The bar starts at 575 and is 36 high, so 593 is its middle row.
    const int barY = static_cast<int>(panelRect.Y + 593.0f);
    // At 0.6 of the width (456 of 760 pixels) the point is inside the fill, which ends near 507.
    // At 0.7 (532 pixels) the next check must see the bare track.
    ExpectColour(pixels.get(), static_cast<int>(panelRect.X + 90.0f + 760.0f * 0.6f), barY, 0x3DBB6B);
    ExpectColour(pixels.get(), static_cast<int>(panelRect.X + 90.0f + 760.0f * 0.7f), barY, 0x0A1812);
}
