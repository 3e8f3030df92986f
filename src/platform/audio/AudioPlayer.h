#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/sound/AudioClip.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace Platform
{

class FlacStream;

// How a player plays its clip.
enum class PlaybackMode
{
    Loop, // the music: round and round until stopped
    Once, // an effect: once through
};

// One clip at a time on a mixing channel of its own. Playing starts the clip from its
// beginning and cuts off whatever the player was playing. Volumes are levels from 0 to 1.
// On a device that is not open every call is accepted and nothing sounds. Main thread only.
// A compressed clip (the music) in the device's format is decoded as it plays, through the
// mixer's music hook, mixed first and at the player's volume exactly as a channel would mix it;
// the device has one hook, so one player at a time streams.
class AudioPlayer
{
public:
    AudioPlayer(std::shared_ptr<AudioDevice> device, PlaybackMode mode);
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // The clip on the player.
    void SetClip(AudioClipPtr clip);
    const AudioClipPtr& Clip() const { return _clip; }

    // Playback.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // The clip sounding right now (null when silent): the last one played until it ends or is stopped.
    AudioClipPtr NowPlaying() const;
    PlaybackMode Mode() const { return _mode; }

    // Level.
    void SetVolume(double level);
    double Volume() const { return _volume; }

    // The mixing channel (-1 without a device), and the bytes of the converted copies the player
    // keeps of clips not in the device's format.
    int Channel() const { return _channel; }
    std::size_t ConvertedBytes() const;

    // Mixes the next stretch of the streamed clip into the mixer's buffer (the audio thread, with
    // the device locked; tests call it directly).
    void MixStream(std::uint8_t* stream, int length);

private:
    // A clip as the device plays it, kept for the player's life: its own samples when they are in
    // the device's format already, else a copy converted once.
    struct PreparedClip
    {
        AudioClipPtr Clip;
        // The converted copy; empty when the clip's own samples play.
        std::vector<std::uint8_t> Data;
        Mix_Chunk* Chunk = nullptr; // freed with the player
    };
    Mix_Chunk* Prepare(const AudioClipPtr& clip);
    bool CanStream(const AudioClip& clip) const;
    void StartStream();
    void StopStream();
    bool IsStreaming() const;

    std::shared_ptr<AudioDevice> _device;
    PlaybackMode _mode;
    int _channel;
    AudioClipPtr _clip;
    double _volume = 1.0;
    std::map<const AudioClip*, PreparedClip> _prepared;
    // The clip being streamed, its decoder and the decoded stretch; touched by the audio thread
    // only while the hook is set.
    AudioClipPtr _streamClip;
    std::unique_ptr<FlacStream> _stream;
    std::vector<std::int16_t> _streamBuffer;
    std::atomic<bool> _streamEnded = false;
    std::atomic<int> _mixVolume = 0;
};

} // namespace Platform
