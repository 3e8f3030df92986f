#pragma once

#include "platform/art/ArtNames.h"
#include "platform/art/ArtPicture.h"

namespace Platform::Art
{

// The interface's nine-slice pieces and controls: panels, buttons, tabs, the settings switch and
// the progress bar.
class InterfaceArt
{
public:
    // Panels.
    static ArtPicture PopupPanel(double scale);
    static ArtPicture PanelShadow(double scale);
    static ArtPicture HudPanel(double scale);
    static ArtPicture InsetPanel(double scale);
    static ArtPicture TintablePanel(double scale);

    // Buttons.
    static ArtPicture Button(ArtNames::ButtonStyle style, ArtNames::ButtonLook look, double scale);
    static ArtPicture Tab(bool selected, double scale);
    static ArtPicture RoundButton(bool pressed, double scale);

    // The switch and the progress bar.
    static ArtPicture ToggleTrack(double scale);
    static ArtPicture ToggleKnob(bool green, double scale);
    static ArtPicture ProgressTrack(double scale);
    static ArtPicture ProgressFill(double scale);

    // A nine-slice border of the same width in units on every side, in pixels at the scale.
    static NineSlice Border(double units, double scale);
    static NineSlice Border(double left, double top, double right, double bottom, double scale);
};

} // namespace Platform::Art
