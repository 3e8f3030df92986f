#include "platform/audio/AudioDevice.h"

#include "log/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace Platform
{

namespace
{

constexpr int RequestedRate = 44100;
constexpr int RequestedChannels = 2;
// About 23 ms at 44.1 kHz: short enough for a tap to sound with the touch.
constexpr int ChunkFrames = 1024;
constexpr const char* SilentDriver = "dummy";

} // namespace

AudioDevice::AudioDevice()
{
    if (TryOpen())
    {
        return;
    }
    Log::Error("No sound device could be opened ({}); the game continues without sound.", SDL_GetError());

    // The silent driver keeps the players working (their state, their timing) without a device.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, SilentDriver, SDL_HINT_OVERRIDE);
    const bool silentOpened = TryOpen();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!silentOpened)
    {
        Log::Error("The silent audio driver could not be opened either ({}).", SDL_GetError());
    }
}

AudioDevice::~AudioDevice()
{
    Close();
}

int AudioDevice::AllocateChannel()
{
    if (!_open)
    {
        return -1;
    }
    for (std::size_t channel = 0; channel < _channelsInUse.size(); ++channel)
    {
        if (!_channelsInUse[channel])
        {
            _channelsInUse[channel] = true;
            return static_cast<int>(channel);
        }
    }
    _channelsInUse.push_back(true);
    const int count = static_cast<int>(_channelsInUse.size());
    Mix_AllocateChannels(count);
    // Reserved, so that nothing playing "on any channel" could take a player's channel.
    Mix_ReserveChannels(count);
    return count - 1;
}

void AudioDevice::ReleaseChannel(int channel)
{
    if (_open && channel >= 0 && static_cast<std::size_t>(channel) < _channelsInUse.size())
    {
        Mix_HaltChannel(channel);
        _channelsInUse[static_cast<std::size_t>(channel)] = false;
    }
}

void AudioDevice::CountConverted(std::size_t added, std::size_t removed)
{
    _convertedBytes = _convertedBytes + added - std::min(removed, _convertedBytes + added);
}

bool AudioDevice::TryOpen()
{
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        return false;
    }
    _subsystemStarted = true;
    // No format changes are allowed: SDL converts to the hardware itself, so every clip can be
    // prepared once in this exact format.
    if (Mix_OpenAudioDevice(RequestedRate, AUDIO_S16SYS, RequestedChannels, ChunkFrames, nullptr, 0) != 0)
    {
        Close();
        return false;
    }
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    _open = true;
    _sampleRate = rate;
    _format = format;
    _channels = channels;
    const char* driver = SDL_GetCurrentAudioDriver();
    _driverName = driver != nullptr ? driver : "";
    return true;
}

void AudioDevice::Close()
{
    if (_open)
    {
        Mix_HaltChannel(-1);
        Mix_AllocateChannels(0);
        Mix_CloseAudio();
        _open = false;
        _channelsInUse.clear();
    }
    if (_subsystemStarted)
    {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _subsystemStarted = false;
    }
}

} // namespace Platform
