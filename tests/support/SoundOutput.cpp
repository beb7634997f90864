/*
 * Sends the game's mix to a raw file through SDL's disk driver and reads it back as 16-bit
 * samples. The constructor opens the device and notes its sample format, on which every later
 * offset rests. A test takes a frame number from mark(), and frames() waits for the file to grow
 * past the wanted stretch before it converts it. The peak and silence checks are built on those
 * two.
 */
#include "tests/support/SoundOutput.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/desktop/SdlAudio.h"
#include "tests/support/Patience.h"

namespace engine::test {

SoundOutput::SoundOutput(const std::string& directory) {
    m_file = directory + (directory.empty() || directory.back() == '/' ? "" : "/") + "sound-output.raw";
    std::remove(m_file.c_str());
    // SDL picks its driver and output file from these variables while the device opens, so they
    // are set only around that call and don't steer a device opened later.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", m_file.c_str(), 1);
    m_device = SdlAudio::open(m_why);
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    // The format fields stay 0 here, which makes mark() return 0.
    if (!m_device) return;
    m_rate = m_device->sampleRate();
    m_channels = m_device->channels();
    m_sampleBytes = m_device->sampleBytes();
    AudioEngine::setBackend(m_device);
}

SoundOutput::~SoundOutput() {
    if (m_device) AudioEngine::setBackend(nullptr);
    m_device.reset();
    std::remove(m_file.c_str());
}

std::size_t SoundOutput::mark() const {
    struct stat st {};
    if (m_channels <= 0 || m_sampleBytes <= 0 || stat(m_file.c_str(), &st) != 0) return 0;
    // With 4-byte samples and 2 channels a frame is 8 bytes, so 8004 bytes count as 1000 frames.
    return static_cast<std::size_t>(st.st_size) / (static_cast<std::size_t>(m_sampleBytes) * m_channels);
}

std::vector<std::int16_t> SoundOutput::frames(std::size_t from, float seconds) const {
    std::vector<std::int16_t> out;
    if (!m_device) return out;
    const std::size_t count = static_cast<std::size_t>(seconds * m_rate);
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (mark() < from + count && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::FILE* f = std::fopen(m_file.c_str(), "rb");
    if (f == nullptr) return out;
    const std::size_t bytes = static_cast<std::size_t>(m_sampleBytes);
    std::fseek(f, static_cast<long>(from * bytes * m_channels), SEEK_SET);
    std::vector<unsigned char> raw(count * m_channels * bytes);
    // A short read is cut to whole samples: 4098 bytes of 4-byte samples leave 4096.
    raw.resize(std::fread(raw.data(), 1, raw.size(), f) / bytes * bytes);
    std::fclose(f);
    out.reserve(raw.size() / bytes);
    for (std::size_t at = 0; at < raw.size(); at += bytes) {
        if (bytes == sizeof(float)) {
            // As a 16-bit output takes the mix: what passes full scale is
            // held there.
            float v = 0.0f;
            std::memcpy(&v, raw.data() + at, sizeof v);
            // Clamping comes before scaling, so 1.5 gives 32767 and -1.5 gives -32767 instead of
            // overflowing 16 bits.
            out.push_back(static_cast<std::int16_t>(std::lround(std::max(-1.0f, std::min(v, 1.0f)) * 32767.0f)));
        } else {
            std::int16_t v = 0;
            std::memcpy(&v, raw.data() + at, sizeof v);
            out.push_back(v);
        }
    }
    return out;
}

float SoundOutput::peak(std::size_t from, float seconds) const { return peakOf(frames(from, seconds)); }

bool SoundOutput::waitForSilence(float seconds) const {
    if (!m_device) return false;
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < until) {
        // Each round marks anew, and peak() itself waits for the stretch to be written.
        if (peak(mark(), seconds) == 0.0f) return true;
    }
    return false;
}

float peakOf(const std::vector<std::int16_t>& samples) {
    int most = 0;
    // As an int, -32768 has a magnitude that fits, and it gives exactly 1.
    for (std::int16_t s : samples) most = std::max(most, std::abs(static_cast<int>(s)));
    return most / 32768.0f;
}

std::size_t fullScaleSamples(const std::vector<std::int16_t>& samples) {
    // Both ends start at 32767 because frames() scales clamped floats to that.
    return static_cast<std::size_t>(
        std::count_if(samples.begin(), samples.end(), [](std::int16_t s) { return s >= 32767 || s <= -32767; }));
}

}  // namespace engine::test
