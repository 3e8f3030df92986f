/*
 * Maps picture names to painters and keeps each picture once drawn. One registry, built on first
 * use and shared by every catalogue, lists the entries group by group; an entry's position there
 * is also its slot in a catalogue's picture list. Lookups turn a name into that position, and all
 * drawing, whether by request, by group, in parallel or within a time budget, ends in RenderIndex.
 * The registry does not change once built, so workers read it without a lock.
 */
#include "platform/art/ArtCatalog.h"

#include "platform/art/ArtNames.h"
#include "platform/art/AvatarArt.h"
#include "platform/art/CardArt.h"
#include "platform/art/IconArt.h"
#include "platform/art/InterfaceArt.h"
#include "platform/art/TableArt.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <stdexcept>
#include <thread>

namespace Platform::Art
{

namespace
{

// Paint takes the scale and runs when a catalogue fills the slot, not at registration.
struct CatalogEntry
{
    std::string Name;
    ArtGroup Group;
    std::function<ArtPicture(double)> Paint;
};

// Entries and Names run in the same order, and Index maps a name to its position in both.
struct Registry
{
    std::vector<CatalogEntry> Entries;
    // The transparent comparator lets a string_view be looked up without building a string.
    std::map<std::string, std::size_t, std::less<>> Index;
    std::vector<std::string> Names;

    void Add(std::string name, ArtGroup group, std::function<ArtPicture(double)> paint)
    {
        // The size before the push is the new entry's position. The name is moved only in the last
        // step, because the two steps before it still copy it.
        Index.emplace(name, Entries.size());
        Names.push_back(name);
        Entries.push_back({std::move(name), group, std::move(paint)});
    }
};

void AddLoading(Registry& registry)
{
    registry.Add(std::string(ArtNames::TableFelt), ArtGroup::Loading, TableArt::Felt);
    registry.Add(std::string(ArtNames::Logo), ArtGroup::Loading, TableArt::Logo);
    registry.Add(std::string(ArtNames::ProgressTrack), ArtGroup::Loading, InterfaceArt::ProgressTrack);
    registry.Add(std::string(ArtNames::ProgressFill), ArtGroup::Loading, InterfaceArt::ProgressFill);
}

void AddInterface(Registry& registry)
{
    using ArtNames::ButtonLook;
    using ArtNames::ButtonStyle;
    registry.Add(std::string(ArtNames::PanelPopup), ArtGroup::Interface, InterfaceArt::PopupPanel);
    registry.Add(std::string(ArtNames::PanelShadow), ArtGroup::Interface, InterfaceArt::PanelShadow);
    registry.Add(std::string(ArtNames::PanelHud), ArtGroup::Interface, InterfaceArt::HudPanel);
    registry.Add(std::string(ArtNames::PanelInset), ArtGroup::Interface, InterfaceArt::InsetPanel);
    registry.Add(std::string(ArtNames::PanelTintable), ArtGroup::Interface, InterfaceArt::TintablePanel);
    for (const ButtonStyle style : {ButtonStyle::Primary, ButtonStyle::Secondary, ButtonStyle::Danger})
    {
        for (const ButtonLook look : {ButtonLook::Normal, ButtonLook::Pressed, ButtonLook::Disabled})
        {
            // The style and look are captured by value because the painter outlives both loops.
            registry.Add(ArtNames::Button(style, look), ArtGroup::Interface,
                         [style, look](double scale) { return InterfaceArt::Button(style, look, scale); });
        }
    }
    registry.Add(std::string(ArtNames::TabOn), ArtGroup::Interface,
                 [](double scale) { return InterfaceArt::Tab(true, scale); });
    registry.Add(std::string(ArtNames::TabOff), ArtGroup::Interface,
                 [](double scale) { return InterfaceArt::Tab(false, scale); });
    registry.Add(std::string(ArtNames::RoundButtonNormal), ArtGroup::Interface,
                 [](double scale) { return InterfaceArt::RoundButton(false, scale); });
    registry.Add(std::string(ArtNames::RoundButtonPressed), ArtGroup::Interface,
                 [](double scale) { return InterfaceArt::RoundButton(true, scale); });
    registry.Add(std::string(ArtNames::ToggleTrack), ArtGroup::Interface, InterfaceArt::ToggleTrack);
    registry.Add(std::string(ArtNames::ToggleKnobGreen), ArtGroup::Interface,
                 [](double scale) { return InterfaceArt::ToggleKnob(true, scale); });
    registry.Add(std::string(ArtNames::ToggleKnobGrey), ArtGroup::Interface,
                 [](double scale) { return InterfaceArt::ToggleKnob(false, scale); });
}

void AddTable(Registry& registry)
{
    registry.Add(std::string(ArtNames::SpeechBubble), ArtGroup::Table, TableArt::SpeechBubble);
    registry.Add(std::string(ArtNames::DealerMarker), ArtGroup::Table, TableArt::DealerMarker);
    registry.Add(std::string(ArtNames::SeatRing), ArtGroup::Table, TableArt::SeatRing);
    registry.Add(std::string(ArtNames::SeatTurnGlow), ArtGroup::Table, TableArt::SeatTurnGlow);
    for (int index = 0; index < ArtNames::TableBadgeCount; ++index)
    {
        registry.Add(ArtNames::TableBadge(index), ArtGroup::Table,
                     [index](double scale) { return TableArt::TableBadge(index, scale); });
    }
    for (int index = 0; index < ArtNames::BannerSpriteCount; ++index)
    {
        registry.Add(ArtNames::BannerSprite(index), ArtGroup::Table,
                     [index](double scale) { return TableArt::BannerSprite(index, scale); });
    }
    registry.Add(std::string(ArtNames::BannerStar), ArtGroup::Table, TableArt::BannerStar);
}

void AddCards(Registry& registry)
{
    for (int suit = 0; suit < 4; ++suit)
    {
        for (int rank = 0; rank < 8; ++rank)
        {
            registry.Add(ArtNames::CardFace(suit, rank), ArtGroup::Cards,
                         [suit, rank](double scale) { return CardArt::Face(suit, rank, scale); });
        }
    }
    registry.Add(std::string(ArtNames::CardBack), ArtGroup::Cards, CardArt::Back);
    registry.Add(std::string(ArtNames::CardCover), ArtGroup::Cards, CardArt::Cover);
    registry.Add(std::string(ArtNames::CardShadow), ArtGroup::Cards, CardArt::Shadow);
    registry.Add(std::string(ArtNames::CardDeck), ArtGroup::Cards, CardArt::Deck);
    for (int suit = 0; suit < 4; ++suit)
    {
        for (const ArtNames::SuitSize size :
             {ArtNames::SuitSize::Small, ArtNames::SuitSize::Medium, ArtNames::SuitSize::Large})
        {
            // A SuitSize's numeric value is its side in units, so Medium passes 72.0 to the
            // painter.
            registry.Add(ArtNames::SuitSign(suit, size), ArtGroup::Cards,
                         [suit, size](double scale)
                         { return CardArt::SuitSign(suit, static_cast<double>(size), scale); });
        }
        registry.Add(ArtNames::SuitChip(suit), ArtGroup::Cards,
                     [suit](double scale) { return CardArt::SuitChip(suit, scale); });
    }
}

void AddAvatars(Registry& registry)
{
    for (int index = 0; index < ArtNames::AvatarCount; ++index)
    {
        registry.Add(ArtNames::Avatar(index), ArtGroup::Avatars,
                     [index](double scale) { return AvatarArt::Avatar(index, scale); });
    }
}

void AddIcons(Registry& registry)
{
    for (int index = 0; index < ArtNames::IconCount; ++index)
    {
        // The cast relies on IconKind running from 0 without gaps; an icon added to the enum is
        // registered only once IconCount grows too.
        const auto kind = static_cast<ArtNames::IconKind>(index);
        registry.Add(ArtNames::Icon(kind), ArtGroup::Icons,
                     [kind](double scale) { return IconArt::Icon(kind, scale); });
    }
}

const Registry& TheRegistry()
{
    static const Registry registry = []
    {
        Registry built;
        // This order fixes every position: the four loading pictures take 0 to 3 and the popup
        // panel 4. RenderSome walks the positions upwards, so it reaches the loading pictures
        // first.
        AddLoading(built);
        AddInterface(built);
        AddTable(built);
        AddCards(built);
        AddAvatars(built);
        AddIcons(built);
        return built;
    }();
    return registry;
}

} // namespace

// Makes one empty slot per registry entry; nothing is drawn yet.
ArtCatalog::ArtCatalog(double scale) : _scale(scale), _pictures(TheRegistry().Entries.size())
{
    // The negated test also rejects NaN, for which scale <= 0 would be false.
    if (!(scale > 0))
    {
        throw std::invalid_argument("Art scale must be positive, got " + std::to_string(scale));
    }
}

const std::vector<std::string>& ArtCatalog::Names()
{
    return TheRegistry().Names;
}

std::vector<std::string> ArtCatalog::NamesIn(ArtGroup group)
{
    std::vector<std::string> names;
    for (const CatalogEntry& entry : TheRegistry().Entries)
    {
        if (entry.Group == group)
        {
            names.push_back(entry.Name);
        }
    }
    return names;
}

bool ArtCatalog::IsKnown(std::string_view name)
{
    const auto& index = TheRegistry().Index;
    return index.find(name) != index.end();
}

void ArtCatalog::Render(ArtGroup group)
{
    const auto& entries = TheRegistry().Entries;
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        if (entries[i].Group == group)
        {
            RenderIndex(i);
        }
    }
}

void ArtCatalog::RenderAll()
{
    // Pictures are independent cairo surfaces, so workers can draw them side by side; each slot
    // of the catalogue is written by exactly one worker.
    const std::size_t count = _pictures.size();
    // hardware_concurrency may return 0 when the count is unknown; the clamp then leaves one
    // worker.
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::atomic<std::size_t> next{0};
    const auto work = [&]
    {
        // Each next++ hands out a different index; a worker stops once its number reaches count.
        for (std::size_t i = next++; i < count; i = next++)
        {
            RenderIndex(i);
        }
    };
    // A jthread joins when destroyed. Declared after next and work, the vector is destroyed before
    // them, so both outlive the workers that use them.
    std::vector<std::jthread> threads;
    // Counting from 1 leaves a share for the calling thread: with 8 workers, 7 threads start and
    // work() below is the eighth.
    for (unsigned i = 1; i < workers; ++i)
    {
        threads.emplace_back(work);
    }
    work();
}

bool ArtCatalog::RenderSome(std::chrono::microseconds budget)
{
    const auto deadline = std::chrono::steady_clock::now() + budget;
    while (_firstPending < _pictures.size())
    {
        // The clock is read only after a picture, so a zero budget still advances one slot, and a
        // slow picture can overrun the budget.
        RenderIndex(_firstPending++);
        if (std::chrono::steady_clock::now() >= deadline)
        {
            break;
        }
    }
    // Slots already filled by Get, Render or RenderAll are passed over, so true comes back at once
    // when nothing is left to draw.
    while (_firstPending < _pictures.size() && _pictures[_firstPending])
    {
        ++_firstPending;
    }
    return _firstPending == _pictures.size();
}

bool ArtCatalog::IsRendered(std::string_view name) const
{
    // An unknown name throws from IndexOf rather than giving false.
    return _pictures[IndexOf(name)].has_value();
}

// Draws the picture if its slot is empty, then returns a reference into the slot. The list is not
// resized and a filled slot is not replaced, so the reference holds as long as the catalogue does.
const ArtPicture& ArtCatalog::Get(std::string_view name)
{
    const std::size_t index = IndexOf(name);
    RenderIndex(index);
    return *_pictures[index];
}

std::size_t ArtCatalog::IndexOf(std::string_view name)
{
    const auto& index = TheRegistry().Index;
    const auto found = index.find(name);
    if (found == index.end())
    {
        throw std::out_of_range("Unknown art picture \"" + std::string(name) + "\"");
    }
    return found->second;
}

// Fills the slot at this catalogue's scale and leaves a filled one alone. RenderAll runs this on
// several threads at once, which works because each call there gets a different index.
void ArtCatalog::RenderIndex(std::size_t index)
{
    if (!_pictures[index])
    {
        _pictures[index] = TheRegistry().Entries[index].Paint(_scale);
    }
}

} // namespace Platform::Art
