#pragma once

// What the gameplay screen's tests share: the scene's bed (managers, a network service whose
// streams the test fills, a sound manager whose requests are written down) with recording
// stand-ins for the popups, the user info panel and the table at their template paths.

#include "views/framework/SceneTestBed.h"

#include "network/data/GameEndBody.h"
#include "network/data/GetCardsBody.h"
#include "network/data/JoinRoomBody.h"
#include "views/framework/BaseView.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace GameplayTest
{

using Network::Data::WebsocketEvents;
using ViewTest::FakeNetworkService;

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
    // Makes the hide fail at its end, as a broken animation would.
    void BreakItsHide() { _hideBreaks = true; }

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
            .Do(
                [this]
                {
                    if (_hideBreaks)
                    {
                        throw std::runtime_error("the table's hide broke");
                    }
                })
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
    bool _hideBreaks = false;
};

// The scene's bed around a gameplay screen, with recording popups, panel and tables at their
// template paths.
class GameplayTestBed : public ViewTest::SceneTestBed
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
    }

    std::size_t ButtonClicks() const { return CountOf("button2"); }

    int tablesMade = 0;
};

} // namespace GameplayTest
