#pragma once

#include "platform/art/ArtPicture.h"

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

    // Drawing ahead of use: one group, or everything (spread over the machine's cores).
    void Render(ArtGroup group);
    void RenderAll();
    bool IsRendered(std::string_view name) const;

    // The picture of that name; an unknown name throws std::out_of_range naming it.
    const ArtPicture& Get(std::string_view name);

private:
    static std::size_t IndexOf(std::string_view name);
    void RenderIndex(std::size_t index);

    double _scale;
    std::vector<std::optional<ArtPicture>> _pictures;
};

} // namespace Platform::Art
