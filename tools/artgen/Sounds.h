#pragma once

#include <functional>
#include <string>
#include <vector>

namespace artgen {

// Mono samples in [-1, 1] at this rate.
constexpr int sampleRate = 22050;
using Samples = std::vector<float>;

// Renders seconds of sound from a function of time.
Samples synthesise(double seconds, const std::function<float(double t)>& sample);
void writeWav(const std::string& path, const Samples& samples);
// Ogg Vorbis through libvorbisenc, quality 0 to 1.
void writeOgg(const std::string& path, const Samples& samples, float quality = 0.4f);

} // namespace artgen
