/*
 * Sets SIGPIPE and SIGXFSZ to be ignored throughout the process, with an empty mask and no flags.
 */
#include "platform/system/WriteSignals.h"

#include <csignal>
#include <initializer_list>

namespace platform {

void IgnoreWriteFailureSignals()
{
    struct sigaction action {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGPIPE, SIGXFSZ})
        sigaction(signal, &action, nullptr);
}

} // namespace platform
