#include "platform/jpeg_image.h"

#include "platform/game_error.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE
#include <jpeglib.h>

namespace {

// Progressive files can carry any number of scans, each one a full pass over
// the picture; a sound one needs a dozen or so.
constexpr int maxScans = 500;
constexpr long maxDecoderMemory = 512L * 1024 * 1024;

// libjpeg writes each pixel straight in QImage::Format_RGB32's layout (a
// 0xffRRGGBB word), filling the unused byte with 0xff.
constexpr J_COLOR_SPACE rgb32Layout = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// libjpeg reports an error through a callback that must not return: we jump
// back to the setjmp of the step that called into libjpeg. Those steps hold
// only plain data, so the jump skips no destructor.
struct Decoder {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf resume{};
    char message[JMSG_LENGTH_MAX]{};
};

Decoder& decoderOf(j_common_ptr info)
{
    return *static_cast<Decoder*>(info->client_data);
}

[[noreturn]] void jumpOnError(j_common_ptr info)
{
    Decoder& decoder = decoderOf(info);
    (*info->err->format_message)(info, decoder.message);
    std::longjmp(decoder.resume, 1);
}

// A warning means damaged or missing data that libjpeg would paper over with
// grey; we want the whole picture or a clear error.
void failOnWarning(j_common_ptr info, int level)
{
    if (level < 0)
        jumpOnError(info);
}

void limitScans(j_common_ptr info)
{
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number <= maxScans)
        return;
    Decoder& decoder = decoderOf(info);
    std::snprintf(decoder.message, sizeof decoder.message, "more than %d scans", maxScans);
    std::longjmp(decoder.resume, 1);
}

bool readHeader(Decoder& decoder, QByteArrayView data)
{
    if (setjmp(decoder.resume))
        return false;
    jpeg_create_decompress(&decoder.info);
    decoder.info.mem->max_memory_to_use = maxDecoderMemory;
    decoder.info.progress = &decoder.progress;
    jpeg_mem_src(&decoder.info, reinterpret_cast<const unsigned char*>(data.data()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&decoder.info, TRUE);
    decoder.info.out_color_space = rgb32Layout;
    jpeg_calc_output_dimensions(&decoder.info);
    return true;
}

bool readPixels(Decoder& decoder, unsigned char* pixels, qsizetype bytesPerLine)
{
    if (setjmp(decoder.resume))
        return false;
    jpeg_start_decompress(&decoder.info);
    while (decoder.info.output_scanline < decoder.info.output_height) {
        JSAMPROW row = pixels + qsizetype(decoder.info.output_scanline) * bytesPerLine;
        jpeg_read_scanlines(&decoder.info, &row, 1);
    }
    jpeg_finish_decompress(&decoder.info);
    return true;
}

[[noreturn]] void fail(const QString& reason)
{
    throw GameError(QStringLiteral("The JPEG picture cannot be read: %1").arg(reason));
}

// Releases libjpeg's memory however decoding ends.
struct DecoderCleanup {
    Decoder& decoder;
    ~DecoderCleanup() { jpeg_destroy_decompress(&decoder.info); }
};

} // namespace

QImage decodeJpeg(QByteArrayView data)
{
    Decoder decoder;
    decoder.info.err = jpeg_std_error(&decoder.errors);
    decoder.info.client_data = &decoder; // kept by jpeg_create_decompress
    decoder.errors.error_exit = jumpOnError;
    decoder.errors.emit_message = failOnWarning;
    decoder.progress.progress_monitor = limitScans;
    DecoderCleanup cleanup{decoder};

    if (!readHeader(decoder, data))
        fail(QString::fromLocal8Bit(decoder.message));
    const qint64 width = decoder.info.output_width;
    const qint64 height = decoder.info.output_height;
    if (width > maxJpegSide || height > maxJpegSide || width * height > maxJpegPixels)
        fail(QStringLiteral("%1 x %2 pixels is too large").arg(width).arg(height));
    if (decoder.info.output_components != int(sizeof(QRgb)))
        fail(QStringLiteral("unsupported colour layout"));

    QImage image(int(width), int(height), QImage::Format_RGB32);
    if (image.isNull())
        fail(QStringLiteral("out of memory"));
    if (!readPixels(decoder, image.bits(), image.bytesPerLine()))
        fail(QString::fromLocal8Bit(decoder.message));
    return image;
}
