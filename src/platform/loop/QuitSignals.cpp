#include "platform/loop/QuitSignals.h"

namespace Platform
{

namespace
{

// A signal handler may only touch a flag of this type.
volatile std::sig_atomic_t quitRequested = 0;

void RequestQuit(int)
{
    quitRequested = 1;
}

} // namespace

QuitSignals::QuitSignals()
{
    struct sigaction action
    {
    };
    action.sa_handler = &RequestQuit;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: the signal also cuts short the loop's wait for the next event.
    action.sa_flags = 0;
    ::sigaction(SIGHUP, &action, &_previousHangUp);
    ::sigaction(SIGQUIT, &action, &_previousQuit);
}

QuitSignals::~QuitSignals()
{
    ::sigaction(SIGHUP, &_previousHangUp, nullptr);
    ::sigaction(SIGQUIT, &_previousQuit, nullptr);
}

bool QuitSignals::TakeRequest()
{
    if (quitRequested == 0)
    {
        return false;
    }
    quitRequested = 0;
    return true;
}

} // namespace Platform
