/*
 * Provides test doubles for screens, popups and panels that fade like real views but append an
 * entry to a log at each stage of their life. One template adds the recording to whichever base
 * class it is given, and RegisterRecording puts a factory for it under a template path, so a
 * manager under test makes these views itself. A test then checks order by comparing positions in
 * the log.
 */
#pragma once

// Views that write what happens to them into a shared log ("LobbyScreen init", "LobbyScreen
// shown", ...), with the common fades of the framework, for the managers' tests.

#include "platform/ui/Button.h"
#include "platform/ui/TemplateRegistry.h"
#include "views/framework/BasePanel.h"
#include "views/framework/BasePopup.h"
#include "views/framework/BaseScreen.h"

#include <memory>
#include <string>
#include <vector>

namespace ViewTest
{

using Log = std::vector<std::string>;

// A log entry's position, or -1.
inline int IndexOf(const Log& log, const std::string& entry)
{
    // Gives the first match, so for an entry written several times the order checks see its
    // earliest position.
    for (std::size_t index = 0; index < log.size(); ++index)
    {
        if (log[index] == entry)
        {
            return static_cast<int>(index);
        }
    }
    return -1;
}

// The base is a template parameter, so its members have to be reached through this->.
template <typename TBase> class RecordingView : public TBase
{
public:
    // The tests choose their clock steps to fall just before or after this time, so a new value
    // means new steps there.
    static constexpr double Duration = 0.4;

    RecordingView(Views::ViewContext& context, std::string name, Log& log) : TBase(context, name), _log(log)
    {
        Button = this->template Add<Platform::UI::Button>("_closeButton");
        Button->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 100.0f});
    }

    Platform::UI::Button* Button;

protected:
    Views::ViewTask show(Views::IView::Callback before, Views::IView::Callback after) override
    {
        // Written before the fade starts, while "shown" follows from Next once it has ended, so
        // the two entries enclose the fade.
        Write("show");
        return this->FadeIn(Duration, std::move(before), std::move(after), Views::BaseView::TouchesFrom::End)
            .Next(
                [this]
                {
                    Write("shown");
                    return Views::ViewTask::Finished();
                });
    }
    Views::ViewTask hide(Views::IView::Callback before, Views::IView::Callback after) override
    {
        Write("hide");
        // The "hidden" entry waits for the end of the fade, which lets a test tell whether a view
        // was torn down too early.
        return this->FadeOut(Duration, std::move(before), std::move(after))
            .Next(
                [this]
                {
                    Write("hidden");
                    return Views::ViewTask::Finished();
                });
    }
    void OnInitialize(const Views::IViewDataContainer*) override { Write("init"); }
    void OnDeInitialize() override { Write("deinit"); }

private:
    void Write(const std::string& what) { _log.push_back(this->Name() + " " + what); }

    // A reference, so the log has to outlive the views that write to it.
    Log& _log;
};

using RecordingScreen = RecordingView<Views::BaseScreen>;
using RecordingPopup = RecordingView<Views::BasePopup>;
using RecordingPanel = RecordingView<Views::BasePanel>;

// Registers a recording view of that class at the path ("Screens/LobbyScreen" makes a
// "LobbyScreen").
template <typename TView>
void RegisterRecording(Platform::UI::TemplateRegistry& templates, Views::ViewContext& context,
                       const std::string& path, Log& log)
{
    // Keeps what follows the first slash. In a path without one, find gives npos, and adding 1
    // wraps to 0, so the whole path becomes the name.
    const std::string name = path.substr(path.find('/') + 1);
    // The factory runs later, when a manager asks for the view: the local name is copied, while
    // the context and the log are held by reference and must still exist then.
    templates.Register(path, [&context, &log, name] { return std::make_unique<TView>(context, name, log); });
}

} // namespace ViewTest
