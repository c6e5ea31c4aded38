#pragma once

// What every gallery does: start the application, take its output folder from the command
// line and write its pictures there as PNG files.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>
#include <functional>

namespace gallery {

// Runs a gallery: draw writes its pictures into the folder named by the first argument,
// made if it does not exist yet. Without the argument, a usage line and status 2.
inline int Run(int argc, char **argv, const std::function<void(const QString &folder)> &draw)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    draw(folder);
    return 0;
}

// Writes image to folder/name.png, enlarged zoom times with hard pixel edges.
inline void SavePng(const QImage &image, const QString &folder, const QString &name, int zoom = 1)
{
    const QImage shown =
        zoom > 1 ? image.scaled(image.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation) : image;
    shown.save(folder + u'/' + name + QStringLiteral(".png"));
}

} // namespace gallery
