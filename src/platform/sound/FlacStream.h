#pragma once

#include <FLAC/stream_decoder.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Platform
{

// Decodes a FLAC stream held in memory into interleaved signed 16-bit samples, a few thousand
// frames at a time, so that a long clip never lies decoded in memory as a whole. At the end of
// the stream it starts again from the first frame when looping, with no gap between the two.
// Not thread-safe: one reader at a time (the audio thread while the clip plays).
class FlacStream
{
public:
    // The bytes must outlive the stream and never change.
    FlacStream(const std::vector<std::uint8_t>& bytes, int channels, bool loop);
    ~FlacStream();
    FlacStream(const FlacStream&) = delete;
    FlacStream& operator=(const FlacStream&) = delete;

    // Fills up to `frames` frames; returns the number filled: fewer only at the end of a stream
    // that does not loop, or when the stream is broken (the rest is then never read).
    std::size_t Read(std::int16_t* out, std::size_t frames);
    // Back to the first frame.
    void Rewind();
    bool Failed() const { return _failed; }

private:
    struct Callbacks;
    // Decodes the next block into _block; false at the end of the stream or on an error.
    bool DecodeBlock();

    const std::vector<std::uint8_t>& _bytes;
    int _channels;
    bool _loop;
    FLAC__StreamDecoder* _decoder = nullptr;
    std::size_t _readPosition = 0;
    std::vector<std::int16_t> _block;
    std::size_t _blockPosition = 0; // in samples
    bool _failed = false;
};

} // namespace Platform
