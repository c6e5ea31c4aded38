// Starts a program, waits for its first top-level window to map, and prints what the start
// cost: wall time, CPU of the process (all its threads) and its peak resident memory at that
// moment, and the same again once the window shows its first frame. It then asks the window to close, as the close box does, and prints the time to
// the program's exit and its peak memory over its whole life.
//
//   startup_probe SETTLE_MS FOLDER PROGRAM [ARGS...]
//
// The program runs in FOLDER; SETTLE_MS is how long the window stays open before the close
// request. Output: one line of key=value pairs. Needs DISPLAY and no window manager (the
// window must be a direct child of the root window, marked with the program's process id).
//
//   startup_probe SETTLE_MS FOLDER --open X,Y PROGRAM [ARGS...]
//
// also presses the mouse button (with xdotool) at X,Y of the window once it has settled, and
// times from the press to the map of the drop-down it opens (any window of the program that is
// not a hint); Escape closes it again before the close request.
#include <xcb/xcb.h>

#include <csignal>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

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

bool IsHint(xcb_connection_t *connection, xcb_window_t window)
{
    const xcb_atom_t typeAtom = Atom(connection, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t tooltip = Atom(connection, "_NET_WM_WINDOW_TYPE_TOOLTIP");
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, typeAtom, XCB_ATOM_ATOM, 0, 16), nullptr);
    bool hint = false;
    if (reply) {
        const auto *types = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
            hint = hint || types[i] == tooltip;
    }
    std::free(reply);
    return hint;
}

// Runs xdotool with ARGS and waits for it: its input has reached the server when it exits.
void Xdotool(std::vector<std::string> args)
{
    args.insert(args.begin(), "xdotool");
    std::vector<char *> argv;
    for (std::string &arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, "xdotool", nullptr, nullptr, argv.data(), environ) == 0)
        waitpid(child, nullptr, 0);
}

// Clicks at `at` inside the window and returns the milliseconds from the click to the map of
// the program's drop-down, or -1 when none came within a few seconds.
double OpenDropDown(xcb_connection_t *connection, xcb_window_t window, xcb_window_t root, xcb_atom_t pidAtom,
                    pid_t pid, int x, int y)
{
    xcb_translate_coordinates_reply_t *place = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, root, int16_t(x), int16_t(y)), nullptr);
    if (!place)
        return -1;
    const std::string rootX = std::to_string(place->dst_x), rootY = std::to_string(place->dst_y);
    std::free(place);
    Xdotool({"mousemove", rootX, rootY});
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    while (xcb_generic_event_t *event = xcb_poll_for_event(connection))
        std::free(event);
    // The list opens on the press. Timed from before xdotool starts: the figure includes its
    // start, a few milliseconds, and so errs on the long side. (Its "click" waits 100 ms.)
    const Clock::time_point clicked = Clock::now();
    Xdotool({"mousedown", "1"});
    double openMs = -1;
    while (openMs < 0 && MillisecondsSince(clicked) < 5000) {
        xcb_generic_event_t *event = xcb_poll_for_event(connection);
        if (!event) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            continue;
        }
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
            if (map->window != window && WindowPid(connection, map->window, pidAtom) == uint32_t(pid)
                && !IsHint(connection, map->window))
                openMs = MillisecondsSince(clicked);
        }
        std::free(event);
    }
    Xdotool({"mouseup", "1"});
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Escape with no list open reaches the window, which closes on it: the close request
    // would then time only the end of a close already under way (an empty list opens nothing).
    if (openMs >= 0) {
        Xdotool({"key", "Escape"});
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return openMs;
}

// One row of the screen, as the root window shows it.
std::vector<uint8_t> ScreenRow(xcb_connection_t *connection, xcb_window_t root, int x, int y, int width)
{
    xcb_get_image_reply_t *reply = xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, int16_t(x), int16_t(y), uint16_t(width), 1, ~0u),
        nullptr);
    std::vector<uint8_t> row;
    if (reply) {
        const uint8_t *data = xcb_get_image_data(reply);
        row.assign(data, data + xcb_get_image_data_length(reply));
    }
    std::free(reply);
    return row;
}

// Waits until the middle row of the window shows something other than what the screen showed
// there before the program started: the program's first frame. The window is made without a
// background of its own, so until then the screen keeps its old pixels.
bool WaitForFirstFrame(xcb_connection_t *connection, xcb_window_t window, xcb_window_t root,
                       const std::vector<uint8_t> &screenBefore, int screenWidth, int screenHeight)
{
    xcb_get_geometry_reply_t *geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    xcb_translate_coordinates_reply_t *place =
        xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr);
    if (!geometry || !place) {
        std::free(geometry);
        std::free(place);
        return false;
    }
    const int x = std::max(0, int(place->dst_x)), width = std::min(int(geometry->width), screenWidth - x);
    const int y = place->dst_y + geometry->height / 2;
    std::free(geometry);
    std::free(place);
    const size_t bytesPerPixel = screenBefore.size() / size_t(screenWidth) / size_t(screenHeight);
    const Clock::time_point waiting = Clock::now();
    while (MillisecondsSince(waiting) < 5000) {
        const std::vector<uint8_t> now = ScreenRow(connection, root, x, y, width);
        const auto before = screenBefore.begin() + std::ptrdiff_t((size_t(y) * size_t(screenWidth) + size_t(x)) * bytesPerPixel);
        if (!now.empty() && !std::equal(now.begin(), now.end(), before))
            return true;
        std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
    return false;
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
    int programArg = 3;
    int openX = -1, openY = -1;
    if (std::strcmp(argv[3], "--open") == 0) {
        if (argc < 6 || std::sscanf(argv[4], "%d,%d", &openX, &openY) != 2) {
            std::fprintf(stderr, "--open needs X,Y and a program\n");
            return 2;
        }
        programArg = 5;
    }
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

    // The whole screen before the program starts, to tell its first frame by.
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    std::vector<uint8_t> screenBefore;
    for (int y = 0; y < screen->height_in_pixels; ++y) {
        const std::vector<uint8_t> row = ScreenRow(connection, root, 0, y, screen->width_in_pixels);
        screenBefore.insert(screenBefore.end(), row.begin(), row.end());
    }

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // The program's own output (a picker may print its colour) stays out of the line.
        if (chdir(argv[2]) != 0 || !std::freopen("/dev/null", "w", stdout))
            _exit(127);
        execv(argv[programArg], argv + programArg);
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
    const bool framed = WaitForFirstFrame(connection, window, root, screenBefore, screen->width_in_pixels,
                                          screen->height_in_pixels);
    const double frameMs = framed ? MillisecondsSince(start) : -1;
    const double frameCpuMs = ScheduledCpuMilliseconds(pid);
    const long frameHwmKb = StatusKilobytes(pid, "VmHWM");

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
    const double openMs = openX < 0 ? 0 : OpenDropDown(connection, window, root, pidAtom, pid, openX, openY);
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

    std::printf("map_ms=%.2f cpu_stat_ms=%.0f cpu_ms=%.2f hwm_kb=%ld frame_ms=%.2f frame_cpu_ms=%.2f frame_hwm_kb=%ld "
                "open_ms=%.2f close_ms=%.2f peak_kb=%ld maps=%d "
                "close_repeats=%d exit=%d\n",
                mapMs, statCpuMs, schedCpuMs, hwmKb, frameMs, frameCpuMs, frameHwmKb, openMs, closeMs, usage.ru_maxrss, maps, repeats,
                WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    xcb_disconnect(connection);
    return 0;
}
