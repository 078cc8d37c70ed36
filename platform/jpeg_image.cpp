#include "platform/jpeg_image.h"

#include "platform/game_error.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE
#include <jpeglib.h>
#include <vector>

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

// libjpeg scales by n/8, n from 1 to 16.
constexpr int scaleDenominator = 8;
constexpr int largestScale = 16;

bool readHeader(Decoder& decoder, QByteArrayView data, QSize size)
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
    decoder.info.scale_denom = scaleDenominator;
    for (int n = 1; n <= largestScale; ++n) {
        decoder.info.scale_num = n;
        jpeg_calc_output_dimensions(&decoder.info);
        if (size.isEmpty() ? n == scaleDenominator
                           : int(decoder.info.output_width) >= size.width()
                    && int(decoder.info.output_height) >= size.height())
            break;
    }
    return true;
}

// Where each pixel of a stretched line takes its colour from: the two
// neighbouring pixels of the decoded line, `from` and the next one, the next
// one weighing `weight` / 256.
struct Stretch {
    std::vector<int> from;
    std::vector<int> weight;

    Stretch(int fromLength, int toLength) : from(std::size_t(toLength)), weight(std::size_t(toLength))
    {
        for (int i = 0; i < toLength; ++i) {
            const double at = std::max(0.0, (i + 0.5) * fromLength / toLength - 0.5);
            const int first = std::min(int(at), fromLength - 1);
            from[std::size_t(i)] = first;
            weight[std::size_t(i)] = first == fromLength - 1 ? 0 : int((at - first) * 256 + 0.5);
        }
    }
};

inline unsigned char mixed(unsigned char a, unsigned char b, int weight)
{
    return static_cast<unsigned char>((a * (256 - weight) + b * weight + 128) >> 8);
}

void stretchLine(const unsigned char* line, int width, const Stretch& across, unsigned char* out)
{
    for (std::size_t x = 0; x < across.from.size(); ++x) {
        const unsigned char* a = line + across.from[x] * 4;
        const unsigned char* b = across.from[x] + 1 < width ? a + 4 : a;
        for (int c = 0; c < 4; ++c)
            out[x * 4 + std::size_t(c)] = mixed(a[c], b[c], across.weight[x]);
    }
}

// Room for a picture decoded at one size and stretched to another: the
// decoded line, and the last two decoded lines already stretched across.
struct StretchRows {
    Stretch across;
    Stretch down;
    std::vector<unsigned char> decoded;
    std::vector<unsigned char> previous;
    std::vector<unsigned char> current;

    StretchRows(QSize from, QSize to)
        : across(from.width(), to.width()), down(from.height(), to.height()),
          decoded(std::size_t(from.width()) * 4), previous(std::size_t(to.width()) * 4),
          current(std::size_t(to.width()) * 4)
    {
    }
};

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

// Each line of the image is mixed from the two decoded lines around its
// place, which have come by then; the lines below the last one needed are
// still read, so that a damaged end is found.
bool readStretchedPixels(Decoder& decoder, StretchRows& rows, unsigned char* pixels, qsizetype bytesPerLine)
{
    if (setjmp(decoder.resume))
        return false;
    jpeg_start_decompress(&decoder.info);
    const int width = int(decoder.info.output_width);
    int read = -1; // the decoded line that `current` holds
    for (std::size_t y = 0; y < rows.down.from.size(); ++y) {
        const int first = rows.down.from[y];
        const int second = rows.down.weight[y] ? first + 1 : first;
        while (read < second) {
            JSAMPROW line = rows.decoded.data();
            jpeg_read_scanlines(&decoder.info, &line, 1);
            rows.previous.swap(rows.current);
            stretchLine(rows.decoded.data(), width, rows.across, rows.current.data());
            ++read;
        }
        const unsigned char* a = first == read ? rows.current.data() : rows.previous.data();
        unsigned char* out = pixels + qsizetype(y) * bytesPerLine;
        for (std::size_t i = 0; i < rows.current.size(); ++i)
            out[i] = mixed(a[i], rows.current[i], rows.down.weight[y]);
    }
    while (decoder.info.output_scanline < decoder.info.output_height) {
        JSAMPROW line = rows.decoded.data();
        jpeg_read_scanlines(&decoder.info, &line, 1);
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

QImage decodeJpeg(QByteArrayView data, QSize size)
{
    Decoder decoder;
    decoder.info.err = jpeg_std_error(&decoder.errors);
    decoder.info.client_data = &decoder; // kept by jpeg_create_decompress
    decoder.errors.error_exit = jumpOnError;
    decoder.errors.emit_message = failOnWarning;
    decoder.progress.progress_monitor = limitScans;
    DecoderCleanup cleanup{decoder};

    if (!readHeader(decoder, data, size))
        fail(QString::fromLocal8Bit(decoder.message));
    const qint64 width = decoder.info.output_width;
    const qint64 height = decoder.info.output_height;
    for (const QSize made : { QSize(int(width), int(height)), size })
        if (made.width() > maxJpegSide || made.height() > maxJpegSide
            || qint64(made.width()) * made.height() > maxJpegPixels)
            fail(QStringLiteral("%1 x %2 pixels is too large").arg(made.width()).arg(made.height()));
    if (decoder.info.output_components != int(sizeof(QRgb)))
        fail(QStringLiteral("unsupported colour layout"));

    const QSize decoded { int(width), int(height) };
    QImage image(size.isEmpty() ? decoded : size, QImage::Format_RGB32);
    if (image.isNull())
        fail(QStringLiteral("out of memory"));
    bool whole = false;
    if (image.size() == decoded) {
        whole = readPixels(decoder, image.bits(), image.bytesPerLine());
    } else {
        StretchRows rows(decoded, image.size());
        whole = readStretchedPixels(decoder, rows, image.bits(), image.bytesPerLine());
    }
    if (!whole)
        fail(QString::fromLocal8Bit(decoder.message));
    return image;
}
