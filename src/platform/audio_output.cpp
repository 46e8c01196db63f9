#include "platform/audio_output.h"

#include <chrono>
#include <cstdlib>
#include <future>
#include <stdexcept>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

namespace platform {
namespace {

/// An open device with its context. The output and its sources share it, so that they may be
/// destroyed in any order.
class Mixer {
public:
    /// Takes over the device. Without one, or when it refuses a context, the mixer is not usable.
    Mixer(ALCdevice* device, const ALCint* attributes)
        : _device(device), _context(device ? alcCreateContext(device, attributes) : nullptr) {}

    ~Mixer() {
        if (_context) {
            if (alcGetCurrentContext() == _context) alcMakeContextCurrent(nullptr);
            alcDestroyContext(_context);
        }
        if (_device) alcCloseDevice(_device);
    }

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    ALCdevice* Device() const { return _device; }

    /// Directs the library's calls to this mixer, if it is usable.
    bool Select() const {
        return _context && (alcGetCurrentContext() == _context || alcMakeContextCurrent(_context));
    }

private:
    ALCdevice* _device;
    ALCcontext* _context;
};

using FutureMixer = std::shared_future<std::unique_ptr<Mixer>>;

/// Copies each sound into a buffer of its own. That takes microseconds, and spares the library a
/// second copy of every clip.
class MixerSource : public AudioSource {
public:
    explicit MixerSource(FutureMixer mixer) : _mixer(std::move(mixer)) {}

    ~MixerSource() override {
        if (!_source || !SelectMixer()) return;
        alDeleteSources(1, &_source);
        alDeleteBuffers(1, &_buffer);
    }

    void Play(std::string_view /*name*/, const Sound& sound, float gain, float pitch) override {
        if (!SelectMixer()) return;
        if (!_source) {
            alGenSources(1, &_source);
            if (!_source) return;
            alGenBuffers(1, &_buffer);
        }
        alSourceStop(_source);
        alSourcei(_source, AL_BUFFER, AL_NONE);
        if (!(gain > 0 && pitch > 0)) return;  // The library would keep the last sound's values.

        const auto size = static_cast<ALsizei>(sound.samples.size() * sizeof(std::int16_t));
        alBufferData(_buffer, AL_FORMAT_MONO16, sound.samples.data(), size, sound.sampleRate);
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(_buffer));
        alSourcef(_source, AL_GAIN, gain);
        alSourcef(_source, AL_PITCH, pitch);
        alSourcePlay(_source);
    }

    bool IsPlaying() const override {
        ALint state = AL_STOPPED;
        if (_source && SelectMixer()) alGetSourcei(_source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

private:
    bool SelectMixer() const {
        return _mixer.wait_for(std::chrono::seconds(0)) == std::future_status::ready &&
               _mixer.get()->Select();
    }

    FutureMixer _mixer;
    ALuint _source = 0;
    ALuint _buffer = 0;
};

void DiscardAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

/// Having no device is no error here, but OpenAL and ALSA would fill the terminal with it. Setting
/// ALSOFT_LOGLEVEL lets both speak.
void QuietenLibraries() {
    if (std::getenv("ALSOFT_LOGLEVEL")) return;
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // Looked up rather than linked, since ALSA is only there if OpenAL was built on it.
    using SetHandler = int (*)(decltype(&DiscardAlsaMessage));
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<SetHandler>(setHandler)(DiscardAlsaMessage);
    }
}

std::unique_ptr<Mixer> OpenDefaultMixer() {
    return std::make_unique<Mixer>(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<Mixer> OpenLoopbackMixer() {
    constexpr ALCint ATTRIBUTES[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_MONO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     LoopbackAudio::SAMPLE_RATE,
                                     0};
    return std::make_unique<Mixer>(alcLoopbackOpenDeviceSOFT(nullptr), ATTRIBUTES);
}

class SystemOutput : public AudioOutput {
public:
    std::unique_ptr<AudioSource> CreateSource() override {
        return std::make_unique<MixerSource>(_mixer);
    }

private:
    FutureMixer _mixer = std::async(std::launch::async, OpenDefaultMixer);
};

class LoopbackOutput : public LoopbackAudio {
public:
    LoopbackOutput() {
        if (!_mixer.get()->Select())
            throw std::runtime_error("cannot open a loopback audio device");
    }

    std::unique_ptr<AudioSource> CreateSource() override {
        return std::make_unique<MixerSource>(_mixer);
    }

    std::vector<float> Render(float seconds) override {
        std::vector<float> samples(static_cast<std::size_t>(seconds * SAMPLE_RATE));
        alcRenderSamplesSOFT(_mixer.get()->Device(), samples.data(),
                             static_cast<ALCsizei>(samples.size()));
        return samples;
    }

private:
    FutureMixer _mixer = std::async(std::launch::deferred, OpenLoopbackMixer);
};

}  // namespace

std::unique_ptr<AudioOutput> OpenSystemAudio() {
    QuietenLibraries();
    return std::make_unique<SystemOutput>();
}

std::unique_ptr<LoopbackAudio> LoopbackAudio::Open() {
    return std::make_unique<LoopbackOutput>();
}

}  // namespace platform
