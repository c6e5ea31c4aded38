#include "app/ColourExchange.h"

#include "app/ColourPicker.h"
#include "app/ListKeeper.h"
#include "app/Lister.h"
#include "app/ScreenPickRoute.h"
#include "app/ScreenPortal.h"
#include "app/StoredPalette.h"
#include "app/ToolsWindow.h"
#include "controls/Adjustor.h"
#include "controls/Gradlabl.h"
#include "controls/jvShape.h"

#include "platform/core/ColorModels.h"
#include "platform/core/Error.h"
#include "platform/graphics/Canvas.h"
#include "platform/system/Palette.h"
#include "platform/widgets/ColorMime.h"
#include "platform/widgets/ErrorBox.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RadioButton.h"
#include "platform/widgets/Shape.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>
#include <QScreen>
#include <QShortcut>

#include <algorithm>
#include <array>

using namespace controls;
using namespace platform;

namespace {

// A palette of some thousands of colours is a few hundred kilobytes; past this a file is not one.
constexpr qint64 largestPalette = qint64(16) * 1024 * 1024;

struct TPaletteFormat {
    const char *Filter;
    const char *Suffix;
    QByteArray (*Write)(const TPalette &palette);
};

const std::array<TPaletteFormat, 3> kPaletteFormats{{
    {"GIMP palette (*.gpl)", "gpl", [](const TPalette &p) { return GimpPaletteText(p, QStringLiteral("Tintora")); }},
    {"CSS custom properties (*.css)", "css", CssPaletteText},
    {"JSON palette (*.json)", "json", [](const TPalette &p) { return JsonPaletteText(p, QStringLiteral("Tintora")); }},
}};

// "1 colour", "3 colours".
QString Counted(qsizetype count, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

QFileDialog::Options DialogOptions() { return QFileDialog::DontUseNativeDialog; }

QByteArrayList StoredEntries(const TComboBox &list)
{
    QByteArrayList entries;
    for (qsizetype i = 0; i < list.Items().Count(); ++i)
        entries.append(list.Items().Item(i));
    return entries;
}

} // namespace

TColourExchange::TColourExchange(TLister &lister) : QObject(&lister), lister_(lister)
{
    // The keys work in the tools window too.
    const auto bind = [this](QKeySequence keys, auto command) {
        auto *shortcut = new QShortcut(keys, &lister_);
        shortcut->setContext(Qt::ApplicationShortcut);
        connect(shortcut, &QShortcut::activated, this, command);
    };
    bind(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &TColourExchange::CopyColour);
    bind(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), &TColourExchange::PasteColour);
    bind(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T), &TColourExchange::OpenTools);

    // A drop lands on the window whatever lies under it: no control takes the text for itself.
    lister_.setAcceptDrops(true);
    for (QWidget *child : lister_.findChildren<QWidget *>())
        child->setAcceptDrops(false);
    lister_.installEventFilter(this);
    for (QWidget *onPanel : PanelParts())
        onPanel->installEventFilter(this);

    for (QScrollBar *bar : {static_cast<QScrollBar *>(lister_.First), static_cast<QScrollBar *>(lister_.Second),
                            static_cast<QScrollBar *>(lister_.Third)})
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (tools_)
                tools_->Refresh();
        });
}

void TColourExchange::CopyColour()
{
    const TColor colour = lister_.MixedColour();
    QApplication::clipboard()->setMimeData(ColorMimeData(colour));
    if (tools_)
        tools_->SetStatus(QStringLiteral("Copied %1").arg(HexText(colour)));
}

void TColourExchange::PasteColour()
{
    const QMimeData *mime = QApplication::clipboard()->mimeData();
    if (!mime) {
        Report(QStringLiteral("The clipboard is empty"));
        return;
    }
    Take(mime, QStringLiteral("the clipboard"));
}

bool TColourExchange::Take(const QMimeData *mime, const QString &from)
{
    const TColorReading reading = ReadColorMime(*mime);
    if (!reading.Color) {
        Report(QStringLiteral("Nothing taken from %1: %2").arg(from, reading.Problem));
        return false;
    }
    Show(*reading.Color, QStringLiteral("Took %1 from ") + from);
    return true;
}

void TColourExchange::Show(TColor colour, const QString &report)
{
    // A recall shows a colour only where "F&orm" or "&Rectangle" sends it; with neither checked
    // nothing would move, so the user is told what would show it.
    if (!lister_.F1->Checked() && !lister_.F2->Checked()) {
        Report(QStringLiteral("Nothing shows %1: check Form or Rectangle, as for a stored colour").arg(HexText(colour)));
        return;
    }
    // With "F&orm" checked a take ends with the focus on the adjuster, as a recall does. A recall
    // starts from the stored list; a key or a drop may come while the red bar has the focus, and
    // leaving that bar puts the face back to rest. So the focus leaves it before the colour is
    // shown rather than after.
    if (lister_.F1->Checked())
        lister_.udder->setFocus();
    RunGuarded([&] { lister_.TakeColour(colour); });
    if (!tools_)
        return;
    tools_->AddTakenColour(colour);
    tools_->SetStatus(report.arg(HexText(colour)));
}

// Why nothing happened needs the tools window's status line, so it opens the window.
void TColourExchange::Report(const QString &text) { OpenTools()->SetStatus(text); }

TToolsWindow *TColourExchange::OpenTools()
{
    if (!tools_) {
        tools_ = new TToolsWindow(
            {[this] { return lister_.MixedColour(); }, [this] { return lister_.Color(); },
             [this](int size) { PickFromScreen(size); }, [this](int size) { PickFromPicture(size); },
             [this] { RunGuarded([this] { ExportPalette(); }); }, [this] { RunGuarded([this] { ImportPalette(); }); }},
            &lister_);
        tools_->SetScreenPickProblem(ScreenPickProblem());
        // Docked beside the main window, which moves aside where the screen lacks the room, so
        // that none of its controls lies under the tools. (A Wayland desktop places both itself.)
        tools_->adjustSize();
        constexpr int gap = 8;
        const QRect screen = lister_.screen()->availableGeometry();
        const int overflow = lister_.frameGeometry().right() + gap + tools_->width() - screen.right();
        if (overflow > 0)
            lister_.move(lister_.pos().x() - std::min(overflow, lister_.frameGeometry().left() - screen.left()), lister_.pos().y());
        const QRect frame = lister_.frameGeometry();
        tools_->move(std::max(screen.left(), std::min(frame.right() + gap, screen.right() - tools_->width())), frame.top());
    }
    tools_->show();
    tools_->raise();
    tools_->activateWindow();
    return tools_;
}

// The top panel and what is drawn on it: the title, the shape and the engine's label cover most
// of it, and a press on any of them is a press on the panel.
std::array<QWidget *, 4> TColourExchange::PanelParts() const
{
    return {lister_.show, lister_.huevane, lister_.shaper, lister_.randshow};
}

bool TColourExchange::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &lister_)
        return DragFromPanel(static_cast<QWidget *>(watched), event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (drag->mimeData()->hasColor() || drag->mimeData()->hasText())
            drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (drop->source() == nullptr || !lister_.isAncestorOf(qobject_cast<QWidget *>(drop->source())))
            if (Take(drop->mimeData(), QStringLiteral("the drop")))
                drop->acceptProposedAction();
        return true;
    }
    default:
        return false;
    }
}

// The top panel hands out the mixed colour when the left button drags away from it.
bool TColourExchange::DragFromPanel(QWidget *part, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // The title reaches below the panel's edge; only what lies on the panel counts.
        pressedAt_ = part->mapTo(&lister_, mouse->position().toPoint());
        pressed_ = mouse->button() == Qt::LeftButton && lister_.show->geometry().contains(pressedAt_);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        pressed_ = false;
    } else if (event->type() == QEvent::MouseMove && pressed_) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint at = part->mapTo(&lister_, mouse->position().toPoint());
        if ((at - pressedAt_).manhattanLength() < QApplication::startDragDistance())
            return false;
        pressed_ = false;
        const TColor colour = lister_.MixedColour();
        QPixmap swatch(32, 32);
        swatch.fill(ToQColor(colour));
        auto *drag = new QDrag(lister_.show);
        drag->setMimeData(ColorMimeData(colour));
        drag->setPixmap(swatch);
        drag->exec(Qt::CopyAction);
        return true;
    }
    return false;
}

void TColourExchange::PickFromScreen(int sampleSize)
{
    const TScreenPickRoute route = ScreenPickRoute();
    if (route == TScreenPickRoute::None) {
        Report(ScreenPickProblem());
        return;
    }
    if (route == TScreenPickRoute::Portal) {
        auto *portal = new TScreenPortal(this);
        portal->PickColor(
            [this, portal](TColor colour) {
                portal->deleteLater();
                Show(colour, QStringLiteral("Picked %1 from the screen"));
            },
            [this, portal](const QString &problem) {
                portal->deleteLater();
                Report(problem);
            });
        return;
    }
    QScreen *screen = lister_.screen();
    const QImage shot = screen->grabWindow(0).toImage().scaled(screen->geometry().size());
    StartPicker(shot, screen->geometry(), sampleSize);
}

void TColourExchange::PickFromPicture(int sampleSize)
{
    TImage *image = lister_.Image1;
    if (image->Picture().IsEmpty()) {
        Report(QStringLiteral("There is no picture to pick from: open one with \"&Graphic\" first").remove(u'&'));
        return;
    }
    // The picture as the picture area shows it, stretched to its size.
    QImage pixels(image->size(), QImage::Format_RGB32);
    pixels.fill(ToQColor(lister_.Color()));
    {
        TCanvas canvas(&pixels);
        image->Picture().StretchDraw(canvas, Rect(0, 0, pixels.width(), pixels.height()));
    }
    StartPicker(pixels, QRect(image->mapToGlobal(QPoint(0, 0)), image->size()), sampleSize);
}

void TColourExchange::StartPicker(const QImage &pixels, const QRect &area, int sampleSize)
{
    auto *picker = new TColourPicker(pixels, area, sampleSize, &lister_);
    picker->OnPicked = [this](TColor colour) { Show(colour, QStringLiteral("Picked %1")); };
    picker->OnCancelled = [this] { Report(QStringLiteral("Picking cancelled")); };
    picker->show();
}

void TColourExchange::ExportPalette()
{
    const TPaletteFormat &format = kPaletteFormats[std::size_t(tools_->ExportFormat())];
    const QString fileName = QFileDialog::getSaveFileName(tools_, QStringLiteral("Export Palette"),
                                                          QStringLiteral("tintora.") + QLatin1String(format.Suffix),
                                                          QLatin1String(format.Filter), nullptr, DialogOptions());
    if (fileName.isEmpty())
        return;
    const TStoredPalette stored = PaletteOfStoredEntries(StoredEntries(*lister_.showme));
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(format.Write(stored.Palette)) < 0 || !file.commit())
        throw Error(QStringLiteral("Cannot create file %1").arg(fileName));
    QString report = QStringLiteral("Exported %1 to %2")
                         .arg(Counted(qsizetype(stored.Palette.size()), "colour", "colours"), QFileInfo(fileName).fileName());
    if (stored.LeftOut > 0)
        report += QStringLiteral(" (%1 no colour left out)")
                      .arg(Counted(stored.LeftOut, "entry that is", "entries that are"));
    Report(report);
}

void TColourExchange::ImportPalette()
{
    const QString fileName = QFileDialog::getOpenFileName(tools_, QStringLiteral("Import Palette"), QString(),
                                                          QStringLiteral("Palettes (*.gpl *.json);;All files (*)"), nullptr,
                                                          DialogOptions());
    if (fileName.isEmpty())
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Cannot open file %1").arg(fileName));
    if (file.size() > largestPalette)
        throw Error(QStringLiteral("%1 is too large to be a palette").arg(fileName));
    // Read whole before anything is appended: a damaged palette adds nothing.
    const TPalette palette = ReadPalette(file.readAll());
    QByteArrayList entries;
    entries.reserve(palette.size());
    for (const TPaletteEntry &entry : palette)
        entries.append(StoredEntryOf(entry));
    lister_.Lists().Append(TListKeeper::StoredColours, entries);
    Report(QStringLiteral("Imported %1 from %2")
               .arg(Counted(qsizetype(palette.size()), "colour", "colours"), QFileInfo(fileName).fileName()));
}
