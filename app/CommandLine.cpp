/*
 * Turns the program's arguments into a TCommandLine and prints the answers to "--help" and
 * "--version" itself. One pass from left to right fills the fields, so of two options that set the
 * same field the later wins. An argument that sets ExitStatus ends the pass. The format is passed
 * on unchecked, and acting on the result is left to the caller.
 */
#include "app/CommandLine.h"

#include "app/ListFileNames.h"
#include "app/Version.h"
#include "platform/system/ListFolder.h"

#include <string_view>

namespace {
// Ends in a blank line, because ReadCommandLine prints the paragraph about the list files and
// their folder straight after it.
constexpr std::string_view helpText = R"(Tintora, a colour workbench: mix a colour from red, green and blue scroll bars and
see it on the window, keep the colours you like in a stored list with labels, and let
a random colour engine throw colours at you until one pleases.

Usage: tintora [--help | --version | --tools]
       tintora --pick [--format hex|rgb|hsl|oklch|json]
       tintora --list [--format hex|json|gpl]
  --help               print this and end
  --version            print the version and end
  --tools              open the colour tools window along with the main window
  --pick               pick a colour from the screen without the main window and print
                       it (#RRGGBB unless --format says otherwise); status 0, or 1 when
                       Escape cancels, or 2 with the reason when the screen cannot be
                       picked from
  --list               print the stored colours with their labels, one a line in their
                       order (hex: "#RRGGBB label"; gpl: a GIMP palette; json); opens
                       no window and writes no file
Every other argument is ignored.

Keys in the window:
  F1                   show or hide the scrolling help
  Escape               close the window (the lists are saved); in the tools window,
                       close only that
  Alt+letter           the underlined letter of a control: A Add to List, T Text Colour,
                       F Toggle Form, O Form, R Rectangle, G Graphic, S Sound,
                       P start or pause the random colours, D delete all stored colours,
                       H help, X exit
  Menu or Shift+F10    the popup menu of window colours
  Ctrl+Shift+C         copy the colour as #RRGGBB
  Ctrl+Shift+V         paste a colour (#RGB, #RRGGBB, rgb(r, g, b) or r,g,b)
  Ctrl+Shift+T         the colour tools: notations, contrast, pick from the screen or
                       the picture, palette export and import, colour names, vision
                       simulation and harmonies
  Tab, Shift+Tab       move between the controls
  Delete               in a list: remove the chosen entry or label
  Arrows, Page Up/Down, Home, End
                       move the focused colour bar
A colour dropped anywhere on the window is taken; drag the top panel to hand the mixed
colour to another program.

)";

constexpr std::string_view copyrightText = R"(Copyright (C) 2026-2027 The Tintora developers
License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
)";
} // namespace

// Starts at argv[1], since argv[0] is the program's name; with no further arguments the defaults
// of TCommandLine come back. Each argv[i] below argc must be a valid string, as a string_view is
// built from it.
TCommandLine ReadCommandLine(int argc, const char *const *argv, std::ostream &out)
{
    TCommandLine line;
    // The test asks whether ExitStatus holds a value, not what the value is, so status 0 stops the
    // loop too: "--version --help" prints only the version.
    for (int i = 1; i < argc && !line.ExitStatus; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--version") {
            out << "Tintora " << tintoraVersion << '\n' << copyrightText;
            line.ExitStatus = 0;
        } else if (argument == "--help") {
            const QString folder = platform::ListFolder(listFileNames);
            // The indexes follow the order of listFileNames: 0 is the stored colours, 1 the
            // labels. Reordering that list would swap the names in this sentence.
            out << helpText << "The stored colours (" << listFileNames[0].toStdString() << ") and the colour labels ("
                << listFileNames[1].toStdString() << ") are kept in\n  " << folder.toStdString()
                << "\nThat is the program's own folder, or, for an installed copy with no list beside it,\n"
                   "$XDG_DATA_HOME/tintora (by default ~/.local/share/tintora).\n";
            line.ExitStatus = 0;
        } else if (argument == "--tools") {
            line.OpenTools = true;
        } else if (argument == "--pick") {
            // Pick and List share one field, so "--pick --list" ends as List.
            line.Command = TCommandLine::TCommand::Pick;
        } else if (argument == "--list") {
            line.Command = TCommandLine::TCommand::List;
        } else if (argument == "--format" && i + 1 < argc) {
            // The increment consumes the value, so it is not read as an option: "--format --list"
            // makes "--list" the format and leaves the command as it was. A "--format" with
            // nothing after it matches no branch and the format stays as it was.
            line.Format = QString::fromLocal8Bit(argv[++i]);
        } else if (argument.starts_with("--format=")) {
            // 9 is the length of "--format=", so "--format=rgb" gives "rgb". With nothing after
            // the sign the format becomes empty and does not fall back to "hex".
            line.Format = QString::fromLocal8Bit(argument.substr(9));
        }
    }
    return line;
}
