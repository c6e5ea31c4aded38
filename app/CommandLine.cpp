#include "app/CommandLine.h"

#include "app/ListFileNames.h"
#include "app/Version.h"
#include "platform/system/ListFolder.h"

#include <string_view>

namespace {
constexpr std::string_view helpText = R"(Tintora, a colour workbench: mix a colour from red, green and blue scroll bars and
see it on the window, keep the colours you like in a stored list with labels, and let
a random colour engine throw colours at you until one pleases.

Usage: tintora [--help | --version]
Every other argument is ignored.

Keys in the window:
  F1                   show or hide the scrolling help
  Escape               close the window (the lists are saved)
  Alt+letter           the underlined letter of a control: A Add to List, T Text Colour,
                       F Toggle Form, O Form, R Rectangle, G Graphic, S Sound,
                       P start or pause the random colours, D delete all stored colours,
                       H help, X exit
  Menu or Shift+F10    the popup menu of window colours
  Tab, Shift+Tab       move between the controls
  Delete               in a list: remove the chosen entry or label
  Arrows, Page Up/Down, Home, End
                       move the focused colour bar

)";
} // namespace

std::optional<int> AnswerCommandLine(int argc, const char *const *argv, std::ostream &out)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--version") {
            out << "Tintora " << tintoraVersion << '\n';
            return 0;
        }
        if (argument == "--help") {
            const QString folder = platform::ListFolder(listFileNames);
            out << helpText << "The stored colours (" << listFileNames[0].toStdString() << ") and the colour labels ("
                << listFileNames[1].toStdString() << ") are kept in\n  " << folder.toStdString()
                << "\nThat is the program's own folder, or, for an installed copy with no list beside it,\n"
                   "$XDG_DATA_HOME/tintora (by default ~/.local/share/tintora).\n";
            return 0;
        }
    }
    return std::nullopt;
}
