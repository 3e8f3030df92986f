#pragma once

#include "platform/graphics/Affine.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Fonts.h"
#include "platform/graphics/Rect.h"
#include "platform/graphics/Texture.h"
#include "platform/ui/FrameDigest.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace Platform::UI
{

// Drawing for real, or only recording into the frame's digest what would be drawn: a recording
// touches neither the renderer nor any node's caches.
enum class DrawPass
{
    Draw,
    Record,
};

// What a node draws with: the renderer, the transform from its local units to output pixels,
// the opacity it inherits and the clip in force. Axis-aligned pictures go through the renderer's
// fast copy; rotated or skewed ones become two textured triangles. With a digest, every drawing
// is also noted in it as the pixels it decides (see FrameDigest).
class DrawContext
{
public:
    DrawContext(SDL_Renderer* renderer, Fonts* fonts, float canvasScale, Rect clipPixels,
                FrameDigest* digest = nullptr, DrawPass pass = DrawPass::Draw);

    SDL_Renderer* Renderer() const { return _renderer; }
    Fonts* GetFonts() const { return _fonts; }
    const Affine& Transform() const { return _transform; }
    float Alpha() const { return _alpha; }
    // Output pixels per canvas unit for the whole canvas, and for this node (with its scales).
    float CanvasScale() const { return _canvasScale; }
    float PixelScale() const { return _transform.UniformScale(); }
    // SDL's software renderer, on which pictures that are not plain upright copies are cached.
    bool IsSoftware() const { return _software; }
    // Drawing into a picture cache: pixels are copied as they are, transparency included.
    void SetCopyMode(bool copy) { _copyMode = copy; }
    // Recording only: a node must draw nothing and make, change or free none of its caches.
    bool IsRecording() const { return _pass == DrawPass::Record; }
    // Where drawings are noted (null: nowhere).
    FrameDigest* Digest() const { return _digest; }
    // The window's pixels when drawing may write them straight (see WindowPixels), else null.
    SDL_Surface* WritablePixels() const;

    // Drawing in the node's local units; colours are multiplied by the inherited opacity.
    void FillRect(const Rect& local, const Color& color);
    void DrawTexture(const Texture& texture, const SDL_FRect& source, const Rect& local, const Color& tint);
    // Triangles in local units with texture coordinates 0..1 (texture may be null for plain colour).
    void DrawTriangles(const Texture* texture, std::vector<SDL_Vertex> vertices, const Color& tint);

    // Clipping to an axis-aligned rectangle in output pixels (intersected with the current clip).
    Rect Clip() const { return _clip; }
    void PushClip(const Rect& pixels);
    void PopClip();
    // The canvas's rectangle (the first clip) and the whole window, in output pixels.
    Rect CanvasPixels() const { return _canvas; }
    Rect WindowPixels() const { return _window; }
    void SetWindowPixels(const Rect& pixels) { _window = pixels; }
    // The whole window as the clip, for a backdrop drawn over the letterbox bars: only while no
    // node above clips more than the canvas. Pushes nothing and returns false otherwise.
    bool PushWindowClip();
    // The clip in whole output pixels.
    SDL_Rect PixelClip() const;
    // Sets the current clip on the renderer again (after drawing into another target).
    void RestoreClip() const { ApplyClip(); }

    // Set by the stage as it walks the tree.
    void SetNode(const Affine& transform, float alpha);

private:
    void ApplyClip() const;
    SDL_BlendMode BlendFor(const Texture& texture, std::uint8_t alpha) const;
    void PrepareBlend(const Texture& texture, std::uint8_t alpha) const;
    // A destination as the renderer turns it into pixels: SDL's software renderer cuts each of
    // a rectangle's values to a whole pixel, other renderers place it to the fraction.
    void NoteDestination(const SDL_FRect& to) const;
    void NoteColor(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) const;
    // A translucent colour over a large area, blended straight into the window's pixels: SDL's
    // software fill blends pixel by pixel through a generic path that costs several times more.
    bool BlendIntoWindowSurface(const Rect& pixels, const Color& tint);

    SDL_Renderer* _renderer;
    Fonts* _fonts;
    float _canvasScale;
    FrameDigest* _digest;
    DrawPass _pass;
    bool _software = false;
    bool _wholePixels = false;
    mutable SDL_Surface* _recordedSurface = nullptr;
    mutable bool _surfaceLooked = false;
    bool _copyMode = false;
    Affine _transform;
    float _alpha = 1.0f;
    Rect _clip;
    Rect _canvas;
    Rect _window;
    std::vector<Rect> _clipStack;
};

} // namespace Platform::UI
