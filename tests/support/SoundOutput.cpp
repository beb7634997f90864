#include "tests/support/SoundOutput.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/desktop/SdlAudio.h"
#include "tests/support/Patience.h"

namespace engine::test {

namespace {
constexpr std::size_t kBytesPerSample = 2;
}  // namespace

SoundOutput::SoundOutput(const std::string& directory) {
    m_file = directory + (directory.empty() || directory.back() == '/' ? "" : "/") + "sound-output.raw";
    std::remove(m_file.c_str());
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", m_file.c_str(), 1);
    m_device = SdlAudio::open(m_why);
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    if (!m_device) return;
    m_rate = m_device->sampleRate();
    m_channels = m_device->channels();
    AudioEngine::setBackend(m_device);
}

SoundOutput::~SoundOutput() {
    if (m_device) AudioEngine::setBackend(nullptr);
    m_device.reset();
    std::remove(m_file.c_str());
}

std::size_t SoundOutput::mark() const {
    struct stat st {};
    if (m_channels <= 0 || stat(m_file.c_str(), &st) != 0) return 0;
    return static_cast<std::size_t>(st.st_size) / (kBytesPerSample * m_channels);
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
    std::fseek(f, static_cast<long>(from * kBytesPerSample * m_channels), SEEK_SET);
    out.resize(count * m_channels);
    out.resize(std::fread(out.data(), kBytesPerSample, out.size(), f));
    std::fclose(f);
    return out;
}

float SoundOutput::peak(std::size_t from, float seconds) const { return peakOf(frames(from, seconds)); }

bool SoundOutput::waitForSilence(float seconds) const {
    if (!m_device) return false;
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < until) {
        if (peak(mark(), seconds) == 0.0f) return true;
    }
    return false;
}

float peakOf(const std::vector<std::int16_t>& samples) {
    int most = 0;
    for (std::int16_t s : samples) most = std::max(most, std::abs(static_cast<int>(s)));
    return most / 32768.0f;
}

}  // namespace engine::test
