#pragma once

#include "common/SelfDestructiveEvent.h"
#include "platform/ui/Node.h"
#include "views/screens/LobbyItemController.h"

#include <memory>
#include <string>

namespace Platform::UI
{
class Button;
class Label;
} // namespace Platform::UI

namespace Views
{
struct ViewContext;
}

namespace Views::Screens
{

// One table of the lobby: a card with the table's medal, its name, its target score and a play
// pill; a tap anywhere on the card starts a game at that table.
class LobbyItem : public Platform::UI::Node
{
public:
    // The card's size, for the screen's layout.
    static constexpr float Width = 480.0f;
    static constexpr float Height = 640.0f;

    LobbyItem(std::string name, ViewContext& context, int gameID,
              std::unique_ptr<LobbyItemController> controller);

    // Shows the table's target and binds the tap, once.
    void Initialize();

    int GameID() const { return _gameID; }
    Platform::UI::Button& Button() const { return *_button; }
    const Platform::UI::Label& MaxScoreText() const { return *_maxScoreText; }

private:
    void BuildTemplate(ViewContext& context);

    Common::SelfDestructiveEvent<> _bindViews;
    int _gameID;
    Platform::UI::Button* _button = nullptr;
    Platform::UI::Label* _maxScoreText = nullptr;
    std::unique_ptr<LobbyItemController> _controller;
};

} // namespace Views::Screens
