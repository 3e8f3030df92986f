/*
 * Plays one clip at a time for each player by one of two routes. Play streams a compressed clip
 * that already matches the device, with MixStream decoding it on the audio thread through the
 * mixer's music hook; any other clip goes through Prepare, which caches a ready chunk for the
 * player's own channel. StopStream and the file-wide streamingPlayer keep the single hook tied to
 * at most one player. The hook must be cleared before a stream or its player is destroyed, since
 * the audio thread works on that memory.
 */
#include "platform/audio/AudioPlayer.h"

#include "log/Log.h"
#include "platform/sound/FlacClip.h"
#include "platform/sound/FlacStream.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Platform
{

namespace
{

// The player whose stream the mixer's music hook plays, if any.
AudioPlayer* streamingPlayer = nullptr;

void MixHooked(void* player, Uint8* stream, int length)
{
    static_cast<AudioPlayer*>(player)->MixStream(stream, length);
}

} // namespace

AudioPlayer::AudioPlayer(std::shared_ptr<AudioDevice> device, PlaybackMode mode)
    : _device(std::move(device)), _mode(mode), _channel(_device ? _device->AllocateChannel() : -1)
{
    // A reused channel may still carry the volume of its previous player, so the level is applied
    // at once.
    SetVolume(_volume);
}

AudioPlayer::~AudioPlayer()
{
    // The hook holds a bare pointer to this player, so it must go before any member does.
    StopStream();
    if (_channel >= 0)
    {
        // Halted before the chunks it may be playing are freed.
        _device->ReleaseChannel(_channel);
    }
    for (auto& [key, prepared] : _prepared)
    {
        if (prepared.Chunk != nullptr)
        {
            // Frees only the chunk's own record: Mix_QuickLoad_RAW chunks borrow their samples
            // from Data or the clip.
            Mix_FreeChunk(prepared.Chunk);
        }
    }
    if (_device)
    {
        _device->CountConverted(0, ConvertedBytes());
    }
}

void AudioPlayer::SetClip(AudioClipPtr clip)
{
    _clip = std::move(clip);
}

void AudioPlayer::Play()
{
    // A channel of 0 or more also proves that _device is set, which CanStream, StartStream and
    // Prepare rely on.
    if (_channel < 0 || !_clip)
    {
        return;
    }
    if (_clip->IsCompressed() && CanStream(*_clip))
    {
        StartStream();
        return;
    }
    StopStream();
    Mix_Chunk* chunk = Prepare(_clip);
    if (chunk == nullptr)
    {
        return;
    }
    // Playing on a busy channel replaces what it played, from the start of the new clip.
    const int loops = _mode == PlaybackMode::Loop ? -1 : 0;
    if (Mix_PlayChannel(_channel, chunk, loops) < 0)
    {
        Log::Error("Sound \"{}\" could not be played: {}", _clip->Name, Mix_GetError());
    }
}

void AudioPlayer::Stop()
{
    StopStream();
    if (_channel >= 0)
    {
        Mix_HaltChannel(_channel);
    }
}

bool AudioPlayer::IsPlaying() const
{
    return IsStreaming() || (_channel >= 0 && Mix_Playing(_channel) != 0);
}

AudioClipPtr AudioPlayer::NowPlaying() const
{
    if (IsStreaming())
    {
        return _streamClip;
    }
    if (!IsPlaying())
    {
        return nullptr;
    }
    const Mix_Chunk* chunk = Mix_GetChunk(_channel);
    for (const auto& [key, prepared] : _prepared)
    {
        if (prepared.Chunk == chunk)
        {
            return prepared.Clip;
        }
    }
    return nullptr;
}

void AudioPlayer::SetVolume(double level)
{
    // NaN would pass through clamp, so every non-finite level becomes silence; 0.5 becomes 64 of
    // the mixer's 128.
    _volume = std::isfinite(level) ? std::clamp(level, 0.0, 1.0) : 0.0;
    _mixVolume = static_cast<int>(std::lround(_volume * MIX_MAX_VOLUME));
    if (_channel >= 0)
    {
        Mix_Volume(_channel, static_cast<int>(std::lround(_volume * MIX_MAX_VOLUME)));
    }
}

std::size_t AudioPlayer::ConvertedBytes() const
{
    std::size_t bytes = 0;
    for (const auto& [key, prepared] : _prepared)
    {
        bytes += prepared.Data.capacity();
    }
    return bytes;
}

bool AudioPlayer::CanStream(const AudioClip& clip) const
{
    // Streamed samples are mixed in raw, so format, channels and rate must all match; otherwise
    // Play has Prepare decode and convert the whole clip.
    return _device->Format() == AUDIO_S16SYS && _device->Channels() == clip.Channels &&
           _device->SampleRate() == clip.SampleRate;
}

bool AudioPlayer::IsStreaming() const
{
    // The audio thread sets _streamEnded when the clip runs out, yet the hook and decoder stay
    // until the next StopStream.
    return _stream != nullptr && streamingPlayer == this && !_streamEnded;
}

void AudioPlayer::StartStream()
{
    StopStream();
    // The player plays one clip at a time: whatever its channel played stops.
    Mix_HaltChannel(_channel);
    _streamClip = _clip;
    _stream = std::make_unique<FlacStream>(_streamClip->Compressed, _streamClip->Channels,
                                           _mode == PlaybackMode::Loop);
    // Room for 8192 frames up front, so that MixStream's resize does not allocate on the audio
    // thread for buffers up to that size.
    _streamBuffer.reserve(8192 * static_cast<std::size_t>(_streamClip->Channels));
    _streamEnded = false;
    if (streamingPlayer != nullptr)
    {
        streamingPlayer->StopStream();
    }
    streamingPlayer = this;
    // Last, because the audio thread may call MixStream as soon as the hook is set.
    Mix_HookMusic(&MixHooked, this);
}

void AudioPlayer::StopStream()
{
    if (streamingPlayer == this)
    {
        // Once the hook is cleared (under the device's lock) the audio thread no longer reads the stream.
        Mix_HookMusic(nullptr, nullptr);
        streamingPlayer = nullptr;
    }
    _stream.reset();
    _streamClip.reset();
}

void AudioPlayer::MixStream(std::uint8_t* stream, int length)
{
    if (_stream == nullptr || _streamEnded || length <= 0)
    {
        return;
    }
    const auto channels = static_cast<std::size_t>(_streamClip->Channels);
    // For stereo, 4096 bytes are 1024 frames of two 2-byte samples, so the buffer holds 2048
    // samples.
    const std::size_t frames = static_cast<std::size_t>(length) / (channels * sizeof(std::int16_t));
    _streamBuffer.resize(frames * channels);
    const std::size_t decoded = _stream->Read(_streamBuffer.data(), frames);
    if (decoded < frames)
    {
        _streamEnded = true;
    }
    // Added to the (silent) buffer the way the mixer adds a channel, at the player's volume.
    SDL_MixAudioFormat(stream, reinterpret_cast<const Uint8*>(_streamBuffer.data()), AUDIO_S16SYS,
                       static_cast<Uint32>(decoded * channels * sizeof(std::int16_t)), _mixVolume);
}

Mix_Chunk* AudioPlayer::Prepare(const AudioClipPtr& clip)
{
    // Keyed by address, which cannot be reused while the entry holds the clip. Failed clips are
    // cached with a null chunk, so they are logged once and not tried again.
    if (const auto found = _prepared.find(clip.get()); found != _prepared.end())
    {
        return found->second.Chunk;
    }
    PreparedClip prepared;
    prepared.Clip = clip;
    AudioClip decoded;
    if (clip->IsCompressed())
    {
        try
        {
            decoded = DecompressClip(*clip);
        }
        catch (const std::exception& error)
        {
            Log::Error("Sound \"{}\" cannot be decoded: {}", clip->Name, error.what());
            _prepared.emplace(clip.get(), std::move(prepared));
            return nullptr;
        }
    }
    const std::vector<std::int16_t>& samples = clip->IsCompressed() ? decoded.Samples : clip->Samples;
    const std::size_t bytes =
        clip->FrameCount() * static_cast<std::size_t>(clip->Channels) * sizeof(std::int16_t);
    if (bytes == 0 || clip->SampleRate <= 0 || clip->Channels < 1 || clip->Channels > 2)
    {
        Log::Error("Sound \"{}\" is empty or malformed and is not played.", clip->Name);
        _prepared.emplace(clip.get(), std::move(prepared));
        return nullptr;
    }

    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, static_cast<Uint8>(clip->Channels), clip->SampleRate,
                          _device->Format(), static_cast<Uint8>(_device->Channels()),
                          _device->SampleRate()) < 0)
    {
        Log::Error("Sound \"{}\" cannot be converted for the device: {}", clip->Name, SDL_GetError());
        _prepared.emplace(clip.get(), std::move(prepared));
        return nullptr;
    }
    if (conversion.needed == 0 && !clip->IsCompressed())
    {
        // Already in the device's format (the music): the chunk plays the clip's own samples,
        // which never change and live as long as the cache entry holds the clip.
        prepared.Chunk =
            Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(clip->Samples.data())),
                              static_cast<Uint32>(bytes));
    }
    else
    {
        // SDL converts in place and needs len_mult times the input as room: 2000 bytes with a
        // multiplier of 4 take 8000. Decoded samples are local to this call, so they too need this
        // lasting copy.
        prepared.Data.resize(bytes * static_cast<std::size_t>(std::max(conversion.len_mult, 1)));
        std::memcpy(prepared.Data.data(), samples.data(), bytes);
        conversion.buf = prepared.Data.data();
        conversion.len = static_cast<int>(bytes);
        // Preset for a clip needing no conversion, where SDL_ConvertAudio does not run to fill it
        // in.
        conversion.len_cvt = conversion.len;
        if (conversion.needed != 0 && SDL_ConvertAudio(&conversion) != 0)
        {
            Log::Error("Sound \"{}\" cannot be converted for the device: {}", clip->Name, SDL_GetError());
            _prepared.emplace(clip.get(), std::move(prepared));
            return nullptr;
        }
        // Trimmed before the chunk is made, since shrinking may move the buffer the chunk would
        // point to.
        prepared.Data.resize(static_cast<std::size_t>(conversion.len_cvt));
        prepared.Data.shrink_to_fit();
        // The chunk points into Data, which the cache entry keeps and never changes again.
        prepared.Chunk = Mix_QuickLoad_RAW(prepared.Data.data(), static_cast<Uint32>(prepared.Data.size()));
        _device->CountConverted(prepared.Data.capacity(), 0);
    }
    Mix_Chunk* chunk = prepared.Chunk;
    // Moving the entry hands over Data's buffer without relocating it, so the chunk's pointer
    // stays valid.
    _prepared.emplace(clip.get(), std::move(prepared));
    return chunk;
}

} // namespace Platform
