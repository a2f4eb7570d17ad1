// OggWriter: the usual libvorbis encoding loop, analysis blocks into Ogg pages, pages into the file.
#include "tools/synth/OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <fstream>

namespace synth {
namespace {

// Any fixed number: a random serial would make every build's files differ.
constexpr int kSerial = 0x7472657a;
// Samples handed to the encoder at a time.
constexpr int kBlock = 1024;

/// The encoder's state, released in reverse order of creation whatever happens.
struct Encoder {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    bool analysing = false;

    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        if (analysing) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
};

void WritePage(std::ofstream& out, const ogg_page& page) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

} // namespace

bool OggWriter::Write(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate,
                      std::string& error) {
    Encoder e;
    if (vorbis_encode_init_vbr(&e.info, 1, sampleRate, kQuality) != 0) {
        error = "the Vorbis encoder refuses " + std::to_string(sampleRate) + " Hz mono";
        return false;
    }
    vorbis_comment_add_tag(&e.comment, "ENCODER", "trezmo-synth");
    vorbis_analysis_init(&e.dsp, &e.info);
    vorbis_block_init(&e.dsp, &e.block);
    ogg_stream_init(&e.stream, kSerial);
    e.analysing = true;

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &comments, &codebooks);
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &comments);
    ogg_stream_packetin(&e.stream, &codebooks);
    ogg_page page;
    // The headers get pages of their own, so audio starts on a fresh page as players expect.
    while (ogg_stream_flush(&e.stream, &page) != 0) WritePage(out, page);

    std::size_t at = 0;
    bool ended = false;
    while (!ended) {
        const int count = static_cast<int>(std::min<std::size_t>(kBlock, samples.size() - at));
        if (count == 0) {
            vorbis_analysis_wrote(&e.dsp, 0);  // the end of the stream
        } else {
            float** buffer = vorbis_analysis_buffer(&e.dsp, count);
            for (int i = 0; i < count; ++i) buffer[0][i] = static_cast<float>(samples[at + static_cast<std::size_t>(i)]) / 32768.0f;
            vorbis_analysis_wrote(&e.dsp, count);
            at += static_cast<std::size_t>(count);
        }
        while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
            vorbis_analysis(&e.block, nullptr);
            vorbis_bitrate_addblock(&e.block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&e.dsp, &packet) == 1) {
                ogg_stream_packetin(&e.stream, &packet);
                while (ogg_stream_pageout(&e.stream, &page) != 0) {
                    WritePage(out, page);
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
    }
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace synth
