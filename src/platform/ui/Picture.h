#pragma once

#include "platform/graphics/Color.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Node.h"

#include <memory>

namespace Platform::UI
{

class PictureCache;

enum class PictureMode
{
    Auto,   // nine-slice when the sprite has a border, else stretched whole
    Simple, // the whole sprite stretched over the rectangle
    Sliced, // corners kept, edges and centre stretched (panels, buttons)
};

enum class FillMethod
{
    None,
    Horizontal, // from the left (origin Start) or the right (End)
    Vertical,   // from the bottom (Start) or the top (End)
    Radial,     // clockwise from the top (Start) or anticlockwise (End)
};

enum class FillOrigin
{
    Start,
    End,
};

// An image: a sprite tinted by a colour, or a plain coloured rectangle when it has no sprite
// (dimmers, covers, bars). A fill amount below 1 shows only part of it (progress bars).
class Picture : public Node
{
public:
    explicit Picture(std::string name = {});
    ~Picture() override;

    // The sprite (may be null) and its tint; the tint's alpha fades the picture.
    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    Color GetColor() const { return _color; }
    void SetColor(Color color);
    // Sizes the node to the sprite's natural size.
    void SetNativeSize();

    // How the sprite covers the rectangle.
    PictureMode Mode() const { return _mode; }
    void SetMode(PictureMode mode);
    void SetPreserveAspect(bool preserve);

    // Partial drawing, 0..1.
    void SetFill(FillMethod method, FillOrigin origin = FillOrigin::Start);
    FillMethod GetFillMethod() const { return _fillMethod; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    // The bytes of the picture's software-renderer cache (0 when it has none).
    std::size_t CacheBytes() const;

protected:
    void Draw(DrawContext& context) const override;
    Coverage DrawnCoverage(const Affine& world, float alpha, const Rect& outputPixels) const override;
    // Draws a sprite the way this picture is set up (buttons pass the look of their state).
    void DrawSprite(DrawContext& context, const Sprite* sprite, const Color& color) const;

private:
    void DrawSpriteDirect(DrawContext& context, const Sprite* sprite, const Color& color) const;
    // Whether drawing the sprite takes more than one upright copy of its pixels.
    bool IsCostly(const DrawContext& context, const Sprite& sprite) const;
    void DrawSliced(DrawContext& context, const Sprite& sprite, const Rect& box, const Rect& clip,
                    const Color& color) const;
    void DrawRadial(DrawContext& context, const Sprite* sprite, const Rect& box, const Color& color) const;

    std::shared_ptr<const Sprite> _sprite;
    Color _color = Color::White();
    PictureMode _mode = PictureMode::Auto;
    bool _preserveAspect = false;
    FillMethod _fillMethod = FillMethod::None;
    FillOrigin _fillOrigin = FillOrigin::Start;
    float _fillAmount = 1.0f;
    // On the software renderer a costly picture that sits still is drawn from here.
    mutable std::unique_ptr<PictureCache> _cache;
};

} // namespace Platform::UI
