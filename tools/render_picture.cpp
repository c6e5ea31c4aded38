// Renders a picture file as the window's picture area shows it: stretched over WIDTH x HEIGHT
// on a white ground. Usage: render_picture FILE WIDTH HEIGHT OUT.png
#include "platform/graphics/Canvas.h"
#include "platform/core/Error.h"
#include "platform/pictures/Picture.h"

#include <QGuiApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: render_picture FILE WIDTH HEIGHT OUT.png\n");
        return 2;
    }
    const int width = QString::fromLocal8Bit(argv[2]).toInt();
    const int height = QString::fromLocal8Bit(argv[3]).toInt();
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        std::fprintf(stderr, "render_picture: the size must be 1 to 8192 pixels each way\n");
        return 2;
    }
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    try {
        platform::TPicture picture;
        picture.LoadFromFile(QString::fromLocal8Bit(argv[1]));
        platform::TCanvas canvas(&image);
        picture.StretchDraw(canvas, {0, 0, width, height});
    } catch (const platform::Error &error) {
        std::fprintf(stderr, "render_picture: %s\n", qPrintable(error.Message()));
        return 1;
    }
    return image.save(QString::fromLocal8Bit(argv[4])) ? 0 : 1;
}
