/*
 * Loads a metafile once and replays it on demand. FromData asks the enhanced player, then the
 * 16-bit one, whether it recognises the bytes, and keeps the bytes, the format flag and the layout
 * in one shared block. Play pairs a fresh painter with the matching player on each call, so
 * drawing leaves the picture unchanged.
 */
#include "platform/pictures/metafile/Metafile.h"

#include "platform/graphics/Canvas.h"
#include "platform/pictures/metafile/EmfPlayer.h"
#include "platform/core/Error.h"
#include "platform/pictures/metafile/MetafileLayout.h"
#include "platform/pictures/metafile/MetafilePainter.h"
#include "platform/pictures/metafile/WmfPlayer.h"

#include <QPainter>

namespace platform {

struct TMetafile::TContent {
    QByteArray Data;
    bool Enhanced = false;
    TMetafileLayout Layout;
};

TMetafile::TMetafile(std::shared_ptr<const TContent> content) : content_(std::move(content)) {}

TMetafile TMetafile::FromData(const QByteArray &data)
{
    auto content = std::make_shared<TContent>();
    content->Data = data;
    if (TEmfPlayer::Recognises(data)) {
        content->Enhanced = true;
        content->Layout = TEmfPlayer::ReadLayout(content->Data);
    } else if (TWmfPlayer::Recognises(data)) {
        content->Layout = TWmfPlayer::ReadLayout(content->Data);
    } else {
        throw Error(InvalidMetafileMessage());
    }
    // From here the block is reachable only as const, which is what lets copies share it.
    return TMetafile(std::move(content));
}

bool TMetafile::Enhanced() const
{
    return content_->Enhanced;
}

int TMetafile::Width() const
{
    return content_->Layout.Width;
}

int TMetafile::Height() const
{
    return content_->Layout.Height;
}

void TMetafile::StretchDraw(TCanvas &canvas, const TRect &r) const
{
    // An empty rectangle draws nothing; Play has no such check and takes its target as given.
    if (!r.IsEmpty())
        Play(canvas.Painter(), QRectF(r.Left, r.Top, r.Width(), r.Height()));
}

void TMetafile::Play(QPainter &painter, const QRectF &target) const
{
    const TMetafileLayout &layout = content_->Layout;
    TMetafilePainter metafilePainter(painter, layout.Frame, target, layout.DevicePerMillimetre);
    if (content_->Enhanced)
        TEmfPlayer(content_->Data, layout, metafilePainter).Play();
    else
        TWmfPlayer(content_->Data, layout, metafilePainter).Play();
}

} // namespace platform
