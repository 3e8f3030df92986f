#pragma once

// What the gameplay screen's tests share: a network service whose streams the test fills, the
// scene's managers over the headless view scene, a sound manager whose requests are written
// down, and recording stand-ins for the popups, the user info panel and the table.

#include "views/framework/RecordingViews.h"
#include "views/framework/ViewTestScene.h"

#include "common/ReactiveProperty.h"
#include "network/INetworkService.h"
#include "network/data/GameEndBody.h"
#include "network/data/GetCardsBody.h"
#include "network/data/JoinRoomBody.h"
#include "platform/system/MemoryPreferences.h"
#include "services/SoundManager.h"
#include "services/SoundTestClips.h"
#include "views/framework/BaseView.h"
#include "views/framework/EventSystemManager.h"
#include "views/framework/PanelManager.h"
#include "views/framework/PopupsManager.h"
#include "views/framework/PopupsView.h"
#include "views/framework/PopupsViewController.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace GameplayTest
{

using Network::Data::WebsocketEvents;

// The server's side as a test plays it: Publish sets a stream as the server would, Sent keeps
// what the interface sent.
class FakeNetworkService final : public Network::INetworkService
{
public:
    FakeNetworkService()
    {
        for (auto& stream : _streams)
        {
            stream = std::make_unique<Common::ReactiveProperty<Body>>();
        }
    }

    const Stream& GetStream(WebsocketEvents eventType) const override
    {
        return *_streams.at(static_cast<std::size_t>(eventType));
    }
    void Send(const SendBody& body) override { Sent.push_back(body); }
    void OnMessage(WebsocketEvents eventType, const Body& body) override
    {
        _streams.at(static_cast<std::size_t>(eventType))->SetValue(body);
    }

    template <typename TBody> void Publish(WebsocketEvents eventType)
    {
        OnMessage(eventType, std::make_shared<TBody>());
    }

    std::vector<SendBody> Sent;

private:
    std::array<std::unique_ptr<Common::ReactiveProperty<Body>>, Network::Data::WebsocketEventsCount> _streams;
};

// A table as the gameplay screen sees one: its show is over at once, its hide takes a second
// during which it stays on screen.
class RecordingTableView : public Views::BaseView
{
public:
    static constexpr double HideSeconds = 1.0;

    RecordingTableView(Views::ViewContext& context, ViewTest::Log& log, int number)
        : BaseView(context, "TableView"), _log(log), _number(number)
    {
        Stretch();
        SetBlocksTouches(false);
    }

    int Number() const { return _number; }

protected:
    Views::ViewTask show(Callback before, Callback after) override
    {
        return Sequence().Do(Safe(std::move(before))).Do(Safe(std::move(after))).Start();
    }
    Views::ViewTask hide(Callback before, Callback after) override
    {
        Write("hide");
        return Sequence()
            .Do(Safe(std::move(before)))
            .Wait(HideSeconds)
            .Do(Safe(std::move(after)))
            .Do([this] { Write("hidden"); })
            .Start();
    }
    void OnInitialize(const Views::IViewDataContainer*) override { Write("init"); }
    void OnDeInitialize() override { Write("deinit"); }

private:
    static Callback Safe(Callback callback)
    {
        return [callback = std::move(callback)]
        {
            if (callback)
            {
                callback();
            }
        };
    }
    void Write(const std::string& what)
    {
        _log.push_back("TableView " + std::to_string(_number) + " " + what);
    }

    ViewTest::Log& _log;
    int _number;
};

// The scene's services and managers around a gameplay screen, with recording popups, panel and
// tables at their template paths.
class GameplayTestBed
{
public:
    GameplayTestBed()
    {
        ViewTest::RegisterRecording<ViewTest::RecordingPopup>(scene.templates, scene.context,
                                                              "Popups/LeaveGamePopup", log);
        ViewTest::RegisterRecording<ViewTest::RecordingPopup>(scene.templates, scene.context,
                                                              "Popups/RulesPopup", log);
        ViewTest::RegisterRecording<ViewTest::RecordingPanel>(scene.templates, scene.context,
                                                              "Panels/UserInfoPanel", log);
        scene.templates.Register(
            "Views/TableView",
            [this] { return std::make_unique<RecordingTableView>(scene.context, log, ++tablesMade); });

        Platform::UI::Node& root = scene.stage.Root();
        screensLayer = root.Add<Platform::UI::Node>();
        screensLayer->Stretch();
        panelsLayer = root.Add<Platform::UI::Node>();
        panelsLayer->Stretch();
        popupsLayer = root.Add<Platform::UI::Node>();
        popupsLayer->Stretch();
        popups = std::make_unique<Views::PopupsManager>(scene.templates, *popupsLayer, eventSystem);
        panels = std::make_unique<Views::PanelManager>(scene.templates, *panelsLayer);
        popupsView = popupsLayer->Add<Views::PopupsView>(
            scene.context, std::make_unique<Views::PopupsViewController>(*popups));

        soundSubscriptions.push_back(sound.PlaySfxSound.Subscribe([this](const Platform::AudioClipPtr& clip)
                                                                  { sounds.push_back(clip->Name); }));
        soundSubscriptions.push_back(sound.PlayBgMusic.Subscribe([this](const Platform::AudioClipPtr&)
                                                                 { sounds.push_back("music on"); }));
        soundSubscriptions.push_back(
            sound.StopMusicTemporary.Subscribe([this] { sounds.push_back("music off"); }));
    }

    // The views go while the managers and services they use still exist.
    ~GameplayTestBed()
    {
        for (Platform::UI::Node* layer : {popupsLayer, panelsLayer, screensLayer})
        {
            layer->Destroy();
        }
        scene.stage.FreeDestroyedNodes();
    }
    GameplayTestBed(const GameplayTestBed&) = delete;
    GameplayTestBed& operator=(const GameplayTestBed&) = delete;

    // The popup of that name in the popup layer, or null.
    Views::BasePopup* PopupNamed(const std::string& name) const
    {
        return dynamic_cast<Views::BasePopup*>(popupsView->Container().FindDescendant(name));
    }
    std::size_t ButtonClicks() const
    {
        std::size_t count = 0;
        for (const auto& name : sounds)
        {
            count += name == "button2" ? 1 : 0;
        }
        return count;
    }

    // Declared before the scene: the views write into them until the scene is gone.
    ViewTest::Log log;
    std::vector<std::string> sounds;
    int tablesMade = 0;
    FakeNetworkService network;
    Platform::MemoryPreferences preferences;
    Services::SoundManager sound{SoundTestClips::NamedSet(0.01), preferences, 1};

    ViewTest::ViewTestScene scene;
    Views::EventSystemManager eventSystem{scene.stage};
    Platform::UI::Node* screensLayer = nullptr;
    Platform::UI::Node* panelsLayer = nullptr;
    Platform::UI::Node* popupsLayer = nullptr;
    std::unique_ptr<Views::PopupsManager> popups;
    std::unique_ptr<Views::PanelManager> panels;
    Views::PopupsView* popupsView = nullptr;
    std::vector<Common::Subscription> soundSubscriptions;
};

} // namespace GameplayTest
