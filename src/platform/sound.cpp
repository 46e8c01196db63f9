/*
 * Decodes a WAV file from memory and converts it to 16-bit mono through SDL, keeping its sample
 * rate. Failures leave through Refuse, which throws, so each step can rely on the ones before it.
 */
#include "platform/sound.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <fmt/core.h>

namespace platform {
namespace {

[[noreturn]] void Refuse(std::string_view reason) {
    throw std::runtime_error(fmt::format("not a playable WAV file: {}", reason));
}

}  // namespace

Sound Sound::FromWav(std::string_view bytes) {
    if (bytes.empty()) Refuse("it is empty");
    // Makes SDL reject a file whose data is cut short, and so must be set before the load.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    SDL_AudioSpec layout;
    Uint8* data = nullptr;
    Uint32 size = 0;
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_TRUE has SDL close the file, whether or not the load succeeds.
    if (!SDL_LoadWAV_RW(file, SDL_TRUE, &layout, &data, &size)) Refuse(SDL_GetError());
    // Frees SDL's buffer even when a later step throws.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, &SDL_FreeWAV);
    if (size == 0) Refuse("it holds no samples");

    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
        SDL_NewAudioStream(layout.format, layout.channels, layout.freq, AUDIO_S16SYS, 1,
                           layout.freq),
        &SDL_FreeAudioStream);
    if (!converter || SDL_AudioStreamPut(converter.get(), data, static_cast<int>(size)) != 0) {
        Refuse(SDL_GetError());
    }
    const int converted = SDL_AudioStreamAvailable(converter.get());
    // SDL counts in bytes: 8 available bytes make 4 samples.
    std::vector<std::int16_t> samples(converted / sizeof(std::int16_t));
    SDL_AudioStreamGet(converter.get(), samples.data(), converted);
    return {layout.freq, std::move(samples)};
}

}  // namespace platform
