#include "views/popups/RulesIllustrations.h"

#include "platform/art/ArtNames.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "views/framework/MorrowExtensions.h"
#include "views/framework/ViewContext.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace Views::Popups
{

namespace Art = Platform::Art::ArtNames;
using Platform::Vec2;

namespace
{
// Suits and ranks as the art numbers them.
enum Suit
{
    Clubs = 0,
    Diamonds = 1,
    Hearts = 2,
    Spades = 3,
};
enum Rank
{
    Seven = 0,
    Eight = 1,
    Nine = 2,
    Ten = 3,
    Jack = 4,
    Queen = 5,
    King = 6,
    Ace = 7,
};

struct CardFace
{
    int suit;
    int rank;
};

// One card (a face, or the back when suit is negative) with its soft shadow.
struct PlacedCard
{
    CardFace face;
    Vec2 centre;
    float rotation = 0.0f;
};

constexpr float CardScale = 0.86f;

void AddCard(Platform::UI::Node& area, const Views::ViewContext& context, const PlacedCard& card,
             float scale = CardScale)
{
    const Vec2 size{Art::CardWidth * scale, Art::CardHeight * scale};
    const float margin = 10.0f * scale;
    const Vec2 middle = area.SizeDelta() * 0.5f;

    auto* shadow = area.Add<Platform::UI::Picture>();
    shadow->Place({0.0f, 0.0f}, middle + card.centre + Vec2{0.0f, 6.0f}, size + Vec2{2 * margin, 2 * margin});
    shadow->SetRotation(card.rotation);
    shadow->SetSprite(context.Sprites.Find(std::string(Art::CardShadow)));
    shadow->SetVisible(shadow->GetSprite() != nullptr);

    auto* picture = area.Add<Platform::UI::Picture>();
    picture->Place({0.0f, 0.0f}, middle + card.centre, size);
    picture->SetRotation(card.rotation);
    picture->SetSprite(context.Sprites.Find(
        card.face.suit < 0 ? std::string(Art::CardBack) : Art::CardFace(card.face.suit, card.face.rank)));
}

// A hand fanned about a point below it, the first card on the left; the more cards, the smaller
// and closer, so that the fan stays well inside its frame.
void AddFan(Platform::UI::Node& area, const Views::ViewContext& context, const std::vector<CardFace>& faces)
{
    const int count = static_cast<int>(faces.size());
    const float scale = count <= 2 ? 1.0f : count <= 4 ? 0.86f : 0.78f;
    const float angle = count <= 2 ? 12.0f : count <= 4 ? 9.0f : 8.0f;
    const float spacing = count <= 2 ? 116.0f : count <= 4 ? 56.0f : 46.0f;
    const Vec2 centre{0.0f, 10.0f};
    const Vec2 pivot = centre + Vec2{0.0f, spacing / std::tan(angle * std::numbers::pi_v<float> / 180.0f)};
    for (int index = 0; index < count; ++index)
    {
        const auto placement = MorrowExtensions::Fan(index, count, angle, pivot, centre);
        AddCard(area, context,
                {faces[static_cast<std::size_t>(index)], placement.Position, placement.Rotation}, scale);
    }
}

void AddSprite(Platform::UI::Node& area, const Views::ViewContext& context, const std::string& sprite,
               Vec2 centre, Vec2 size)
{
    auto* picture = area.Add<Platform::UI::Picture>();
    picture->Place({0.0f, 0.0f}, area.SizeDelta() * 0.5f + centre, size);
    picture->SetSprite(context.Sprites.Find(sprite));
    picture->SetPreserveAspect(true);
    picture->SetVisible(picture->GetSprite() != nullptr);
}

constexpr CardFace Back{-1, 0};
constexpr std::array<const char*, Art::TableBadgeCount> TableTargets = {"201", "501", "1001"};

// A score written large in gold, starting at the left of a box centred on the point.
void AddNumber(Platform::UI::Node& area, const char* number, Vec2 centre)
{
    auto* label = area.Add<Platform::UI::Label>();
    label->Place({0.0f, 0.0f}, area.SizeDelta() * 0.5f + centre, {180.0f, 80.0f});
    label->SetText(number);
    label->SetFontSize(56.0f);
    label->SetWeight(Platform::FontWeight::Bold);
    label->SetColor(Platform::Color::Hex(0xE7B549));
    label->SetAlignment(Platform::HorizontalAlign::Left);
}

void BuildRulesPage(Platform::UI::Node& area, const Views::ViewContext& context, int page)
{
    switch (page)
    {
    case 0: // Four players, 32 cards: the four suits.
        AddFan(area, context, {{Clubs, Ace}, {Diamonds, Ace}, {Hearts, Ace}, {Spades, Ace}});
        break;
    case 1: // The strongest trumps.
        AddFan(area, context, {{Hearts, Jack}, {Hearts, Nine}, {Hearts, Ace}, {Hearts, Ten}});
        break;
    case 2: // The deck and the turned-up card.
        AddSprite(area, context, std::string(Art::CardDeck), {-70.0f, 10.0f},
                  {Art::CardWidth * CardScale * 1.12f, Art::CardHeight * CardScale * 1.12f});
        AddCard(area, context, {{Clubs, King}, {74.0f, 30.0f}, 12.0f});
        break;
    case 3: // Take the turned-up card, or pass.
        AddCard(area, context, {Back, {-56.0f, -10.0f}, -8.0f}, 0.95f);
        AddCard(area, context, {{Diamonds, Jack}, {50.0f, 20.0f}, 6.0f}, 0.95f);
        break;
    case 4: // A trick: one card from each seat.
        AddCard(area, context, {{Diamonds, Seven}, {0.0f, -120.0f}, 0.0f});
        AddCard(area, context, {{Diamonds, King}, {96.0f, 0.0f}, 88.0f});
        AddCard(area, context, {{Diamonds, Ace}, {-96.0f, 0.0f}, -92.0f});
        AddCard(area, context, {{Diamonds, Ten}, {0.0f, 110.0f}, 4.0f});
        break;
    case 5: // A trump on a card that could not be followed.
        AddCard(area, context, {{Clubs, Ten}, {-50.0f, -30.0f}, -10.0f}, 0.95f);
        AddCard(area, context, {{Hearts, Seven}, {50.0f, 40.0f}, 14.0f}, 0.95f);
        break;
    case 6: // Tricks won, counted.
        AddCard(area, context, {Back, {-40.0f, 0.0f}, -14.0f}, 0.95f);
        AddCard(area, context, {Back, {-14.0f, -4.0f}, -4.0f}, 0.95f);
        AddCard(area, context, {{Spades, Ten}, {40.0f, 10.0f}, 9.0f}, 0.95f);
        break;
    default: // The three tables' targets.
        for (int index = 0; index < Art::TableBadgeCount; ++index)
        {
            const float y = -160.0f + 160.0f * static_cast<float>(index);
            AddSprite(area, context, Art::TableBadge(index), {-96.0f, y}, {132.0f, 132.0f});
            AddNumber(area, TableTargets[static_cast<std::size_t>(index)], {84.0f, y});
        }
        break;
    }
}

void BuildDeclarationsPage(Platform::UI::Node& area, const Views::ViewContext& context, int page)
{
    switch (page)
    {
    case 0: // A hand with something to declare.
        AddFan(area, context,
               {{Spades, Queen}, {Spades, King}, {Spades, Ace}, {Hearts, Jack}, {Diamonds, Jack}});
        break;
    case 1: // A quarte.
        AddFan(area, context, {{Spades, Nine}, {Spades, Ten}, {Spades, Jack}, {Spades, Queen}});
        break;
    case 2: // Four Jacks.
        AddFan(area, context, {{Clubs, Jack}, {Diamonds, Jack}, {Hearts, Jack}, {Spades, Jack}});
        break;
    case 3: // Four Nines against a tierce.
        AddFan(area, context, {{Clubs, Nine}, {Diamonds, Nine}, {Hearts, Nine}, {Spades, Nine}});
        break;
    default: // Belote and rebelote: the King and Queen of trumps.
        AddFan(area, context, {{Hearts, King}, {Hearts, Queen}});
        break;
    }
}
} // namespace

void RulesIllustrations::Build(Platform::UI::Node& area, const Views::ViewContext& context, TipsPanels panel,
                               int page)
{
    if (panel == TipsPanels::Rules)
    {
        BuildRulesPage(area, context, page);
    }
    else
    {
        BuildDeclarationsPage(area, context, page);
    }
}

} // namespace Views::Popups
