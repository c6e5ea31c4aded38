#pragma once

#include <optional>
#include <ostream>

// The program's command line. "--help" and "--version" print their answer to `out` and the
// program ends with the returned status, before any window exists; every other argument,
// the toolkit's own options included, is ignored (the answer is empty) and the window opens.
std::optional<int> AnswerCommandLine(int argc, const char *const *argv, std::ostream &out);
