/*
 * Renders a function of time into mono samples and stores them as 16-bit WAV or as Ogg Vorbis.
 * synthesise() limits its output to [-1, 1], and both writers take such samples at the shared
 * sampleRate without checking the range themselves. Each writer throws a runtime_error if its file
 * can't be opened.
 */
#include "Sounds.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace artgen {

Samples synthesise(double seconds, const std::function<float(double t)>& sample)
{
    // The fraction of a sample is cut off, and seconds must not be negative. Half a second gives
    // 11025 samples, the last one taken one step before the end.
    Samples samples(static_cast<std::size_t>(seconds * sampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::clamp(sample(static_cast<double>(i) / sampleRate), -1.0f, 1.0f);
    return samples;
}

void writeWav(const std::string& path, const Samples& samples)
{
    std::ofstream out(path, std::ios::binary);
    // Writes the bytes as they lie in memory, which is the order WAV needs only on a little-endian
    // machine.
    auto le32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto le16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // 36 counts the header bytes after this field; one second of sound has 44100 data bytes and
    // stores 44136 here.
    le32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    le32(16);
    le16(1); // PCM
    le16(1); // mono
    le32(sampleRate);
    le32(sampleRate * 2);
    le16(2);
    le16(16);
    out.write("data", 4);
    le32(dataBytes);
    // Scaling by 32767 keeps both 1 and -1 within 16 bits; a sample outside that range would not
    // fit.
    for (float s : samples)
        le16(static_cast<std::uint16_t>(static_cast<std::int16_t>(s * 32767.0f)));
    if (!out)
        throw std::runtime_error("Could not write " + path);
}

void writeOgg(const std::string& path, const Samples& samples, float quality)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        throw std::runtime_error("Could not write " + path);
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, sampleRate, quality) != 0) {
        std::fclose(file);
        throw std::runtime_error("Vorbis encoder refused its settings");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "Kestrava artgen");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 20261214);

    // Without flush only full pages are written; with it, a part-filled page goes out too.
    auto writePages = [&](bool flush) {
        ogg_page page;
        while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
            std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file);
            std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file);
        }
    };

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // The flush ends the header pages here, so that audio starts on a fresh page as Ogg Vorbis
    // requires.
    writePages(true);

    const std::size_t chunk = 4096;
    std::size_t done = 0;
    for (;;) {
        // 5000 samples take three passes: 4096, 904 and 0. The empty pass marks the end of the
        // stream and must still drain the remaining blocks, so the loop is left only after that.
        std::size_t count = std::min(chunk, samples.size() - done);
        if (count == 0) {
            vorbis_analysis_wrote(&dsp, 0); // end of stream
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            std::copy(samples.begin() + done, samples.begin() + done + count, buffer[0]);
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            done += count;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                writePages(false);
            }
        }
        if (count == 0)
            break;
    }
    writePages(true);

    // The block goes before the dsp state and the info last, since the dsp state refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    std::fclose(file);
}

} // namespace artgen
