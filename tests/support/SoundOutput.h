#pragma once
// What a player hears, for tests: the desktop's sound device opened on SDL's
// disk driver, whose output is a raw file of the mixed samples (the
// device's floating-point samples, interleaved, read back as the signed
// 16-bit samples a sound card would play), and installed behind the audio
// service. The driver writes at the device's pace, so a test marks where
// the output is, acts, and reads the samples that follow the mark as they
// are written.
//
// A machine whose SDL has no disk driver, or no MP3 decoder, opens no
// device: `isOpen()` is false and `why()` says what is missing.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class SdlAudio;
}

namespace engine::test {

class SoundOutput {
public:
    // The output file goes into `directory`.
    explicit SoundOutput(const std::string& directory);
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    bool isOpen() const { return m_device != nullptr; }
    const std::string& why() const { return m_why; }
    SdlAudio* device() const { return m_device.get(); }
    int rate() const { return m_rate; }

    // Frames (one sample per output channel) written so far.
    std::size_t mark() const;
    // The frames from `from` on, `seconds` of them, waiting until the
    // device has written them; fewer when it stops writing.
    std::vector<std::int16_t> frames(std::size_t from, float seconds) const;
    // The loudest sample of those frames, from 0 to 1.
    float peak(std::size_t from, float seconds) const;
    // Waits until a stretch of `seconds` of output is silent; false when
    // the output never falls silent within a while.
    bool waitForSilence(float seconds) const;

private:
    std::string m_file;
    std::string m_why;
    std::shared_ptr<SdlAudio> m_device;
    int m_rate = 0;
    int m_channels = 0;
    int m_sampleBytes = 0;
};

// The peak of interleaved samples, from 0 to 1.
float peakOf(const std::vector<std::int16_t>& samples);
// How many of them are at full scale: what a mix that clipped leaves.
std::size_t fullScaleSamples(const std::vector<std::int16_t>& samples);

}  // namespace engine::test
