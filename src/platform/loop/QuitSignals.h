#pragma once

#include <csignal>

namespace Platform
{

// The terminal closing (SIGHUP) and SIGQUIT end the game the way a close request does, so that
// the game in progress is stored; SDL already turns SIGINT and SIGTERM into one. While an object
// lives, those two signals only raise a flag that the frame loop reads at its next frame (a
// second at most, even when idle); the handlers found before are put back when it goes.
class QuitSignals
{
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // Whether one of the signals came since the last call.
    bool TakeRequest();

private:
    struct sigaction _previousHangUp
    {
    };
    struct sigaction _previousQuit
    {
    };
};

} // namespace Platform
