#pragma once

#include "common/SelfDestructiveEvent.h"
#include "views/framework/BaseScreen.h"
#include "views/screens/NicknameScreenController.h"

#include <memory>
#include <vector>

namespace Platform
{
class Sprite;
namespace UI
{
class Button;
class Picture;
class ScrollStrip;
class TextInput;
} // namespace UI
} // namespace Platform

namespace Views::Screens
{

class Avatar;

// Where the user types a nickname and picks an avatar: the nickname field with its clear button,
// the chosen avatar large, a strip of the 14 avatars with left and right buttons, and confirm and
// cancel. Confirming an empty nickname turns the placeholder red, shakes the field and vibrates.
class NicknameScreen : public BaseScreen
{
public:
    static constexpr const char* ViewName = "NicknameScreen";

    // The nickname field: as typed, or refused (an empty confirm turned its placeholder red until
    // the next change of its text).
    enum class FieldState
    {
        Normal,
        Refused,
    };

    NicknameScreen(ViewContext& context, std::unique_ptr<NicknameScreenController> controller);

    // What the screen shows, for tests.
    int AvatarIndex() const { return _controller->avatarIndex; }
    bool IsFirstTime() const { return _isFirstTime; }
    FieldState NicknameFieldState() const { return _fieldState; }
    const std::vector<Avatar*>& Avatars() const { return _avatars; }
    Platform::UI::TextInput& NicknameInput() const { return *_nicknameInput; }

protected:
    ViewTask show(Callback beforeShow, Callback afterShow) override;
    ViewTask hide(Callback beforeHide, Callback afterHide) override;
    void OnInitialize(const IViewDataContainer* dataContainer) override;
    void OnDeInitialize() override;

private:
    void BuildTemplate();
    void Bind();
    void FollowLanguage();
    void CheckBackKey();

    // The avatar rules.
    void RefreshAvatars(double scrollDuration);
    void ChooseAvatar(int index);
    void MoveAvatar(int step);

    // The nickname rules.
    void ApplyLengthRule(const std::string& text);
    void Confirm();
    void RefuseEmptyNickname();

    std::unique_ptr<NicknameScreenController> _controller;
    Common::SelfDestructiveEvent<> _bindViews;

    Platform::UI::Button* _confirmButton = nullptr;
    Platform::UI::Button* _cancelButton = nullptr;
    Platform::UI::Button* _resetButton = nullptr;
    Platform::UI::Button* _leftButton = nullptr;
    Platform::UI::Button* _rightButton = nullptr;
    Platform::UI::Picture* _nicknameFrame = nullptr;
    Platform::UI::TextInput* _nicknameInput = nullptr;
    Avatar* _avatarImage = nullptr;
    Platform::UI::ScrollStrip* _avatarStrip = nullptr;
    Platform::UI::Node* _avatarParent = nullptr;
    std::vector<std::shared_ptr<const Platform::Sprite>> _avatarSprites;
    std::vector<Avatar*> _avatars;

    double _showHideDuration = 0.4;
    bool _isFirstTime = true;
    FieldState _fieldState = FieldState::Normal;
    // Where the field rests, so that a second shake starts from there.
    Platform::Vec2 _frameRestPosition;
};

} // namespace Views::Screens
