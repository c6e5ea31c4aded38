// Decoding the size of the picture stored with the window, 433 x 205, as JPEG and as a
// 24-bit bitmap. The JPEG is compressed here with libjpeg, so the benchmark needs no files.

#include "platform/pictures/Picture.h"

#include <QBuffer>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace {

constexpr int kWidth = 433;
constexpr int kHeight = 205;
constexpr int kQuality = 85;

// Smooth colour waves with a little grain, so that the JPEG holds detail like a photograph.
QImage PhotoLike()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB888);
    unsigned grain = 12345;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            grain = grain * 1103515245u + 12345u;
            const int noise = int(grain >> 28) - 8;
            auto wave = [&](double fx, double fy, double phase) {
                return qBound(0, int(128 + 100 * std::sin(fx * x + fy * y + phase)) + noise, 255);
            };
            image.setPixel(x, y, qRgb(wave(0.031, 0.011, 0), wave(0.017, 0.043, 1), wave(0.052, -0.023, 2)));
        }
    return image;
}

QByteArray EncodeJpeg(const QImage &image)
{
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors); // well-formed input from the line above: no error to recover from
    jpeg_create_compress(&cinfo);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(image.width());
    cinfo.image_height = JDIMENSION(image.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, kQuality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    const QByteArray data(reinterpret_cast<const char *>(buffer), qsizetype(size));
    std::free(buffer);
    return data;
}

QByteArray EncodeBmp(const QImage &image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return data;
}

void Decode(benchmark::State &state, const QByteArray &data, const QString &extension)
{
    platform::TPicture picture;
    for (auto _ : state) {
        picture.LoadFromData(data, extension);
        benchmark::DoNotOptimize(picture.Image().constBits());
    }
    state.SetBytesProcessed(state.iterations() * data.size());
}

void BM_DecodeJpeg(benchmark::State &state)
{
    Decode(state, EncodeJpeg(PhotoLike()), QStringLiteral("jpg"));
}

void BM_DecodeBmp24(benchmark::State &state)
{
    Decode(state, EncodeBmp(PhotoLike()), QStringLiteral("bmp"));
}

} // namespace

BENCHMARK(BM_DecodeJpeg);
BENCHMARK(BM_DecodeBmp24);
BENCHMARK_MAIN();
