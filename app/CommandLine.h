#pragma once

#include <optional>
#include <ostream>

#include <QString>

// What the program's command line asks for. "--help" and "--version" print their answer to
// `out` and the program ends with ExitStatus, before any window exists; "--tools" opens the
// colour tools window along with the main window; "--pick" and "--list" answer a script
// instead of opening the window, in the "--format" that follows. Every other argument, the
// toolkit's own options included, is ignored.
struct TCommandLine {
    enum class TCommand { Window, Pick, List };

    std::optional<int> ExitStatus;
    bool OpenTools = false;
    TCommand Command = TCommand::Window;
    // As typed; whether the command knows it is the command's to say.
    QString Format = QStringLiteral("hex");
};

TCommandLine ReadCommandLine(int argc, const char *const *argv, std::ostream &out);
