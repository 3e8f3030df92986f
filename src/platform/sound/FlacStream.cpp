/*
 * Pulls samples out of an in-memory FLAC stream on demand. Read serves what is left of the current
 * block and calls DecodeBlock when it is used up; that drives libFLAC, which calls back to fetch
 * bytes at _readPosition and to deliver a decoded block into _block. An error anywhere sets
 * _failed, which nothing clears, not even Rewind, so later reads return 0.
 */
#include "platform/sound/FlacStream.h"

#include <FLAC/stream_decoder.h>

#include <algorithm>
#include <cstring>

namespace Platform
{

// Static functions that libFLAC can call; as a nested type they reach the private state of the
// stream passed as data.
struct FlacStream::Callbacks
{
    static FLAC__StreamDecoderReadStatus Read(const FLAC__StreamDecoder*, FLAC__byte buffer[], size_t* bytes,
                                              void* data)
    {
        auto& self = *static_cast<FlacStream*>(data);
        const std::size_t left = self._bytes.size() - self._readPosition;
        const std::size_t count = std::min(*bytes, left);
        if (count == 0)
        {
            *bytes = 0;
            return FLAC__STREAM_DECODER_READ_STATUS_END_OF_STREAM;
        }
        std::memcpy(buffer, self._bytes.data() + self._readPosition, count);
        self._readPosition += count;
        *bytes = count;
        return FLAC__STREAM_DECODER_READ_STATUS_CONTINUE;
    }

    static FLAC__StreamDecoderWriteStatus Write(const FLAC__StreamDecoder*, const FLAC__Frame* frame,
                                                const FLAC__int32* const buffer[], void* data)
    {
        auto& self = *static_cast<FlacStream*>(data);
        const auto channels = static_cast<std::size_t>(self._channels);
        // The copy below relies on this layout. Aborting makes the decoding step fail, which marks
        // the stream as failed.
        if (frame->header.channels != channels || frame->header.bits_per_sample != 16)
        {
            return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
        }
        const std::size_t frames = frame->header.blocksize;
        self._block.resize(frames * channels);
        for (std::size_t i = 0; i < frames; ++i)
        {
            for (std::size_t c = 0; c < channels; ++c)
            {
                // The decoder gives one array per channel; they are interleaved here. In stereo,
                // frame 3 of channel 1 lands at index 7.
                self._block[i * channels + c] = static_cast<std::int16_t>(buffer[c][i]);
            }
        }
        self._blockPosition = 0;
        return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
    }

    static void Error(const FLAC__StreamDecoder*, FLAC__StreamDecoderErrorStatus, void* data)
    {
        static_cast<FlacStream*>(data)->_failed = true;
    }
};

FlacStream::FlacStream(const std::vector<std::uint8_t>& bytes, int channels, bool loop)
    : _bytes(bytes), _channels(channels), _loop(loop), _decoder(FLAC__stream_decoder_new())
{
    if (_decoder == nullptr || channels < 1 ||
        FLAC__stream_decoder_init_stream(_decoder, &Callbacks::Read, nullptr, nullptr, nullptr, nullptr,
                                         &Callbacks::Write, nullptr, &Callbacks::Error,
                                         this) != FLAC__STREAM_DECODER_INIT_STATUS_OK)
    {
        // Construction does not throw; the owner learns of it through Failed, and Read returns 0
        // frames.
        _failed = true;
    }
}

FlacStream::~FlacStream()
{
    if (_decoder != nullptr)
    {
        FLAC__stream_decoder_delete(_decoder);
    }
}

void FlacStream::Rewind()
{
    if (_decoder == nullptr)
    {
        return;
    }
    _readPosition = 0;
    // Samples left from the old position must go, or they would be heard before the first frame.
    _block.clear();
    _blockPosition = 0;
    // Without a seek callback the decoder leaves repositioning to us: it reads from the start again.
    if (!FLAC__stream_decoder_reset(_decoder))
    {
        _failed = true;
    }
}

bool FlacStream::DecodeBlock()
{
    _block.clear();
    _blockPosition = 0;
    // One step may consume only metadata and deliver no samples, hence the loop.
    while (!_failed && _block.empty())
    {
        // At the end of the stream a step succeeds without doing anything, so without this test
        // the loop would never finish.
        if (FLAC__stream_decoder_get_state(_decoder) == FLAC__STREAM_DECODER_END_OF_STREAM)
        {
            return false;
        }
        if (!FLAC__stream_decoder_process_single(_decoder))
        {
            _failed = true;
        }
    }
    return !_failed && !_block.empty();
}

std::size_t FlacStream::Read(std::int16_t* out, std::size_t frames)
{
    const auto channels = static_cast<std::size_t>(_channels);
    std::size_t filled = 0;
    bool rewound = false;
    while (filled < frames && !_failed)
    {
        if (_blockPosition >= _block.size() && !DecodeBlock())
        {
            // A stream that ends at once after a rewind holds no frame at all: stop there.
            if (!_loop || _failed || rewound)
            {
                break;
            }
            Rewind();
            rewound = true;
            continue;
        }
        // Samples arrived, so another rewind is allowed: a looping stream of 1000 frames can be
        // repeated several times to fill one request for 4096.
        rewound = false;
        // Limited by the request and by the block: with 8192 stereo samples and the position at
        // 8000, 96 frames are copied before the next block is decoded.
        const std::size_t count = std::min(frames - filled, (_block.size() - _blockPosition) / channels);
        std::copy_n(_block.begin() + static_cast<std::ptrdiff_t>(_blockPosition), count * channels,
                    out + filled * channels);
        _blockPosition += count * channels;
        filled += count;
    }
    return filled;
}

} // namespace Platform
