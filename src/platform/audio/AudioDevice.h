#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Platform
{

// The opened sound output (SDL2_mixer) that the audio players share; one per process. Opening
// never fails: when no sound device can be opened it falls back to SDL's silent "dummy" driver,
// and if even that fails the players stay quiet; each case is logged once. Main thread only.
class AudioDevice
{
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // What was opened.
    bool IsOpen() const { return _open; }
    const std::string& DriverName() const { return _driverName; }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    unsigned short Format() const { return _format; }

    // A mixing channel of its own for one player (-1 when the device is not open), given back when
    // the player goes, so that rebuilding the scene reuses the same channels.
    int AllocateChannel();
    void ReleaseChannel(int channel);

    // The bytes of the converted sound copies its players keep, which they report as they make
    // and free them.
    std::size_t ConvertedBytes() const { return _convertedBytes; }
    void CountConverted(std::size_t added, std::size_t removed);

private:
    bool TryOpen();
    void Close();

    bool _subsystemStarted = false;
    bool _open = false;
    std::string _driverName;
    int _sampleRate = 0;
    int _channels = 0;
    unsigned short _format = 0;
    std::vector<bool> _channelsInUse;
    std::size_t _convertedBytes = 0;
};

} // namespace Platform
