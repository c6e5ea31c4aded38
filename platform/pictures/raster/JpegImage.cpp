#include "platform/pictures/raster/JpegImage.h"

#include "platform/core/Error.h"
#include "platform/pictures/raster/PictureLimits.h"

#include <QSysInfo>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <jerror.h>

namespace platform {

namespace {

// A progressive file may declare thousands of tiny scans, each a pass over the whole image.
constexpr int kMaxScans = 1000;
// The library's own buffers: a progressive image keeps every coefficient until the end.
constexpr long kMaxLibraryMemory = 768L * 1024 * 1024;

// Fatal errors reach error_exit, which must not return: it jumps back into DecodeGuarded.
struct TJpegErrors {
    jpeg_error_mgr manager; // first, so that the library's pointer to it is a pointer to us
    std::jmp_buf jump;
};

[[noreturn]] void ErrorExit(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<TJpegErrors *>(cinfo->err)->jump, 1);
}

[[noreturn]] void Fail(j_common_ptr cinfo, int code)
{
    cinfo->err->msg_code = code;
    ErrorExit(cinfo);
}

// Warnings (a file cut short, corrupt data) go nowhere; decoding goes on as the library sees fit.
void IgnoreMessage(j_common_ptr) {}

void LimitScans(j_common_ptr cinfo)
{
    if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxScans)
        Fail(cinfo, JERR_BAD_PROGRESSION);
}

// The library writes these bytes straight into RGB32 rows, with an opaque alpha byte.
constexpr J_COLOR_SPACE kRgb32Space = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRA : JCS_EXT_ARGB;

void StoreCmykRow(const JSAMPLE *in, QRgb *out, const jpeg_decompress_struct &cinfo)
{
    const int width = int(cinfo.output_width);
    // Adobe's writers store CMYK inverted, so that each value already is the ink's complement.
    const int flip = cinfo.saw_Adobe_marker ? 0 : 255;
    for (int x = 0; x < width; ++x) {
        const JSAMPLE *p = in + 4 * x;
        const int k = p[3] ^ flip;
        out[x] = qRgb((p[0] ^ flip) * k / 255, (p[1] ^ flip) * k / 255, (p[2] ^ flip) * k / 255);
    }
}

// The library may jump back to the setjmp below from any of its calls, so this function
// holds no object with a destructor: the image lives with the caller.
bool DecodeGuarded(jpeg_decompress_struct &cinfo, TJpegErrors &errors, jpeg_progress_mgr &progress,
                   const QByteArray &data, QImage &image)
{
    if (setjmp(errors.jump) != 0)
        return false;
    jpeg_create_decompress(&cinfo);
    cinfo.mem->max_memory_to_use = kMaxLibraryMemory;
    cinfo.progress = &progress;
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char *>(data.constData()), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    if (!FitsPictureLimit(cinfo.image_width, cinfo.image_height))
        Fail(reinterpret_cast<j_common_ptr>(&cinfo), JERR_IMAGE_TOO_BIG);
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : kRgb32Space;

    jpeg_start_decompress(&cinfo);
    image = QImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB32);
    if (image.isNull())
        Fail(reinterpret_cast<j_common_ptr>(&cinfo), JERR_OUT_OF_MEMORY);
    JSAMPARRAY cmykRow = cmyk ? cinfo.mem->alloc_sarray(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                         cinfo.output_width * cinfo.output_components, 1)
                              : nullptr;
    while (cinfo.output_scanline < cinfo.output_height) {
        const int y = int(cinfo.output_scanline);
        JSAMPROW row = cmyk ? cmykRow[0] : image.scanLine(y);
        jpeg_read_scanlines(&cinfo, &row, 1);
        if (cmyk)
            StoreCmykRow(row, reinterpret_cast<QRgb *>(image.scanLine(y)), cinfo);
    }
    // Not jpeg_finish_decompress: every row is here, and junk after the image is no error.
    return true;
}

} // namespace

QImage DecodeJpeg(const QByteArray &data)
{
    jpeg_decompress_struct cinfo{};
    TJpegErrors errors{};
    cinfo.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = ErrorExit;
    errors.manager.output_message = IgnoreMessage;
    jpeg_progress_mgr progress{};
    progress.progress_monitor = LimitScans;

    QImage image;
    const bool decoded = DecodeGuarded(cinfo, errors, progress, data, image);
    jpeg_destroy_decompress(&cinfo);
    if (!decoded)
        throw Error(QStringLiteral("JPEG error #%1").arg(errors.manager.msg_code));
    return image;
}

} // namespace platform
