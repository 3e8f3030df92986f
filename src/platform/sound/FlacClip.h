#pragma once

#include "platform/sound/AudioClip.h"

namespace Platform
{

// The same clip with its samples losslessly compressed (FLAC), to be decoded as it plays: a
// 16-bit clip of one or two channels. Throws std::runtime_error when the encoder fails.
AudioClip CompressClip(const AudioClip& clip);

// The same clip with its samples decoded in full (a clip that is not compressed comes back as it
// is). Throws std::runtime_error when the compressed samples are broken or fewer than they should be.
AudioClip DecompressClip(const AudioClip& clip);

} // namespace Platform
