// Starts a program, waits for its first top-level window to map, and prints what the start
// cost: wall time, CPU of the process (all its threads) and its peak resident memory at that
// moment. It then asks the window to close, as the close box does, and prints the time to
// the program's exit and its peak memory over its whole life.
//
//   startup_probe SETTLE_MS FOLDER PROGRAM [ARGS...]
//
// The program runs in FOLDER; SETTLE_MS is how long the window stays open before the close
// request. Output: one line of key=value pairs. Needs DISPLAY and no window manager (the
// window must be a direct child of the root window, marked with the program's process id).
#include <xcb/xcb.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// How long a close request may go unanswered before it is sent again.
constexpr double repeatMs = 5000;
constexpr int maxRepeats = 2;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// utime + stime of the whole process from /proc/PID/stat, in milliseconds (clock ticks).
double StatCpuMilliseconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    const auto close = text.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long long utime = 0, stime = 0;
    // Fields after the name start at the state (field 3); utime and stime are 14 and 15.
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            utime = std::stoll(field);
        if (i == 15)
            stime = std::stoll(field);
    }
    return double(utime + stime) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// The run time of every thread from /proc/PID/task/*/schedstat, in milliseconds: the same
// CPU as the ticks above but to the nanosecond.
double ScheduledCpuMilliseconds(pid_t pid)
{
    double total = 0;
    std::error_code error;
    for (const auto &task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long nanoseconds = 0;
        if (schedstat >> nanoseconds)
            total += double(nanoseconds) / 1e6;
    }
    return total;
}

long StatusKilobytes(pid_t pid, const std::string &key)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0)
            return std::strtol(line.c_str() + key.size() + 1, nullptr, 10);
    return -1;
}

xcb_atom_t Atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The process that says it owns the window (_NET_WM_PID), 0 when it says nothing.
uint32_t WindowPid(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t pidAtom)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    uint32_t pid = 0;
    if (reply && xcb_get_property_value_length(reply) == 4)
        pid = *static_cast<const uint32_t *>(xcb_get_property_value(reply));
    std::free(reply);
    return pid;
}

void SendDelete(xcb_connection_t *connection, xcb_window_t window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s SETTLE_MS FOLDER PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const int settleMs = std::atoi(argv[1]);
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t pidAtom = Atom(connection, "_NET_WM_PID");
    xcb_flush(connection);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(argv[2]) != 0)
            _exit(127);
        execv(argv[3], argv + 3);
        _exit(127);
    }

    xcb_window_t window = XCB_WINDOW_NONE;
    while (window == XCB_WINDOW_NONE) {
        xcb_generic_event_t *event = xcb_wait_for_event(connection);
        if (!event) {
            std::fprintf(stderr, "X connection lost\n");
            return 1;
        }
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
            if (!map->override_redirect && WindowPid(connection, map->window, pidAtom) == uint32_t(pid))
                window = map->window;
        }
        std::free(event);
    }
    const double mapMs = MillisecondsSince(start);
    const double statCpuMs = StatCpuMilliseconds(pid);
    const double schedCpuMs = ScheduledCpuMilliseconds(pid);
    const long hwmKb = StatusKilobytes(pid, "VmHWM");

    // The window the program shows may be made again after its first map: the request goes
    // to the one mapped last.
    int maps = 1;
    const Clock::time_point settling = Clock::now();
    while (MillisecondsSince(settling) < settleMs) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                if (!map->override_redirect && WindowPid(connection, map->window, pidAtom) == uint32_t(pid)) {
                    window = map->window;
                    ++maps;
                }
            }
            std::free(event);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const Clock::time_point closing = Clock::now();
    SendDelete(connection, window);
    // A request that came too early to be acted on is asked again; the output says so,
    // since that close time then means nothing.
    int status = 0;
    rusage usage{};
    int repeats = 0;
    Clock::time_point asked = closing;
    while (wait4(pid, &status, WNOHANG, &usage) == 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(500));
        if (MillisecondsSince(asked) > repeatMs) {
            // A window that will not close (a modal box in front of it) ends the run.
            if (repeats == maxRepeats)
                kill(pid, SIGKILL);
            SendDelete(connection, window);
            asked = Clock::now();
            ++repeats;
        }
    }
    const double closeMs = MillisecondsSince(closing);

    std::printf("map_ms=%.2f cpu_stat_ms=%.0f cpu_ms=%.2f hwm_kb=%ld close_ms=%.2f peak_kb=%ld maps=%d close_repeats=%d exit=%d\n",
                mapMs, statCpuMs, schedCpuMs, hwmKb, closeMs, usage.ru_maxrss, maps, repeats,
                WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    xcb_disconnect(connection);
    return 0;
}
