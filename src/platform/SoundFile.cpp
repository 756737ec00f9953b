/*
 * Loads a sound file whole into memory and delivers it as 8- or 16-bit PCM, mono or stereo,
 * through one read and seek interface. SoundFile::open picks the decoder by file extension and
 * returns null when the bytes cannot be read or the decoder's parse refuses them. parse has to
 * succeed first, as it sets the format fields and the frame total; read then appends to the
 * caller's vector and advances a position that seekFrame can move. Ogg data stays compressed in
 * memory and is decoded as it is read.
 */
#include "platform/SoundFile.h"

#include <OGRE/OgreResourceGroupManager.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace platform {

namespace {

// Assembles the value byte by byte, so neither the host's byte order nor alignment matters: 44 AC
// 00 00 in hex gives 44100. The top byte is widened to unsigned first, because shifting 128 or
// more by 24 would overflow a signed int.
std::uint32_t readLe32(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

std::uint16_t readLe16(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

class WavFile : public SoundFile
{
public:
    // Walks the RIFF chunks for "fmt " and "data"; false for anything but plain PCM.
    bool parse(std::vector<char> fileBytes)
    {
        bytes = std::move(fileBytes);
        if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
            std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
            return false;
        bool haveFormat = false;
        // The first chunk follows the 12-byte header made of "RIFF", a size and "WAVE".
        std::size_t pos = 12;
        while (pos + 8 <= bytes.size()) {
            std::uint32_t size = readLe32(bytes.data() + pos + 4);
            const char* body = bytes.data() + pos + 8;
            // A chunk may claim more bytes than the file holds; a truncated data chunk still plays
            // as far as it goes.
            std::size_t available = std::min<std::size_t>(size, bytes.size() - pos - 8);
            if (std::memcmp(bytes.data() + pos, "fmt ", 4) == 0 && available >= 16) {
                if (readLe16(body) != 1)
                    return false; // compressed WAV
                channels = readLe16(body + 2);
                sampleRate = static_cast<int>(readLe32(body + 4));
                bitsPerSample = readLe16(body + 14);
                haveFormat = true;
            } else if (std::memcmp(bytes.data() + pos, "data", 4) == 0 && haveFormat) {
                // The samples are taken from the first data chunk that comes after a format chunk,
                // and the walk ends there.
                dataBegin = pos + 8;
                dataEnd = pos + 8 + available;
                break;
            }
            // Chunks are padded to an even length, so a 5-byte chunk advances the position by 8 +
            // 5 + 1 = 14.
            pos += 8 + size + (size & 1);
        }
        bool supported =
            (bitsPerSample == 8 || bitsPerSample == 16) && (channels == 1 || channels == 2) && sampleRate > 0;
        // A dataEnd of 0 means no data chunk was found. The format is checked before the division
        // below, which needs a frame size other than zero.
        if (!haveFormat || dataEnd == 0 || !supported)
            return false;
        totalFrames = (dataEnd - dataBegin) / bytesPerFrame();
        cursor = dataBegin;
        return true;
    }

    std::size_t read(std::vector<char>& out, std::size_t maxBytes) override
    {
        std::size_t count = std::min(maxBytes, dataEnd - cursor);
        // Hands out whole frames: a request for 10 bytes with 4-byte frames gives 8. The result is
        // 0 at the end of the data, or when the request is smaller than one frame.
        count -= count % bytesPerFrame();
        out.insert(out.end(), bytes.begin() + cursor, bytes.begin() + cursor + count);
        cursor += count;
        return count;
    }

    // A frame past the end is clamped to the end, where read returns 0; this also keeps the cursor
    // from passing dataEnd, which read subtracts it from.
    void seekFrame(std::size_t frame) override { cursor = dataBegin + std::min(frame, totalFrames) * bytesPerFrame(); }

private:
    std::vector<char> bytes;
    std::size_t dataBegin = 0;
    std::size_t dataEnd = 0;
    std::size_t cursor = 0;
};

class OggFile : public SoundFile
{
public:
    ~OggFile() override
    {
        // The handle needs clearing only after a successful open. The body runs before the members
        // are destroyed, so the bytes still exist at this point.
        if (opened)
            ov_clear(&file);
    }

    bool parse(std::vector<char> fileBytes)
    {
        bytes = std::move(fileBytes);
        ov_callbacks callbacks{&OggFile::readCallback, &OggFile::seekCallback, nullptr, &OggFile::tellCallback};
        // The open call already reads through the callbacks, so bytes must be filled beforehand.
        // The library keeps this pointer as its data source, so the object must stay at its
        // address from here on; handing over its unique_ptr does not move it.
        if (ov_open_callbacks(this, &file, nullptr, 0, callbacks) != 0)
            return false;
        opened = true;
        vorbis_info* info = ov_info(&file, -1);
        if (!info || info->channels < 1 || info->channels > 2)
            return false;
        channels = info->channels;
        sampleRate = static_cast<int>(info->rate);
        // Matches the ov_read call below, which asks for little-endian, signed, 2-byte samples.
        bitsPerSample = 16;
        ogg_int64_t frames = ov_pcm_total(&file, -1);
        // A negative total is an error code and is treated as zero frames.
        totalFrames = frames > 0 ? static_cast<std::size_t>(frames) : 0;
        return true;
    }

    std::size_t read(std::vector<char>& out, std::size_t maxBytes) override
    {
        std::size_t start = out.size();
        out.resize(start + maxBytes);
        std::size_t done = 0;
        // ov_read usually returns far less than was asked for, so it is called until the request
        // is full. The vector is enlarged beforehand and trimmed afterwards to what was decoded.
        while (done < maxBytes) {
            int section = 0;
            long got = ov_read(&file, out.data() + start + done, static_cast<int>(maxBytes - done), 0, 2, 1, &section);
            if (got <= 0)
                break; // end of stream, or a damaged page: play what was decoded
            done += static_cast<std::size_t>(got);
        }
        out.resize(start + done);
        return done;
    }

    void seekFrame(std::size_t frame) override { ov_pcm_seek(&file, static_cast<ogg_int64_t>(frame)); }

private:
    static size_t readCallback(void* target, size_t size, size_t count, void* source)
    {
        auto* self = static_cast<OggFile*>(source);
        std::size_t wanted = size * count;
        std::size_t left = self->bytes.size() - self->cursor;
        std::size_t n = std::min(wanted, left);
        std::memcpy(target, self->bytes.data() + self->cursor, n);
        self->cursor += n;
        // Follows fread in returning the number of items, not bytes, and avoids dividing by a zero
        // item size.
        return size ? n / size : 0;
    }

    static int seekCallback(void* source, ogg_int64_t offset, int whence)
    {
        auto* self = static_cast<OggFile*>(source);
        ogg_int64_t base = whence == SEEK_SET   ? 0
                           : whence == SEEK_CUR ? static_cast<ogg_int64_t>(self->cursor)
                                                : static_cast<ogg_int64_t>(self->bytes.size());
        ogg_int64_t target = base + offset;
        // Refusing targets outside the data keeps the cursor at or below the size, so the
        // subtraction in readCallback cannot wrap around.
        if (target < 0 || target > static_cast<ogg_int64_t>(self->bytes.size()))
            return -1;
        self->cursor = static_cast<std::size_t>(target);
        return 0;
    }

    static long tellCallback(void* source) { return static_cast<long>(static_cast<OggFile*>(source)->cursor); }

    std::vector<char> bytes;
    std::size_t cursor = 0;
    OggVorbis_File file{};
    bool opened = false;
};

// Just the text is lowered, so the suffix must be given in lower case; "A.OGG" then matches
// ".ogg".
bool endsWith(const std::string& text, const std::string& suffix)
{
    if (text.size() < suffix.size())
        return false;
    return std::equal(suffix.rbegin(), suffix.rend(), text.rbegin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

} // namespace

// Looks in the Ogre resource groups first, then treats the name as a plain file path. True means
// the file was opened, even if it turned out to be empty.
bool readSoundFileBytes(const std::string& fileName, std::vector<char>& bytes)
{
    if (Ogre::ResourceGroupManager* groups = Ogre::ResourceGroupManager::getSingletonPtr()) {
        if (groups->resourceExistsInAnyGroup(fileName)) {
            Ogre::DataStreamPtr stream = groups->openResource(fileName, groups->findGroupContainingResource(fileName));
            bytes.resize(stream->size());
            // Trims the vector to the number of bytes actually read.
            bytes.resize(stream->read(bytes.data(), bytes.size()));
            return true;
        }
    }
    std::ifstream file(fileName, std::ios::binary);
    if (!file)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return true;
}

std::unique_ptr<SoundFile> SoundFile::open(const std::string& fileName)
{
    std::vector<char> bytes;
    if (!readSoundFileBytes(fileName, bytes))
        return nullptr;
    if (endsWith(fileName, ".ogg")) {
        auto ogg = std::make_unique<OggFile>();
        return ogg->parse(std::move(bytes)) ? std::move(ogg) : nullptr;
    }
    // Any other extension is tried as WAV, and parse rejects what does not fit.
    auto wav = std::make_unique<WavFile>();
    return wav->parse(std::move(bytes)) ? std::move(wav) : nullptr;
}

double SoundFile::getLengthSeconds() const
{
    return sampleRate > 0 ? static_cast<double>(totalFrames) / sampleRate : 0.0;
}

std::vector<char> SoundFile::readAll()
{
    std::vector<char> out;
    // read appends to the vector, so the loop needs no body. It starts at the present position, so
    // after an earlier read or seek the result is just the remainder.
    while (read(out, 1 << 16) > 0) {
    }
    return out;
}

} // namespace platform
