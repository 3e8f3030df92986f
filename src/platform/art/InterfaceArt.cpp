/*
 * Draws the stretchable panels, buttons, tabs and bars of the interface, and a few round controls
 * of fixed size. Each function lays out its shape in design units on a canvas of its own, paints
 * from the back to the front, and returns the image with its scale and, for stretchable pieces, a
 * border from Border. The borders are wide enough to hold the rounded corners, so a change of
 * radius has to reach the border too. DarkPanel and RecessedPill hold the painting that several
 * pieces share.
 */
#include "platform/art/InterfaceArt.h"

#include "platform/art/ArtCanvas.h"
#include "platform/art/ArtShapes.h"

#include <cmath>
#include <numbers>

namespace Platform::Art
{

namespace
{

constexpr double Pi = std::numbers::pi;

// The face colours of one button style, at rest and pressed. The disabled colour isn't here
// because it is the same for all styles.
struct ButtonColors
{
    ArtColor Face;
    ArtColor Pressed;
};

ButtonColors ColorsOf(ArtNames::ButtonStyle style)
{
    switch (style)
    {
    case ArtNames::ButtonStyle::Primary:
        return {Palette::Primary, Palette::PrimaryPressed};
    case ArtNames::ButtonStyle::Secondary:
        return {Palette::Secondary, Palette::SecondaryPressed};
    case ArtNames::ButtonStyle::Danger:
        return {Palette::Danger, Palette::DangerPressed};
    }
    // Reached only by a value outside the enumerators, which then looks like a primary button.
    return {Palette::Primary, Palette::PrimaryPressed};
}

// A translucent dark panel with its border and a faint light along the top edge.
void DarkPanel(cairo_t* cr, double x, double y, double width, double height, double radius, ArtColor fill)
{
    // Inset by 1 so that the 2-unit border, centred on this path, lies wholly inside the given
    // rectangle. The radius shrinks by the same amount, which keeps the curves parallel.
    ArtShapes::RoundedRect(cr, x + 1, y + 1, width - 2, height - 2, radius - 1);
    ArtShapes::SetVerticalGradient(cr, y, fill.Shade(0.06), y + height, fill.Shade(-0.05));
    cairo_fill_preserve(cr);
    ArtShapes::SetColor(cr, Palette::PanelBorder);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    ArtShapes::RoundedRect(cr, x + 3, y + 3, width - 6, height - 6, radius - 3);
    // The light follows the whole inner outline, but its gradient reaches zero at y + radius, so
    // only the top edge and the upper corners show it. The radius must be more than 3 for this
    // inner outline to have rounded corners.
    ArtShapes::SetVerticalGradient(cr, y, Hex(0xFFFFFF, 0.08), y + radius, Hex(0xFFFFFF, 0));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// A dark pill sunk into the panel: the track of the switch and of the progress bar.
ArtPicture RecessedPill(double width, double height, double shadeDepth, double scale)
{
    ArtCanvas canvas(width, height, scale);
    cairo_t* cr = canvas.Context();
    ArtShapes::RoundedRect(cr, 1, 1, width - 2, height - 2, height / 2 - 1);
    ArtShapes::SetColor(cr, Hex(0x08150F, 0.85));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // The clip is taken from the path and the path is kept, because it is still needed for the
    // shade and for the border. cairo_restore drops the clip but not the path; with the clip still
    // on, the outer half of the border stroke would be cut away.
    cairo_clip_preserve(cr);
    ArtShapes::SetVerticalGradient(cr, 0, Hex(0x000000, 0.42), shadeDepth, Hex(0x000000, 0));
    cairo_fill_preserve(cr);
    cairo_restore(cr);
    ArtShapes::SetColor(cr, Palette::PanelBorder);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Half the height is the size of a round cap. For a track of 112 by 56 that is 28 on each
    // side, which leaves 56 units in the middle to stretch.
    return {canvas.ToImage(), InterfaceArt::Border(height / 2, scale), scale};
}

} // namespace

NineSlice InterfaceArt::Border(double units, double scale)
{
    return Border(units, units, units, units, scale);
}

NineSlice InterfaceArt::Border(double left, double top, double right, double bottom, double scale)
{
    const auto pixels = [scale](double units)
    {
        // Rounded up, so that a fraction of a pixel of the corner doesn't fall into the stretched
        // part: 32 units at scale 1.3 are 41.6 pixels and become 42.
        return static_cast<int>(std::ceil(units * scale));
    };
    return {pixels(left), pixels(top), pixels(right), pixels(bottom)};
}

ArtPicture InterfaceArt::PopupPanel(double scale)
{
    constexpr double Size = 120;
    constexpr double Radius = 24;
    ArtCanvas canvas(Size, Size, scale);
    DarkPanel(canvas.Context(), 0, 0, Size, Size, Radius, Palette::Panel);
    // 8 units beyond the corner radius give a border of 32, so 56 of the 120 units stretch.
    return {canvas.ToImage(), Border(Radius + 8, scale), scale};
}

ArtPicture InterfaceArt::PanelShadow(double scale)
{
    constexpr double Margin = ArtNames::PanelShadowMargin;
    constexpr double Inner = 80;
    constexpr double Radius = 24;
    ArtCanvas canvas(Inner + 2 * Margin, Inner + 2 * Margin, scale);
    // Margin - 6 and the last argument, 6, add up to Margin, the room left around the inner
    // rectangle; keep that sum when changing either. The border below covers the margin, the
    // corner and 8 more units, which leaves 16 units to stretch.
    ArtShapes::SoftShadow(canvas.Context(), Margin, Margin, Inner, Inner, Radius, Margin - 6, 0.55, 6);
    return {canvas.ToImage(), Border(Margin + Radius + 8, scale), scale};
}

ArtPicture InterfaceArt::HudPanel(double scale)
{
    constexpr double Size = 96;
    constexpr double Radius = 16;
    ArtCanvas canvas(Size, Size, scale);
    // Uses its own translucent fill instead of the popup's colour, with the same border and top
    // light.
    DarkPanel(canvas.Context(), 0, 0, Size, Size, Radius, Hex(0x0F2219, 0.8));
    return {canvas.ToImage(), Border(Radius + 6, scale), scale};
}

ArtPicture InterfaceArt::InsetPanel(double scale)
{
    constexpr double Size = 96;
    constexpr double Radius = 16;
    ArtCanvas canvas(Size, Size, scale);
    cairo_t* cr = canvas.Context();
    ArtShapes::RoundedRect(cr, 1, 1, Size - 2, Size - 2, Radius - 1);
    ArtShapes::SetColor(cr, Palette::PanelInset);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // A shade under the top edge makes the field look recessed.
    ArtShapes::SetVerticalGradient(cr, 0, Hex(0x000000, 0.35), 12, Hex(0x000000, 0));
    cairo_fill_preserve(cr);
    // Ends the clip before the border is stroked, so that its full width shows; the path is still
    // the panel's outline.
    cairo_restore(cr);
    ArtShapes::SetColor(cr, Palette::PanelBorder.WithAlpha(0.8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return {canvas.ToImage(), Border(Radius + 6, scale), scale};
}

ArtPicture InterfaceArt::TintablePanel(double scale)
{
    constexpr double Size = 120;
    constexpr double Radius = 24;
    ArtCanvas canvas(Size, Size, scale);
    // Goes right to the canvas edge, with no inset, because no border is stroked. Plain white
    // without shading lets a tint give its own colour evenly.
    ArtShapes::RoundedRect(canvas.Context(), 0, 0, Size, Size, Radius);
    ArtShapes::SetColor(canvas.Context(), Palette::White);
    cairo_fill(canvas.Context());
    return {canvas.ToImage(), Border(Radius + 8, scale), scale};
}

// The canvas and the border are the same for all looks, so exchanging the picture on a state
// change moves neither the outline nor the slices. Only the colour and the height of the face
// within the canvas differ.
ArtPicture InterfaceArt::Button(ArtNames::ButtonStyle style, ArtNames::ButtonLook look, double scale)
{
    // A face on a darker lip: pressing sinks the face onto the lip.
    constexpr double Width = 200;
    constexpr double Height = 96;
    constexpr double Lip = 6;
    constexpr double Radius = 28;
    const ButtonColors colors = ColorsOf(style);
    ArtColor face = colors.Face;
    double faceTop = 0;
    if (look == ArtNames::ButtonLook::Pressed)
    {
        face = colors.Pressed;
        // The face is 90 units high and the lip ends at 96. At rest 6 units of lip show under the
        // face, when pressed 2, and when disabled 3.
        faceTop = Lip - 2;
    }
    else if (look == ArtNames::ButtonLook::Disabled)
    {
        face = Palette::Disabled;
        faceTop = Lip / 2;
    }
    ArtCanvas canvas(Width, Height, scale);
    cairo_t* cr = canvas.Context();
    ArtShapes::RoundedRect(cr, 0, Lip, Width, Height - Lip, Radius);
    // Derived from the face colour after the look was applied, so the lip darkens or turns grey
    // together with the face.
    ArtShapes::SetColor(cr, face.Shade(-0.38));
    cairo_fill(cr);
    ArtShapes::RoundedRect(cr, 0, faceTop, Width, Height - Lip, Radius);
    const bool flat = look == ArtNames::ButtonLook::Disabled;
    ArtShapes::SetVerticalGradient(cr, faceTop, face.Shade(flat ? 0.04 : 0.16), faceTop + Height - Lip,
                                   face.Shade(flat ? -0.04 : -0.08));
    cairo_fill(cr);
    if (!flat)
    {
        // A gloss on the upper half and a thin light rim along the top.
        ArtShapes::RoundedRect(cr, 4, faceTop + 3, Width - 8, (Height - Lip) * 0.55, Radius - 4);
        // The gloss fades out at faceTop + 49.5, before its shape ends at faceTop + 52.5, so its
        // lower edge leaves no visible line.
        ArtShapes::SetVerticalGradient(cr, faceTop + 3, Hex(0xFFFFFF, 0.16), faceTop + (Height - Lip) * 0.55,
                                       Hex(0xFFFFFF, 0));
        cairo_fill(cr);
        ArtShapes::RoundedRect(cr, 1.5, faceTop + 1.5, Width - 3, Height - Lip - 3, Radius - 1.5);
        ArtShapes::SetVerticalGradient(cr, faceTop, Hex(0xFFFFFF, 0.35), faceTop + Radius, Hex(0xFFFFFF, 0));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // The top and bottom borders allow for the moving face. Pressed, its upper corners end at 4 +
    // 28 = 32, which is Radius + 4. At rest its lower corners begin at 90 - 28 = 62, which is 34
    // from the bottom and within Radius + 8 = 36.
    return {canvas.ToImage(), Border(Radius + 6, Radius + 4, Radius + 6, Radius + 8, scale), scale};
}

ArtPicture InterfaceArt::Tab(bool selected, double scale)
{
    constexpr double Width = 160;
    constexpr double Height = 72;
    constexpr double Radius = 20;
    ArtCanvas canvas(Width, Height, scale);
    cairo_t* cr = canvas.Context();
    ArtShapes::RoundedRect(cr, 1, 1, Width - 2, Height - 2, Radius - 1);
    // Each branch fills the kept path and then sets the source for the border, which the shared
    // stroke after the branches uses.
    if (selected)
    {
        ArtShapes::SetVerticalGradient(cr, 0, Palette::GoldLight, Height, Palette::Gold.Shade(-0.08));
        cairo_fill_preserve(cr);
        ArtShapes::SetColor(cr, Palette::GoldDark);
    }
    else
    {
        ArtShapes::SetColor(cr, Hex(0xFFFFFF, 0.06));
        cairo_fill_preserve(cr);
        ArtShapes::SetColor(cr, Palette::PanelBorder);
    }
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return {canvas.ToImage(), Border(Radius + 6, scale), scale};
}

ArtPicture InterfaceArt::RoundButton(bool pressed, double scale)
{
    constexpr double Size = 96;
    constexpr double Centre = Size / 2;
    ArtCanvas canvas(Size, Size, scale);
    cairo_t* cr = canvas.Context();
    // The shadow reaches from y = 7 to 95 and so just fits the canvas. It stays in place when the
    // button is pressed; the face moves 2 units down over it, and the shadow gets fainter.
    ArtShapes::Circle(cr, Centre, Centre + 3, 44);
    ArtShapes::SetColor(cr, Hex(0x000000, pressed ? 0.2 : 0.35));
    cairo_fill(cr);
    const double top = pressed ? 2 : 0;
    ArtShapes::Circle(cr, Centre, Centre - 1 + top, 43);
    // The gradient ends match the disc: a radius of 43 around y = 47 gives 4 to 90, and both move
    // by top.
    ArtShapes::SetVerticalGradient(cr, 4 + top, Hex(pressed ? 0x12291E : 0x1D3A2C, 0.95), Size - 6 + top,
                                   Hex(pressed ? 0x0A1811 : 0x0F2219, 0.95));
    cairo_fill_preserve(cr);
    ArtShapes::SetColor(cr, pressed ? Palette::Gold : Palette::PanelBorder.Shade(0.12));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    if (!pressed)
    {
        // A light arc over the top of the disc, from 207 to 333 degrees with y pointing down. The
        // pressed look leaves it out and has a gold rim instead.
        cairo_arc(cr, Centre, Centre - 1, 39, Pi * 1.15, Pi * 1.85);
        ArtShapes::SetColor(cr, Hex(0xFFFFFF, 0.14));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    return {canvas.ToImage(), {}, scale};
}

ArtPicture InterfaceArt::ToggleTrack(double scale)
{
    return RecessedPill(112, 56, 14, scale);
}

ArtPicture InterfaceArt::ToggleKnob(bool green, double scale)
{
    // 12 units less than the height of the track, so a centred knob has 6 units of track above and
    // below.
    constexpr double Size = 44;
    constexpr double Centre = Size / 2;
    ArtCanvas canvas(Size, Size, scale);
    cairo_t* cr = canvas.Context();
    const ArtColor base = green ? Palette::Win : Hex(0x8E9C95);
    ArtShapes::Circle(cr, Centre, Centre + 1.5, 20.5);
    ArtShapes::SetColor(cr, Hex(0x000000, 0.35));
    cairo_fill(cr);
    ArtShapes::Circle(cr, Centre, Centre, 19.5);
    ArtShapes::SetVerticalGradient(cr, 2, base.Shade(0.3), Size - 2, base.Shade(-0.15));
    cairo_fill_preserve(cr);
    ArtShapes::SetColor(cr, base.Shade(-0.35));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_save(cr);
    // A flat ellipse above the centre, from y = 8 to 22, serves as the reflection.
    cairo_translate(cr, Centre, Centre - 7);
    cairo_scale(cr, 12, 7);
    ArtShapes::Circle(cr, 0, 0, 1);
    cairo_restore(cr);
    ArtShapes::SetColor(cr, Hex(0xFFFFFF, 0.35));
    cairo_fill(cr);
    return {canvas.ToImage(), {}, scale};
}

ArtPicture InterfaceArt::ProgressTrack(double scale)
{
    return RecessedPill(200, 32, 10, scale);
}

ArtPicture InterfaceArt::ProgressFill(double scale)
{
    constexpr double Width = 200;
    constexpr double Height = 32;
    ArtCanvas canvas(Width, Height, scale);
    cairo_t* cr = canvas.Context();
    // The canvas and border equal those of the track, while the bar is inset by 4. Laid over the
    // track at the same size, it leaves the rim of the track visible.
    ArtShapes::RoundedRect(cr, 4, 4, Width - 8, Height - 8, Height / 2 - 4);
    ArtShapes::SetVerticalGradient(cr, 4, Palette::GoldLight, Height - 4, Palette::Gold.Shade(-0.12));
    cairo_fill(cr);
    // The radius is half of the height of 7, so the gloss has round ends. Its curves, at 10 to
    // 13.5 units from each side, lie within the 16-unit border and keep their shape when the bar
    // stretches.
    ArtShapes::RoundedRect(cr, 10, 6, Width - 20, 7, 3.5);
    ArtShapes::SetColor(cr, Hex(0xFFFFFF, 0.4));
    cairo_fill(cr);
    return {canvas.ToImage(), Border(Height / 2, scale), scale};
}

} // namespace Platform::Art
