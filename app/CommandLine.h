#pragma once

#include <optional>
#include <ostream>

// What the program's command line asks for. "--help" and "--version" print their answer to
// `out` and the program ends with ExitStatus, before any window exists; "--tools" opens the
// colour tools window along with the main window. Every other argument, the toolkit's own
// options included, is ignored.
struct TCommandLine {
    std::optional<int> ExitStatus;
    bool OpenTools = false;
};

TCommandLine ReadCommandLine(int argc, const char *const *argv, std::ostream &out);
