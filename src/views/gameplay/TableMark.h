#pragma once

#include "platform/ui/Node.h"
#include "views/framework/ViewContext.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform
{
class Sprite;
}

namespace Platform::UI
{
class Picture;
} // namespace Platform::UI

namespace Localization
{
class LocalizedText;
}

namespace Views::Gameplay
{

// The table's badge on the felt: the picture of the game kind being played over the table's
// localized name, as the table named itself just before, following the language.
class TableMark : public Platform::UI::Node
{
public:
    static constexpr float Width = 420.0f;
    static constexpr float Height = 92.0f;

    explicit TableMark(ViewContext& context);

    const std::string& Text() const;

private:
    // The badges by game kind index.
    std::vector<std::shared_ptr<const Platform::Sprite>> _badgeSprites;
    Platform::UI::Picture* _badge = nullptr;
    Localization::LocalizedText* _text = nullptr;
};

} // namespace Views::Gameplay
