#pragma once

#include <QStringList>

// The lines of the scrolling help, in order; empty entries are blank lines.
QStringList HelpText();
