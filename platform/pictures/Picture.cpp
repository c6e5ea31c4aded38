#include "platform/pictures/Picture.h"

#include "platform/pictures/raster/BmpImage.h"
#include "platform/graphics/Canvas.h"
#include "platform/core/Error.h"
#include "platform/core/Events.h"
#include "platform/pictures/raster/IconImage.h"
#include "platform/pictures/raster/JpegImage.h"
#include "platform/pictures/metafile/Metafile.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include <array>

namespace platform {

namespace {

// Decode is null for the metafile formats, which are played back rather than decoded.
struct TFormat {
    const char *Extension;
    TGraphicKind Kind;
    QImage (*Decode)(const QByteArray &data);
};

constexpr std::array kFormats{
    TFormat{"bmp", TGraphicKind::gkBitmap, DecodeBmp},   TFormat{"ico", TGraphicKind::gkIcon, DecodeIcon},
    TFormat{"jpg", TGraphicKind::gkJpeg, DecodeJpeg},    TFormat{"jpeg", TGraphicKind::gkJpeg, DecodeJpeg},
    TFormat{"wmf", TGraphicKind::gkMetafile, nullptr},   TFormat{"emf", TGraphicKind::gkMetafile, nullptr},
};

const TFormat &FormatOf(const QString &extension)
{
    const QString lower = extension.toLower();
    for (const TFormat &format : kFormats)
        if (lower == QLatin1String(format.Extension))
            return format;
    throw Error(QStringLiteral("Unknown picture file extension (.%1)").arg(extension));
}

// The records are parsed once here and played back at every drawing. The header tells the
// two formats apart, so either extension loads either format, as the viewers of both do.
TPicture::TMetafileDrawing ReadMetafile(const QByteArray &data)
{
    const TMetafile metafile = TMetafile::FromData(data);
    return {metafile.Width(), metafile.Height(),
            [metafile](TCanvas &canvas, const TRect &r) { metafile.StretchDraw(canvas, r); }};
}

} // namespace

// The extension is judged before the file is opened, as the format decides everything else.
void TPicture::LoadFromFile(const QString &fileName)
{
    const QString extension = QFileInfo(fileName).suffix();
    FormatOf(extension);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Cannot open file %1").arg(fileName));
    LoadFromData(file.readAll(), extension);
}

void TPicture::LoadFromData(const QByteArray &data, const QString &extension)
{
    const TFormat &format = FormatOf(extension);
    if (format.Decode)
        Set(format.Kind, format.Decode(data), {});
    else
        Set(format.Kind, QImage(), ReadMetafile(data));
}

void TPicture::SetBitmap(const QImage &image)
{
    if (image.isNull())
        Clear();
    else
        Set(TGraphicKind::gkBitmap, image.convertToFormat(QImage::Format_RGB32), {});
}

void TPicture::Assign(const TPicture &source)
{
    if (&source != this)
        Set(source.kind_, source.image_, source.metafile_);
}

void TPicture::Clear()
{
    Set(TGraphicKind::gkNone, QImage(), {});
}

void TPicture::Set(TGraphicKind kind, QImage image, TMetafileDrawing metafile)
{
    kind_ = kind;
    image_ = std::move(image);
    metafile_ = std::move(metafile);
    Fire(OnChange);
}

int TPicture::Width() const
{
    return kind_ == TGraphicKind::gkMetafile ? metafile_.Width : image_.width();
}

int TPicture::Height() const
{
    return kind_ == TGraphicKind::gkMetafile ? metafile_.Height : image_.height();
}

void TPicture::Draw(TCanvas &canvas, int x, int y) const
{
    StretchDraw(canvas, Rect(x, y, x + Width(), y + Height()));
}

void TPicture::StretchDraw(TCanvas &canvas, const TRect &r) const
{
    switch (kind_) {
    case TGraphicKind::gkNone:
        break;
    case TGraphicKind::gkMetafile:
        metafile_.StretchDraw(canvas, r);
        break;
    case TGraphicKind::gkIcon:
        // Blended over what lies beneath; between its own transfers the canvas keeps its
        // painter unsmoothed and composing source over destination.
        if (!r.IsEmpty())
            canvas.Painter().drawImage(QRectF(r.Left, r.Top, r.Width(), r.Height()), image_);
        break;
    case TGraphicKind::gkBitmap:
    case TGraphicKind::gkJpeg:
        canvas.StretchDraw(r, image_);
        break;
    }
}

} // namespace platform
