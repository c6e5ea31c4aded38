// What the colour exchange may use of the window: the top panel to drag from, the mixed colour,
// the picture as shown, the stored list, and the window's own rule of where a colour shows.
#include "app/Lister.h"

#include "app/ColourExchange.h"
#include "app/ListKeeper.h"

#include "controls/Gradlabl.h"
#include "controls/jvShape.h"

#include "platform/graphics/Canvas.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Shape.h"

using namespace platform;

namespace {

QByteArrayList EntriesOf(const TComboBox &list)
{
    QByteArrayList entries;
    for (qsizetype i = 0; i < list.Items().Count(); ++i)
        entries.append(list.Items().Item(i));
    return entries;
}

// The picture as the picture area shows it, stretched to its size on the window's face.
TColourExchange::TShownPicture ShownPicture(const TImage &image, TColor face)
{
    if (image.Picture().IsEmpty())
        return {};
    QImage pixels(image.size(), QImage::Format_RGB32);
    pixels.fill(ToQColor(face));
    {
        TCanvas canvas(&pixels);
        image.Picture().StretchDraw(canvas, Rect(0, 0, pixels.width(), pixels.height()));
    }
    return {pixels, QRect(image.mapToGlobal(QPoint(0, 0)), image.size())};
}

} // namespace

void TLister::StartExchange()
{
    TColourExchange::TServices services;
    services.Window = this;
    // The title, the shape and the engine's label cover most of the top panel.
    services.Panel = show;
    services.OverPanel = {huevane, shaper, randshow};
    services.MixedColour = [this] { return MixedColour(); };
    services.FaceColour = [this] { return Color(); };
    services.ShowColour = [this](TColor colour) { return TakeColour(colour); };
    services.ShownPicture = [this] { return ShownPicture(*Image1, Color()); };
    services.StoredEntries = [this] { return EntriesOf(*showme); };
    services.AppendStoredEntries = [this](const QByteArrayList &entries) { Lists().Append(TListKeeper::StoredColours, entries); };
    services.AppendLabel = [this](const QByteArray &label) { Lists().Append(TListKeeper::Labels, label); };
    exchange_ = new TColourExchange(std::move(services));
    for (TScrollBar *bar : {First, Second, Third})
        connect(bar, &QScrollBar::valueChanged, exchange_, &TColourExchange::MixedColourChanged);
}
