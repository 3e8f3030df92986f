#pragma once

#include "platform/art/ArtPicture.h"

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Art
{

// Which pictures belong together at start-up: the loading screen needs only its own, so the app
// can draw it first and render the rest over the next frames.
enum class ArtGroup
{
    Loading,
    Interface,
    Table,
    Cards,
    Avatars,
    Icons,
};

// Every picture of the game, drawn once at a scale and handed out by name (the names are in
// ArtNames.h). A picture is drawn on its first request or when its group is rendered.
class ArtCatalog
{
public:
    explicit ArtCatalog(double scale);

    double Scale() const { return _scale; }

    // The names of every picture, group by group, and of the pictures of one group.
    static const std::vector<std::string>& Names();
    static std::vector<std::string> NamesIn(ArtGroup group);
    static bool IsKnown(std::string_view name);

    // Drawing ahead of use: one group, everything (spread over the machine's cores), or as many
    // pictures as fit in a frame's time budget (true once every picture is drawn), so that the
    // loading screen can show while the rest is drawn over the next frames. The catalogue itself
    // belongs to one thread at a time.
    void Render(ArtGroup group);
    void RenderAll();
    bool RenderSome(std::chrono::microseconds budget);
    bool IsRendered(std::string_view name) const;

    // The picture of that name; an unknown name throws std::out_of_range naming it.
    const ArtPicture& Get(std::string_view name);

private:
    static std::size_t IndexOf(std::string_view name);
    void RenderIndex(std::size_t index);

    double _scale;
    std::vector<std::optional<ArtPicture>> _pictures;
    // Every picture before this index is drawn (RenderSome's progress).
    std::size_t _firstPending = 0;
};

} // namespace Platform::Art
