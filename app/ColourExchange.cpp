/*
 * Moves colours between the window's mixed colour and the clipboard, drags, the screen, the shown
 * picture and palette files. A single colour that comes in ends in Show, which hands it to the
 * window and notes it in the tools window if there is one; pasted and dropped data pass through
 * Take first. Refusals and file results go to Report, which opens the tools window for its status
 * line. That window is built on first use and calls back through lambdas, which is how the pickers
 * and palette files are started.
 */
#include "app/ColourExchange.h"

#include "app/ColourPicker.h"
#include "app/ScreenPickRoute.h"
#include "app/ScreenPortal.h"
#include "app/StoredPalette.h"
#include "app/ToolsWindow.h"

#include "platform/core/AnsiText.h"
#include "platform/core/ColorModels.h"
#include "platform/core/Error.h"
#include "platform/system/Palette.h"
#include "platform/widgets/ColorMime.h"
#include "platform/widgets/ErrorBox.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QSaveFile>
#include <QScreen>
#include <QShortcut>

#include <algorithm>

using namespace platform;

namespace {

// A palette of some thousands of colours is a few hundred kilobytes; past this a file is not one.
constexpr qint64 largestPalette = qint64(16) * 1024 * 1024;

// "1 colour", "3 colours".
QString Counted(qsizetype count, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

QFileDialog::Options DialogOptions() { return QFileDialog::DontUseNativeDialog; }

} // namespace

// The window is taken from services_, since the parameter has been moved from by then; this relies
// on services_ being declared before window_. The window is also the QObject parent and so deletes
// the exchange.
TColourExchange::TColourExchange(TServices services)
    : QObject(services.Window), services_(std::move(services)), window_(*services_.Window)
{
    // The keys work in the tools window too.
    const auto bind = [this](QKeySequence keys, auto command) {
        auto *shortcut = new QShortcut(keys, &window_);
        shortcut->setContext(Qt::ApplicationShortcut);
        connect(shortcut, &QShortcut::activated, this, command);
    };
    bind(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &TColourExchange::CopyColour);
    bind(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), &TColourExchange::PasteColour);
    bind(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T), &TColourExchange::OpenTools);

    // A drop lands on the window whatever lies under it: no control takes the text for itself.
    window_.setAcceptDrops(true);
    // Qt offers a drag to the nearest widget under the pointer that accepts drops, so with the
    // children switched off it climbs to the window. Only children present now are reached: build
    // the exchange after the window's controls.
    for (QWidget *child : window_.findChildren<QWidget *>())
        child->setAcceptDrops(false);
    window_.installEventFilter(this);
    services_.Panel->installEventFilter(this);
    for (QWidget *overPanel : services_.OverPanel)
        overPanel->installEventFilter(this);
}

void TColourExchange::MixedColourChanged()
{
    if (tools_)
        tools_->Refresh();
}

void TColourExchange::CopyColour()
{
    const TColor colour = services_.MixedColour();
    QApplication::clipboard()->setMimeData(ColorMimeData(colour));
    // Unlike Report, this does not open the tools window, so a copy made without it stays silent.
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

// The shared path of paste and drop. The result tells the drop handler whether to accept, so false
// has to mean that no colour was shown.
bool TColourExchange::Take(const QMimeData *mime, const QString &from)
{
    const TColorReading reading = ReadColorMime(*mime);
    if (!reading.Color) {
        Report(QStringLiteral("Nothing taken from %1: %2").arg(from, reading.Problem));
        return false;
    }
    // The %1 stays open here and is filled by Show with the hex text, so `from` must hold no %1 of
    // its own.
    Show(*reading.Color, QStringLiteral("Took %1 from ") + from);
    return true;
}

void TColourExchange::Show(TColor colour, const QString &report)
{
    // Starts true, so the hint below appears only when ShowColour has really returned false, not
    // when it ended in an error.
    bool previewed = true;
    RunGuarded([&] { previewed = services_.ShowColour(colour); });
    if (!tools_)
        return;
    tools_->AddTakenColour(colour);
    // The bars hold it either way; where nothing previews it the user is told what would.
    tools_->SetStatus(report.arg(HexText(colour))
                      + (previewed ? QString() : QStringLiteral("; check Form or Rectangle to see it on the window")));
}

// Why nothing happened needs the tools window's status line, so it opens the window.
void TColourExchange::Report(const QString &text) { OpenTools()->SetStatus(text); }

TToolsWindow *TColourExchange::OpenTools()
{
    if (!tools_) {
        // The callbacks are matched by position, so their order has to follow the members of the
        // struct they fill. ExportPalette and ImportPalette throw Error on failure, which is why
        // they run under RunGuarded.
        tools_ = new TToolsWindow(
            {services_.MixedColour, services_.FaceColour, [this](int size) { PickFromScreen(size); },
             [this](int size) { PickFromPicture(size); }, [this] { RunGuarded([this] { ExportPalette(); }); },
             [this] { RunGuarded([this] { ImportPalette(); }); },
             [this](TColor colour) { Show(colour, QStringLiteral("Took %1 from the harmonies")); },
             [this](TColor colour) { RunGuarded([this, colour] { StoreColour(colour); }); },
             [this](const QString &label) { RunGuarded([this, &label] { services_.AppendLabel(StringToAnsi(label)); }); }},
            &window_);
        tools_->SetScreenPickProblem(ScreenPickProblem());
        // Docked beside the main window, which moves aside where the screen lacks the room, so
        // that none of its controls lies under the tools. (A Wayland desktop places both itself.)
        tools_->adjustSize();
        constexpr int gap = 8;
        const QRect screen = window_.screen()->availableGeometry();
        // On a screen whose right edge is 1279, a frame from 200 to 999 and tools 400 wide give
        // 999 + 8 + 400 - 1279 = 128, so the main window moves 128 to the left. Had the frame
        // started at 50, it would move only 50, to the screen's edge.
        const int overflow = window_.frameGeometry().right() + gap + tools_->width() - screen.right();
        if (overflow > 0)
            window_.move(window_.pos().x() - std::min(overflow, window_.frameGeometry().left() - screen.left()), window_.pos().y());
        // Read again because the move changed it. In the first case the frame now ends at 871 and
        // both limits give 879. Where the window could not move far enough, the second limit wins
        // and the tools overlap it instead of leaving the screen.
        const QRect frame = window_.frameGeometry();
        tools_->move(std::max(screen.left(), std::min(frame.right() + gap, screen.right() - tools_->width())), frame.top());
    }
    tools_->show();
    tools_->raise();
    tools_->activateWindow();
    return tools_;
}

bool TColourExchange::eventFilter(QObject *watched, QEvent *event)
{
    // The filter is installed on widgets only, and one that is not the main window is the panel or
    // lies over it, so the cast holds.
    if (watched != &window_)
        return DragFromPanel(static_cast<QWidget *>(watched), event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both. Only the kind of
        // data is checked here; whether a text names a colour is settled at the drop.
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (drag->mimeData()->hasColor() || drag->mimeData()->hasText())
            drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        // A null source means another program. A drag that began inside this window, such as the
        // panel's own, is ignored, or the mixed colour would be dropped onto itself.
        if (drop->source() == nullptr || !window_.isAncestorOf(qobject_cast<QWidget *>(drop->source())))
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
        pressedAt_ = part->mapTo(&window_, mouse->position().toPoint());
        pressed_ = mouse->button() == Qt::LeftButton && services_.Panel->geometry().contains(pressedAt_);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        pressed_ = false;
    } else if (event->type() == QEvent::MouseMove && pressed_) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint at = part->mapTo(&window_, mouse->position().toPoint());
        // Shorter travel still counts as a click. The length is |dx| + |dy|: with a drag distance
        // of 10, 6 across and 4 down is enough.
        if ((at - pressedAt_).manhattanLength() < QApplication::startDragDistance())
            return false;
        // Disarmed first, because the release may not arrive here once the drag runs, and the next
        // move would then start another.
        pressed_ = false;
        DragColor(services_.MixedColour(), services_.Panel);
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
        // The answer comes through one of the two callbacks, and each disposes of the portal.
        // deleteLater is used because the portal may still be in the middle of the call.
        auto *portal = new TScreenPortal(this);
        portal->PickColor(
            [this, portal](TColor colour) {
                portal->deleteLater();
                Show(colour, QStringLiteral("Picked %1 from the screen"));
            },
            [this, portal](const QString &problem, bool) {
                portal->deleteLater();
                Report(problem);
            });
        return;
    }
    QScreen *screen = window_.screen();
    // The grab is complete before the picker is created, so the picker cannot appear in its own
    // picture.
    StartPicker(GrabScreen(screen), screen->geometry(), sampleSize);
}

void TColourExchange::PickFromPicture(int sampleSize)
{
    const TShownPicture picture = services_.ShownPicture();
    if (picture.Pixels.isNull()) {
        Report(QStringLiteral("There is no picture to pick from: open one with \"&Graphic\" first").remove(u'&'));
        return;
    }
    StartPicker(picture.Pixels, picture.Area, sampleSize);
}

void TColourExchange::StartPicker(const QImage &pixels, const QRect &area, int sampleSize)
{
    // The picker deletes itself on closing, so no pointer is kept. Its handlers are set before
    // show, as input can arrive from then on.
    auto *picker = new TColourPicker(pixels, area, sampleSize, &window_);
    picker->OnPicked = [this](TColor colour) { Show(colour, QStringLiteral("Picked %1")); };
    picker->OnCancelled = [this] { Report(QStringLiteral("Picking cancelled")); };
    picker->show();
}

void TColourExchange::ExportPalette()
{
    const TPaletteFormat format = tools_->ExportFormat();
    const QString fileName = QFileDialog::getSaveFileName(tools_, QStringLiteral("Export Palette"),
                                                          QStringLiteral("tintora.") + PaletteSuffix(format),
                                                          PaletteFilter(format), nullptr, DialogOptions());
    if (fileName.isEmpty())
        return;
    const TStoredPalette stored = PaletteOfStoredEntries(services_.StoredEntries());
    // QSaveFile writes to a temporary file that commit puts in place, so a failed open, write or
    // commit leaves an existing palette as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(PaletteText(format, stored.Palette, QStringLiteral("Tintora"))) < 0
        || !file.commit())
        throw Error(QStringLiteral("Cannot create file %1").arg(fileName));
    QString report = QStringLiteral("Exported %1 to %2")
                         .arg(Counted(qsizetype(stored.Palette.size()), "colour", "colours"), QFileInfo(fileName).fileName());
    // One skipped entry reads "(1 entry that is no colour left out)", two read "(2 entries that
    // are no colour left out)".
    if (stored.LeftOut > 0)
        report += QStringLiteral(" (%1 no colour left out)")
                      .arg(Counted(stored.LeftOut, "entry that is", "entries that are"));
    Report(report);
}

void TColourExchange::StoreColour(TColor colour)
{
    services_.AppendStoredEntries({StoredEntryOf({colour, QString()})});
    Report(QStringLiteral("Added %1 to the stored colours").arg(HexText(colour)));
}

void TColourExchange::ImportPalette()
{
    const QString fileName = QFileDialog::getOpenFileName(tools_, QStringLiteral("Import Palette"), QString(),
                                                          ReadablePalettesFilter(), nullptr, DialogOptions());
    if (fileName.isEmpty())
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Cannot open file %1").arg(fileName));
    // Tested before reading, so an oversized file is not loaded into memory.
    if (file.size() > largestPalette)
        throw Error(QStringLiteral("%1 is too large to be a palette").arg(fileName));
    // Read whole before anything is appended: a damaged palette adds nothing.
    const TPalette palette = ReadPalette(file.readAll());
    QByteArrayList entries;
    entries.reserve(palette.size());
    for (const TPaletteEntry &entry : palette)
        entries.append(StoredEntryOf(entry));
    services_.AppendStoredEntries(entries);
    Report(QStringLiteral("Imported %1 from %2")
               .arg(Counted(qsizetype(palette.size()), "colour", "colours"), QFileInfo(fileName).fileName()));
}
