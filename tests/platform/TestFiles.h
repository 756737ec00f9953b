/*
 * Makes sound files for tests by writing a WAV header and then a 440 Hz sine.
 */
#pragma once

#include "support/TempFolder.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

// Writes a mono 16-bit PCM WAV tone of the given length.
inline void writeToneWav(const std::string& fileName, double seconds, int sampleRate = 22050)
{
    // Half a second at 22050 Hz gives 11025 samples; a fraction of a sample is cut off.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * sampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(8000 * std::sin(i * 2 * M_PI * 440.0 / sampleRate));
    // Both helpers write the value's bytes as they lie in memory, which matches WAV's
    // little-endian order on a little-endian machine.
    auto le32 = [](std::ofstream& out, std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto le16 = [](std::ofstream& out, std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::ofstream out(fileName, std::ios::binary);
    out.write("RIFF", 4);
    // The size counts what follows this field: 4 for WAVE, 24 for the format chunk and 8 for the
    // data header, plus the samples.
    le32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    le32(out, 16);
    le16(out, 1);
    le16(out, 1);
    le32(out, static_cast<std::uint32_t>(sampleRate));
    le32(out, static_cast<std::uint32_t>(sampleRate * 2));
    le16(out, 2);
    le16(out, 16);
    out.write("data", 4);
    le32(out, dataBytes);
    out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}
