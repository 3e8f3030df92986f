/*
 * Converts a whole clip between plain 16-bit samples and a FLAC stream held in memory. Compressing
 * feeds the samples block by block to libFLAC, whose output comes back through a write callback
 * into the new clip; decompressing reads a FlacStream once from start to end. Both return a new
 * clip with the same name, rate, channels and loop flag, and a clip already in the wanted form
 * comes back as a copy.
 */
#include "platform/sound/FlacClip.h"

#include "platform/sound/FlacStream.h"

#include <FLAC/stream_encoder.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Platform
{

namespace
{

// Bytes the encoder writes go to the end of the clip's compressed samples.
FLAC__StreamEncoderWriteStatus Append(const FLAC__StreamEncoder*, const FLAC__byte buffer[], size_t bytes,
                                      uint32_t, uint32_t, void* data)
{
    auto& out = *static_cast<std::vector<std::uint8_t>*>(data);
    out.insert(out.end(), buffer, buffer + bytes);
    return FLAC__STREAM_ENCODER_WRITE_STATUS_OK;
}

// Frees the encoder on every way out, the throws included.
struct EncoderDeleter
{
    void operator()(FLAC__StreamEncoder* encoder) const { FLAC__stream_encoder_delete(encoder); }
};

} // namespace

AudioClip CompressClip(const AudioClip& clip)
{
    if (clip.IsCompressed())
    {
        return clip;
    }
    if (clip.Channels < 1 || clip.Channels > 2 || clip.SampleRate <= 0 || clip.Samples.empty())
    {
        throw std::runtime_error("sound \"" + clip.Name + "\" cannot be compressed: empty or malformed");
    }
    const std::unique_ptr<FLAC__StreamEncoder, EncoderDeleter> encoder(FLAC__stream_encoder_new());
    AudioClip compressed;
    compressed.Name = clip.Name;
    compressed.SampleRate = clip.SampleRate;
    compressed.Channels = clip.Channels;
    compressed.Loop = clip.Loop;
    // Taken from the source clip: the new one has no samples to count, and decoding relies on this
    // number.
    compressed.CompressedFrames = clip.FrameCount();
    // The first failure skips all later steps, so a null encoder is never passed on. The settings
    // must come before the stream is initialised.
    bool ok = encoder != nullptr;
    ok = ok && FLAC__stream_encoder_set_channels(encoder.get(), static_cast<uint32_t>(clip.Channels));
    ok = ok && FLAC__stream_encoder_set_bits_per_sample(encoder.get(), 16);
    ok = ok && FLAC__stream_encoder_set_sample_rate(encoder.get(), static_cast<uint32_t>(clip.SampleRate));
    ok = ok && FLAC__stream_encoder_set_compression_level(encoder.get(), 5);
    ok = ok && FLAC__stream_encoder_set_total_samples_estimate(encoder.get(), compressed.CompressedFrames);
    ok =
        ok && FLAC__stream_encoder_init_stream(encoder.get(), &Append, nullptr, nullptr, nullptr,
                                               &compressed.Compressed) == FLAC__STREAM_ENCODER_INIT_STATUS_OK;
    // The encoder takes 32-bit samples: a few thousand frames at a time.
    constexpr std::size_t BlockFrames = 4096;
    const auto channels = static_cast<std::size_t>(clip.Channels);
    std::vector<FLAC__int32> block(BlockFrames * channels);
    for (std::size_t frame = 0; ok && frame < compressed.CompressedFrames; frame += BlockFrames)
    {
        // The last block may be short: 10000 frames go in as 4096, 4096 and 1808.
        const std::size_t count = std::min(BlockFrames, compressed.CompressedFrames - frame);
        // Offsets count samples, not frames: in stereo, frame 4096 starts at sample 8192. The copy
        // widens each sample to 32 bits.
        std::copy_n(clip.Samples.begin() + static_cast<std::ptrdiff_t>(frame * channels), count * channels,
                    block.begin());
        ok = FLAC__stream_encoder_process_interleaved(encoder.get(), block.data(),
                                                      static_cast<uint32_t>(count));
    }
    // Finishing flushes what the encoder still buffers through Append, so the compressed bytes are
    // complete only after this.
    ok = ok && FLAC__stream_encoder_finish(encoder.get());
    if (!ok)
    {
        throw std::runtime_error("sound \"" + clip.Name + "\" could not be compressed");
    }
    compressed.Compressed.shrink_to_fit();
    return compressed;
}

AudioClip DecompressClip(const AudioClip& clip)
{
    if (!clip.IsCompressed())
    {
        return clip;
    }
    AudioClip decoded;
    decoded.Name = clip.Name;
    decoded.SampleRate = clip.SampleRate;
    decoded.Channels = clip.Channels;
    decoded.Loop = clip.Loop;
    // A negative channel count becomes 0 instead of a huge size; the stream then reports failure
    // and the clip is refused below.
    decoded.Samples.resize(clip.CompressedFrames * static_cast<std::size_t>(std::max(clip.Channels, 0)));
    // Looping must be off: a stream that is too short would otherwise start over and fill the
    // count, hiding the missing frames.
    FlacStream stream(clip.Compressed, clip.Channels, false);
    if (stream.Read(decoded.Samples.data(), clip.CompressedFrames) != clip.CompressedFrames ||
        stream.Failed())
    {
        throw std::runtime_error("sound \"" + clip.Name + "\" could not be decoded");
    }
    return decoded;
}

} // namespace Platform
