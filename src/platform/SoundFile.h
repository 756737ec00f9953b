#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Decoded audio of one sound file (RIFF WAV with 8- or 16-bit PCM, or Ogg Vorbis), read from the
// engine's resource groups when the name is a resource there, else from the path as given.
class SoundFile
{
public:
    virtual ~SoundFile() = default;

    // Null when the file is missing or not a sound this layer can read.
    static std::unique_ptr<SoundFile> open(const std::string& fileName);

    int getChannels() const { return channels; }
    int getSampleRate() const { return sampleRate; }
    int getBitsPerSample() const { return bitsPerSample; }
    double getLengthSeconds() const;
    std::size_t getTotalFrames() const { return totalFrames; }
    std::size_t bytesPerFrame() const { return static_cast<std::size_t>(channels) * bitsPerSample / 8; }

    // Appends up to maxBytes of PCM from the current position; returns how many were appended.
    virtual std::size_t read(std::vector<char>& out, std::size_t maxBytes) = 0;
    virtual void seekFrame(std::size_t frame) = 0;
    // Everything from the current position on.
    std::vector<char> readAll();

protected:
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 16;
    std::size_t totalFrames = 0;
};

// Reads a whole file, first through the engine's resource groups (any group), then from the disk.
bool readSoundFileBytes(const std::string& fileName, std::vector<char>& bytes);

} // namespace platform
