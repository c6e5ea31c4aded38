/*
 * Answers the command line's pick and list requests by writing results to one stream and problems
 * to another, and returns the process's exit status. The two text functions turn colours into the
 * requested format, and their empty result doubles as the test for an unknown format. A pick goes
 * through RefusedPick before the application exists, then PickAndPrint, which relies on that check
 * and waits in the event loop for the loupe or the portal. Listing needs no event loop: it checks
 * the format, reads the file and prints.
 */
#include "app/ScriptCommands.h"

#include "app/ColourPicker.h"
#include "app/ListFileNames.h"
#include "app/ScreenPickRoute.h"
#include "app/ScreenPortal.h"
#include "app/StoredPalette.h"

#include "platform/core/ColorModels.h"
#include "platform/core/Error.h"
#include "platform/system/ListFolder.h"
#include "platform/system/Palette.h"
#include "platform/system/StringFile.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

using namespace platform;

namespace {

constexpr int usageStatus = 2;

int UnknownFormat(const QString &command, const QString &format, const char *known, std::ostream &err)
{
    err << "tintora: " << command.toStdString() << " has no format \"" << format.toStdString() << "\"; use "
        << known << '\n';
    return usageStatus;
}

} // namespace

// Formats are compared exactly, case included, so "HEX" is unknown and gives nothing.
std::optional<QString> PickedColourText(TColor colour, const QString &format)
{
    if (format == u"hex")
        return HexText(colour);
    if (format == u"rgb")
        return RgbText(colour);
    if (format == u"hsl")
        return HslText(colour);
    if (format == u"oklch")
        return OklchText(colour);
    if (format == u"json") {
        // Both JSON fields are built from this one resolved value, so the hex text and the channel
        // numbers agree.
        const TColor c = ColorToRGB(colour);
        return QStringLiteral("{\"hex\": \"%1\", \"rgb\": [%2, %3, %4]}")
            .arg(HexText(c))
            .arg(GetRValue(c))
            .arg(GetGValue(c))
            .arg(GetBValue(c));
    }
    return std::nullopt;
}

std::optional<QByteArray> StoredColoursText(const QByteArrayList &entries, const QString &format)
{
    // Converted before the format is looked at, which costs nothing in the format check, as that
    // passes an empty list.
    const TPalette palette = PaletteOfStoredEntries(entries).Palette;
    if (format == u"gpl")
        return PaletteText(TPaletteFormat::Gimp, palette, QStringLiteral("Tintora"));
    if (format == u"json")
        return PaletteText(TPaletteFormat::Json, palette, QStringLiteral("Tintora"));
    if (format != u"hex")
        return std::nullopt;
    QByteArray lines;
    // The space is added only with a name, so an unlabelled colour is a bare "#7F44D4" with no
    // trailing blank.
    for (const TPaletteEntry &entry : palette)
        lines += (entry.Name.isEmpty() ? HexText(entry.Color) : HexText(entry.Color) + u' ' + entry.Name).toUtf8() + '\n';
    return lines;
}

std::optional<int> RefusedPick(const QString &format, std::ostream &err)
{
    // Black is only a probe: the text is thrown away, and what counts is whether the format yields
    // one.
    if (!PickedColourText(clBlack, format))
        return UnknownFormat(QStringLiteral("--pick"), format, "hex, rgb, hsl, oklch or json", err);
    // Without a display the toolkit could not even start, let alone show a picker.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        err << "tintora: there is no display to pick from\n";
        return usageStatus;
    }
    return std::nullopt;
}

int PickAndPrint(const QString &format, std::ostream &out, std::ostream &err)
{
    const TScreenPickRoute route = ScreenPickRoute();
    if (route == TScreenPickRoute::None) {
        err << "tintora: " << ScreenPickProblem().toStdString() << '\n';
        return usageStatus;
    }
    // The format is copied, but the stream is held by reference; that holds because exec() below
    // keeps this function running until a callback ends the loop. The dereference needs a format
    // that RefusedPick has accepted.
    const auto picked = [&out, format](TColor colour) {
        out << PickedColourText(colour, format)->toStdString() << '\n' << std::flush;
        QCoreApplication::exit(0);
    };
    if (route == TScreenPickRoute::Portal) {
        // PickColor returns at once; its callbacks arrive through the loop started below, and the
        // status they pass to exit() becomes this function's result.
        auto *portal = new TScreenPortal(qApp);
        portal->PickColor(picked, [&err](const QString &problem, bool cancelled) {
            // The user's cancel is no fault: it ends quietly, as Escape on the loupe does.
            if (cancelled) {
                QCoreApplication::exit(1);
                return;
            }
            err << "tintora: " << problem.toStdString() << '\n';
            QCoreApplication::exit(usageStatus);
        });
        return QCoreApplication::exec();
    }
    // The screen under the pointer, where a shortcut's user is looking.
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    // screenAt() gives null when the pointer lies on no screen.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // The screen is grabbed before the picker exists, so the loupe never appears in its own image.
    auto *picker = new TColourPicker(GrabScreen(screen), screen->geometry(), 1, nullptr);
    picker->OnPicked = picked;
    picker->OnCancelled = [] { QCoreApplication::exit(1); };
    picker->show();
    return QCoreApplication::exec();
}

int ListStoredColours(const QString &format, std::ostream &out, std::ostream &err)
{
    // Trying the format on an empty list refuses an unknown one before the disk is touched.
    if (!StoredColoursText({}, format))
        return UnknownFormat(QStringLiteral("--list"), format, "hex, json or gpl", err);
    const QString fileName = QDir(ListFolder(listFileNames)).filePath(coloursFileName);
    QByteArrayList entries;
    // A missing file is an empty list, not an error: "hex" then prints nothing and the status is
    // still 0. A file that exists but cannot be read ends with 1 and leaves the output empty.
    if (QFileInfo::exists(fileName)) {
        try {
            entries = LoadLinesFromFile(fileName).ToList();
        } catch (const Error &error) {
            err << "tintora: " << error.Message().toStdString() << '\n';
            return 1;
        }
    }
    // The dereference is sound because the same format passed the check at the top, and the
    // entries do not affect whether there is a result.
    out << StoredColoursText(entries, format)->toStdString() << std::flush;
    return 0;
}
