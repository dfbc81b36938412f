/*
 * Encodes a mono float buffer as Ogg Vorbis in memory, then writes the finished bytes to disk in
 * one go. Samples pass through libvorbis in chunks, which yields blocks, then packets; libogg
 * gathers the packets into pages, and each page is appended to one byte vector. The three header
 * packets must enter the stream before any audio, and the end must be signalled so the last
 * samples are flushed out.
 */
#include "Ogg.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <vector>

namespace synth {
namespace {

// Owns the encoder's state so every return path frees it.
struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    // These flags record which later init calls succeeded, so the destructor clears only state
    // that was really set up.
    bool dspReady = false;
    bool streamReady = false;

    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        // Teardown runs in reverse order of setup: the block goes before the dsp state it came
        // from, and info goes last because the dsp state refers to it.
        if (streamReady) ogg_stream_clear(&stream);
        if (dspReady) {
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
};

void Append(std::vector<unsigned char>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

bool WriteOggVorbis(const std::string& path, const Buffer& sound, float quality, int sampleRate) {
    Encoder e;
    if (vorbis_encode_init_vbr(&e.info, 1, sampleRate, quality) != 0) return false;
    vorbis_comment_add_tag(&e.comment, "ENCODER", "LittleDishes soundsynth");
    if (vorbis_analysis_init(&e.dsp, &e.info) != 0) return false;
    vorbis_block_init(&e.dsp, &e.block);
    // Set only once both dsp and block are initialised, as the destructor clears the two together.
    e.dspReady = true;
    // A fixed serial: the same recipe gives the same bytes on every build.
    if (ogg_stream_init(&e.stream, 0x4c44) != 0) return false;
    e.streamReady = true;

    std::vector<unsigned char> bytes;
    ogg_packet header, commentPacket, codebooks;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &commentPacket, &codebooks);
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &commentPacket);
    ogg_stream_packetin(&e.stream, &codebooks);
    ogg_page page;
    // The audio starts on a page of its own, as decoders expect.
    while (ogg_stream_flush(&e.stream, &page) != 0) Append(bytes, page);

    constexpr std::size_t kChunk = 4096;
    std::size_t done = 0;
    bool ended = false;
    while (!ended) {
        // A buffer of 10000 samples goes in as 4096, 4096 and 1808; the next round finds n at 0
        // and signals the end. An empty buffer signals the end at once.
        const std::size_t n = std::min(kChunk, sound.size() - done);
        if (n > 0) {
            float** in = vorbis_analysis_buffer(&e.dsp, int(n));
            for (std::size_t i = 0; i < n; ++i) in[0][i] = std::clamp(sound[done + i], -1.0f, 1.0f);
            vorbis_analysis_wrote(&e.dsp, int(n));
            done += n;
        } else {
            vorbis_analysis_wrote(&e.dsp, 0);  // end of stream
        }
        // One chunk can complete no block or several, so everything ready is drained before more
        // input is handed over.
        while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
            vorbis_analysis(&e.block, nullptr);
            vorbis_bitrate_addblock(&e.block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&e.dsp, &packet) == 1) {
                ogg_stream_packetin(&e.stream, &packet);
                while (ogg_stream_pageout(&e.stream, &page) != 0) {
                    Append(bytes, page);
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
        // Guarantees that the loop stops even if no page marked as last came out: whatever is
        // still buffered is flushed first.
        if (n == 0 && !ended) {
            while (ogg_stream_flush(&e.stream, &page) != 0) Append(bytes, page);
            ended = true;
        }
    }

    // Beside the target, then renamed: an interrupted build leaves no truncated file.
    const std::string temp = path + ".part";
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        if (!file) return false;
        file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!file) return false;
    }
    // The stream's scope has closed by now, so the data is flushed before the rename. The
    // error_code overload turns a failed rename into false instead of an exception.
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    return !ec;
}

}  // namespace synth
