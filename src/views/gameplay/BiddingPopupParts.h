#pragma once

#include "platform/graphics/Vec2.h"

#include <memory>
#include <string>

namespace Platform::UI
{
class Button;
class Node;
class Picture;
} // namespace Platform::UI

namespace Views
{
class BasePopup;
struct ViewContext;
} // namespace Views

namespace Views::Gameplay
{

class CardItem;

// The pieces both bidding popups are built from: a compact panel above the user's hand (clear of
// the trick area and of the deck), the turned-up card on its left, a line saying what is asked,
// the suit buttons and the pass button on the right. Positions are from the panel's top-left.
class BiddingPopupParts
{
public:
    static constexpr float PanelHeight = 232.0f;
    // Where the suit buttons start, right of the card.
    static constexpr float ButtonsLeft = 168.0f;
    static constexpr float SuitButtonSize = 120.0f;
    static constexpr float ButtonsCentreY = 154.0f;

    // The panel, centred across the canvas, its bottom just above the cards of the hand.
    static Platform::UI::Node& AddPanel(Views::BasePopup& popup, const Views::ViewContext& context,
                                        float width);
    // The turned-up card, face down until the popup shows it.
    static std::shared_ptr<CardItem> AddOpenCard(Platform::UI::Node& panel,
                                                 const Views::ViewContext& context);
    // What the user is asked, above the buttons.
    static void AddMessage(Platform::UI::Node& panel, Views::ViewContext& context, const char* key);
    // The secondary pass button at the panel's right end.
    static Platform::UI::Button* AddPassButton(Platform::UI::Node& panel, Views::ViewContext& context);
    // A round button carrying a suit picture (its sign in the suit's colour on a white chip);
    // the picture is returned through suitImage.
    static Platform::UI::Button* AddSuitButton(Platform::UI::Node& panel, const Views::ViewContext& context,
                                               const std::string& name, const std::string& imageName,
                                               Platform::Vec2 centre, Platform::UI::Picture*& suitImage);
    // The first turn's take button: a primary button with the suit picture and the take word.
    static Platform::UI::Button* AddTakeButton(Platform::UI::Node& panel, Views::ViewContext& context,
                                               const std::string& name, const std::string& imageName,
                                               float width, Platform::UI::Picture*& suitImage);

    // The suit picture of an engine bid value (Clubs 1, Diamonds 2, Hearts 4, Spades 8).
    static std::string SuitChipOfBid(int bidType);
};

} // namespace Views::Gameplay
