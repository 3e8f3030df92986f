/*
 * Paints a node's box with a sprite or a plain colour: stretched, cut into nine pieces, kept in
 * proportion or filled only in part. Draw goes to DrawSprite, which chooses between a
 * PictureCache, for costly sprites on the software renderer, and DrawSpriteDirect, which ends in a
 * flat fill, one texture copy, DrawSliced or DrawRadial. The cache gets its contents by calling
 * DrawSpriteDirect with a white tint, so both routes follow the same drawing rules. The setters
 * store the look and ask for a redraw; the cache notices a changed look by its key, while a new
 * sprite drops it outright.
 */
#include "platform/ui/Picture.h"

#include "platform/ui/DrawContext.h"
#include "platform/ui/PictureCache.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform::UI
{

namespace
{
// The part of `piece` (drawn from `source`) inside `clip`, with the source cut to match.
bool ClipPiece(Rect& piece, SDL_FRect& source, const Rect& clip)
{
    const Rect inside = piece.Intersection(clip);
    // Testing the piece as well keeps the divisions below from meeting a zero width or height. On
    // false both rectangles are left as they were.
    if (inside.IsEmpty() || piece.IsEmpty())
    {
        return false;
    }
    // Source pixels per unit of the piece. A piece 100 wide from 50 source pixels, cut to its
    // first 30 units, has scale 0.5 and keeps 15 source pixels, so the visible part is not
    // squeezed.
    const float scaleX = source.w / piece.W;
    const float scaleY = source.h / piece.H;
    source = {source.x + (inside.X - piece.X) * scaleX, source.y + (inside.Y - piece.Y) * scaleY,
              inside.W * scaleX, inside.H * scaleY};
    piece = inside;
    return true;
}
} // namespace

Picture::Picture(std::string name) : Node(std::move(name))
{
}

Picture::~Picture() = default;

void Picture::SetSprite(std::shared_ptr<const Sprite> sprite)
{
    if (sprite == _sprite)
    {
        return;
    }
    _sprite = std::move(sprite);
    // A new sprite may sit where a freed one was: the cache must not take it for the old one.
    _cache.reset();
    Invalidate();
}

void Picture::SetColor(Color color)
{
    if (color == _color)
    {
        return;
    }
    _color = color;
    Invalidate();
}

void Picture::SetNativeSize()
{
    if (_sprite)
    {
        SetSize(_sprite->NaturalSize());
    }
}

void Picture::SetMode(PictureMode mode)
{
    _mode = mode;
    Invalidate();
}

void Picture::SetPreserveAspect(bool preserve)
{
    _preserveAspect = preserve;
    Invalidate();
}

void Picture::SetFill(FillMethod method, FillOrigin origin)
{
    _fillMethod = method;
    _fillOrigin = origin;
    Invalidate();
}

void Picture::SetFillAmount(float amount)
{
    // Clamping comes before the comparison, so a bar pushed past its end again and again asks for
    // no further redraws.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == _fillAmount)
    {
        return;
    }
    _fillAmount = amount;
    Invalidate();
}

std::size_t Picture::CacheBytes() const
{
    return _cache ? _cache->ByteSize() : 0;
}

void Picture::Draw(DrawContext& context) const
{
    DrawSprite(context, _sprite.get(), _color);
}

// Claims Whole only when each test passes, because the stage skips clearing the canvas on that
// word. A fill method counts as Partial even at amount 1, and a picture without a sprite counts as
// opaque, being a flat rectangle.
Coverage Picture::DrawnCoverage(const Affine& world, float alpha, const Rect& outputPixels) const
{
    const float opacity = alpha * _color.A;
    if (opacity <= 0.0f)
    {
        return Coverage::Nothing;
    }
    const bool opaquePicture = _sprite ? _sprite->GetTexture().IsOpaque() : true;
    if (!opaquePicture || opacity < 1.0f || _fillMethod != FillMethod::None || _preserveAspect ||
        !world.IsAxisAligned())
    {
        return Coverage::Partial;
    }
    const Rect box = world.Bounds(LocalRect());
    // The hundredth of a pixel absorbs float error in the transform: a left edge at 0.004 still
    // covers an output that starts at 0.
    const bool covers = box.X <= outputPixels.X + 0.01f && box.Y <= outputPixels.Y + 0.01f &&
                        box.Right() >= outputPixels.Right() - 0.01f &&
                        box.Bottom() >= outputPixels.Bottom() - 0.01f;
    return covers ? Coverage::Whole : Coverage::Partial;
}

// Takes the sprite as a parameter, so the look drawn may differ from the picture's own _sprite.
// Any route that does not finish in the cache ends in DrawSpriteDirect.
void Picture::DrawSprite(DrawContext& context, const Sprite* sprite, const Color& color) const
{
    if (sprite && context.IsSoftware() && IsCostly(context, *sprite) && (_cache || !context.IsRecording()))
    {
        // (A recording without a cache yet notes the direct drawing that a first frame makes.)
        if (!_cache)
        {
            _cache = std::make_unique<PictureCache>();
        }
        PictureCache::Key key;
        key.Sprite = sprite;
        key.Local = LocalRect();
        // Packs the settings into one number without overlap: preserve aspect takes 0 or 1, the
        // origin 0 or 2, the fill method 0 to 24 and the mode multiples of 64. Auto with Radial,
        // End and preserve aspect gives 24 + 2 + 1 = 27.
        key.Look = static_cast<int>(_mode) * 64 + static_cast<int>(_fillMethod) * 8 +
                   static_cast<int>(_fillOrigin) * 2 + (_preserveAspect ? 1 : 0);
        // The filled part belongs to the look: a bar at rest is cached, a filling bar is not.
        key.Fill = _fillMethod == FillMethod::None ? 1.0f : _fillAmount;
        // Opaque promises that each pixel of the box gets painted, so the cache may copy without
        // blending. A turned box, a partial fill or the bars left by a kept aspect would break
        // that promise.
        key.Opaque = sprite->GetTexture().IsOpaque() && context.Transform().IsAxisAligned() &&
                     _fillMethod == FillMethod::None && !_preserveAspect;
        // The cached copy is made in white and tinted when it is copied out, so a change of colour
        // or a fade does not rebuild it. False means nothing was drawn, and the direct drawing
        // below takes over.
        if (_cache->Draw(context, key, color,
                         [this, sprite](DrawContext& target)
                         { DrawSpriteDirect(target, sprite, Color::White()); }))
        {
            return;
        }
    }
    else if (_cache && !context.IsRecording())
    {
        // The picture has become cheap or lost its sprite, so the memory is given back. A
        // recording pass leaves the cache alone, since it only notes what would be drawn.
        _cache.reset();
    }
    DrawSpriteDirect(context, sprite, color);
}

bool Picture::IsCostly(const DrawContext& context, const Sprite& sprite) const
{
    const Affine& transform = context.Transform();
    // Tested first, because the size comparison at the end means something only for an upright
    // box.
    if (!transform.IsAxisAligned() || _fillMethod == FillMethod::Radial)
    {
        return true;
    }
    const bool sliced = _mode == PictureMode::Sliced || (_mode == PictureMode::Auto && sprite.HasBorder());
    if (sliced || _preserveAspect)
    {
        return true;
    }
    // Upright: costly when stretched or shrunk on the output.
    const Rect box = transform.Bounds(LocalRect());
    const SDL_Rect& source = sprite.Source();
    // Half an output pixel of slack: a 64 pixel sprite shown 64.3 wide still counts as a plain
    // copy, one shown 64.5 wide does not.
    return std::abs(box.W - static_cast<float>(source.w)) >= 0.5f ||
           std::abs(box.H - static_cast<float>(source.h)) >= 0.5f;
}

void Picture::DrawSpriteDirect(DrawContext& context, const Sprite* sprite, const Color& color) const
{
    // The amount matters only when a fill method is set; with None a stored 0 still draws the
    // whole picture.
    if (_fillMethod != FillMethod::None && _fillAmount <= 0.0f)
    {
        return;
    }
    Rect box = LocalRect();
    if (_preserveAspect && sprite)
    {
        const Vec2 natural = sprite->NaturalSize();
        // The smaller ratio makes the sprite fit both ways. A 50 by 50 sprite in a 200 by 100 box
        // gets min(4, 2) = 2, so it is drawn 100 by 100 and starts at X 50.
        const float scale = std::min(box.W / natural.X, box.H / natural.Y);
        const Vec2 size = natural * scale;
        box = {(box.W - size.X) * 0.5f, (box.H - size.Y) * 0.5f, size.X, size.Y};
    }
    // Radial leaves before the slicing test, so a partly filled radial picture is stretched whole
    // even in Sliced mode. At amount 1 it goes on below and is drawn like an unfilled one.
    if (_fillMethod == FillMethod::Radial && _fillAmount < 1.0f)
    {
        DrawRadial(context, sprite, box, color);
        return;
    }
    // The box fixes where the whole picture would lie and the clip how much of it shows. Keeping
    // the two apart makes a fill uncover the picture instead of shrinking it.
    Rect clip = box;
    if (_fillMethod == FillMethod::Horizontal)
    {
        clip.W = box.W * _fillAmount;
        if (_fillOrigin == FillOrigin::End)
        {
            // Filling from the right keeps the right edge fixed: a box 200 wide at 0.25 shows X
            // 150 to 200.
            clip.X = box.Right() - clip.W;
        }
    }
    else if (_fillMethod == FillMethod::Vertical)
    {
        clip.H = box.H * _fillAmount;
        if (_fillOrigin == FillOrigin::Start)
        {
            // Y points down, so Start, the bottom, is the case that has to move the top edge.
            clip.Y = box.Bottom() - clip.H;
        }
    }
    if (!sprite)
    {
        context.FillRect(clip, color);
        return;
    }
    const bool sliced = _mode == PictureMode::Sliced || (_mode == PictureMode::Auto && sprite->HasBorder());
    if (sliced)
    {
        DrawSliced(context, *sprite, box, clip, color);
        return;
    }
    const SDL_Rect& source = sprite->Source();
    SDL_FRect from{static_cast<float>(source.x), static_cast<float>(source.y), static_cast<float>(source.w),
                   static_cast<float>(source.h)};
    Rect piece = box;
    if (!ClipPiece(piece, from, clip))
    {
        return;
    }
    context.DrawTexture(sprite->GetTexture(), from, piece, color);
}

void Picture::DrawSliced(DrawContext& context, const Sprite& sprite, const Rect& box, const Rect& clip,
                         const Color& color) const
{
    // The border is needed twice: in the node's units for the destination and, further down, in
    // texture pixels for the source.
    Insets border = sprite.BorderUnits();
    // A rectangle smaller than its corners shrinks them evenly.
    const float fitX = border.Left + border.Right > box.W ? box.W / (border.Left + border.Right) : 1.0f;
    // With borders of 30 and 30 in a box 40 high the factor is 2/3, so each becomes 20 and the
    // middle row has no height left.
    const float fitY = border.Top + border.Bottom > box.H ? box.H / (border.Top + border.Bottom) : 1.0f;
    border = {border.Left * fitX, border.Top * fitY, border.Right * fitX, border.Bottom * fitY};
    const Insets pixels = sprite.Border();
    const SDL_Rect& source = sprite.Source();

    float destinationX[] = {box.X, box.X + border.Left, box.Right() - border.Right, box.Right()};
    float destinationY[] = {box.Y, box.Y + border.Top, box.Bottom() - border.Bottom, box.Bottom()};
    // Upright, the cuts between the pieces fall on whole output pixels, so that neighbouring
    // pieces share their edge exactly instead of each being rounded its own way.
    const Affine& transform = context.Transform();
    if (transform.IsAxisAligned())
    {
        for (float& x : destinationX)
        {
            // Goes to output pixels, rounds and comes back to local units. With A 1.5 and Tx 0.25,
            // x = 10 lands on 15.25, is rounded to 15 and returns as about 9.83.
            x = (std::round(transform.A * x + transform.Tx) - transform.Tx) / transform.A;
        }
        for (float& y : destinationY)
        {
            y = (std::round(transform.D * y + transform.Ty) - transform.Ty) / transform.D;
        }
    }
    const float sourceX[] = {static_cast<float>(source.x), source.x + pixels.Left,
                             source.x + source.w - pixels.Right, static_cast<float>(source.x + source.w)};
    const float sourceY[] = {static_cast<float>(source.y), source.y + pixels.Top,
                             source.y + source.h - pixels.Bottom, static_cast<float>(source.y + source.h)};
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            Rect piece{destinationX[column], destinationY[row],
                       destinationX[column + 1] - destinationX[column],
                       destinationY[row + 1] - destinationY[row]};
            SDL_FRect from{sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                           sourceY[row + 1] - sourceY[row]};
            // Each piece is cut on its own, so a partly filled sliced bar keeps its corners
            // unsquashed and drops the pieces beyond the fill.
            if (ClipPiece(piece, from, clip))
            {
                context.DrawTexture(sprite.GetTexture(), from, piece, color);
            }
        }
    }
}

void Picture::DrawRadial(DrawContext& context, const Sprite* sprite, const Rect& box,
                         const Color& color) const
{
    // A fan of triangles from the centre, along the rectangle's outline from the top middle.
    const Vec2 centre = box.Center();
    // Angles run from the top, so 0.25 sweeps a quarter turn to the middle of the right side; End
    // mirrors x to go the other way round.
    const float sweep = _fillAmount * 2.0f * std::numbers::pi_v<float>;
    const float direction = _fillOrigin == FillOrigin::Start ? 1.0f : -1.0f;
    auto outlinePoint = [&](float angle)
    {
        const float dx = std::sin(angle) * direction;
        const float dy = -std::cos(angle);
        const float reach = std::min(std::abs(dx) > 1e-6f ? box.W * 0.5f / std::abs(dx) : 1e30f,
                                     std::abs(dy) > 1e-6f ? box.H * 0.5f / std::abs(dy) : 1e30f);
        return Vec2{centre.X + dx * reach, centre.Y + dy * reach};
    };
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (sprite)
    {
        const SDL_Rect& source = sprite->Source();
        const float width = static_cast<float>(sprite->GetTexture().Width());
        const float height = static_cast<float>(sprite->GetTexture().Height());
        // Triangles take texture coordinates from 0 to 1 over the whole texture, so the sprite's
        // pixel rectangle is divided by the texture's size.
        u0 = source.x / width;
        v0 = source.y / height;
        u1 = (source.x + source.w) / width;
        v1 = (source.y + source.h) / height;
    }
    auto vertex = [&](Vec2 point)
    {
        const float u = u0 + (u1 - u0) * (point.X - box.X) / box.W;
        const float v = v0 + (v1 - v0) * (point.Y - box.Y) / box.H;
        return SDL_Vertex{{point.X, point.Y}, {}, {u, v}};
    };
    // Between the corners the outline is straight, so one triangle per edge stretch is exact.
    const float corner = std::atan2(box.W * 0.5f, box.H * 0.5f);
    const float pi = std::numbers::pi_v<float>;
    std::vector<float> stops{0.0f};
    // These are the four box corners in sweep order. For a square at amount 0.5 the stops are 0,
    // 45, 135 and 180 degrees, which makes three triangles. A corner equal to the sweep is left
    // out, as it would add an empty triangle.
    for (const float angle : {corner, pi - corner, pi + corner, 2.0f * pi - corner})
    {
        if (angle > 0.0f && angle < sweep)
        {
            stops.push_back(angle);
        }
    }
    stops.push_back(sweep);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(stops.size() * 3);
    for (std::size_t index = 1; index < stops.size(); ++index)
    {
        vertices.push_back(vertex(centre));
        vertices.push_back(vertex(outlinePoint(stops[index - 1])));
        vertices.push_back(vertex(outlinePoint(stops[index])));
    }
    context.DrawTriangles(sprite ? &sprite->GetTexture() : nullptr, std::move(vertices), color);
}

} // namespace Platform::UI
