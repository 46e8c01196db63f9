/*
 * Supplies devices that need no hardware. `Make` builds a set of small fakes that all refer back
 * to the same `FakeDevices`: requests flow through that reference into the public fields, while
 * `reachable` goes the other way, from the test to the network fake. `Make` clears nothing, so the
 * records carry on when a second set is made from the same object.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/devices.h"

namespace support {

/// Stands in for every device, and records what the game asked of them. It must outlive the
/// devices that it makes.
class FakeDevices {
public:
    struct PlayedSound {
        std::string name;
        float gain = 1;
        float pitch = 1;

        // Compares the numbers exactly, so a test must expect the very floats that were passed.
        bool operator==(const PlayedSound&) const = default;
    };

    struct ConstantVibration {
        float amplitude = 0;
        float frequency = 0;
        float seconds = 0;

        bool operator==(const ConstantVibration&) const = default;
    };

    // In the order of the calls, with the sounds of all sources in one list.
    std::vector<PlayedSound> sounds;
    std::vector<std::string> pages;
    std::vector<platform::HapticPreset> presets;
    std::vector<ConstantVibration> vibrations;
    // Only the latest text is kept, unlike the lists above.
    std::string clipboard;
    bool reachable = true;  ///< The network's answer.

    platform::Devices Make() {
        return {
            .audio = std::make_unique<Audio>(*this),
            .browser = std::make_unique<Browser>(*this),
            .clipboard = std::make_unique<Clipboard>(*this),
            .haptics = std::make_unique<Haptics>(*this),
            .network = std::make_unique<Network>(*this),
        };
    }

    /// The names of the clips played since the last call.
    std::vector<std::string> TakeSoundNames() {
        std::vector<std::string> names;
        names.reserve(sounds.size());
        for (const PlayedSound& sound : sounds) {
            names.push_back(sound.name);
        }
        // The gains and pitches go with the names, so a test that wants them must read `sounds`
        // first.
        sounds.clear();
        return names;
    }

private:
    // Holds the reference back to the owner; each fake inherits this constructor and overrides
    // only the calls of its device.
    template <class Device>
    struct Fake : Device {
        explicit Fake(FakeDevices& owner) : record(owner) {}
        FakeDevices& record;
    };

    /// Its sounds are over as soon as they start.
    struct Source : Fake<platform::AudioSource> {
        using Fake::Fake;
        void Play(std::string_view name, const platform::Sound& /*sound*/, float gain,
                  float pitch) override {
            // The name is copied, since a view may not outlive the call.
            record.sounds.push_back({std::string(name), gain, pitch});
        }
        // Code that waits for a sound to end can therefore go on at once.
        bool IsPlaying() const override { return false; }
    };

    struct Audio : Fake<platform::AudioOutput> {
        using Fake::Fake;
        std::unique_ptr<platform::AudioSource> CreateSource() override {
            // The source gets the owner itself, not this output, so it does not depend on the
            // output's lifetime.
            return std::make_unique<Source>(record);
        }
    };

    struct Browser : Fake<platform::Browser> {
        using Fake::Fake;
        bool Launch(const std::string& address) override {
            record.pages.push_back(address);
            // Launching always succeeds here, so a refusal cannot be tested with this fake.
            return true;
        }
    };

    struct Clipboard : Fake<platform::Clipboard> {
        using Fake::Fake;
        void SetText(const std::string& text) override { record.clipboard = text; }
    };

    struct Haptics : Fake<platform::Haptics> {
        using Fake::Fake;
        void Play(platform::HapticPreset preset) override { record.presets.push_back(preset); }
        void PlayConstant(float amplitude, float frequency, float seconds) override {
            record.vibrations.push_back({amplitude, frequency, seconds});
        }
    };

    struct Network : Fake<platform::Network> {
        using Fake::Fake;
        // Read afresh at each question, so a test can change the answer between frames.
        bool IsReachable() override { return record.reachable; }
    };
};

}  // namespace support
