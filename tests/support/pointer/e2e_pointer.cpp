// A pointer for the end-to-end tests under a Wayland compositor, as a hand on a mouse: it moves
// to absolute positions, glides, presses and releases buttons and turns the wheel, through the
// compositor's virtual-pointer protocol. One run makes one pointer for one gesture: a pointer
// kept between gestures was seen to lose its first press.
//
//   e2e_pointer WIDTHxHEIGHT STEP...
//     move X Y          jump to X,Y of the WIDTH x HEIGHT layout
//     glide X Y N       move there in N even steps of 10 ms
//     down BUTTON / up BUTTON / click BUTTON      left, middle or right
//     wheel NOTCHES     away from the user when positive
//     sleep MS
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

struct TGlobals {
    wl_seat *Seat = nullptr;
    zwlr_virtual_pointer_manager_v1 *Manager = nullptr;
};

void Announce(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t)
{
    auto *globals = static_cast<TGlobals *>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals->Seat)
        globals->Seat = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        globals->Manager = static_cast<zwlr_virtual_pointer_manager_v1 *>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
}

void Withdraw(void *, wl_registry *, uint32_t) {}

constexpr wl_registry_listener kRegistryListener{Announce, Withdraw};

[[noreturn]] void Usage(const char *why)
{
    std::fprintf(stderr, "e2e_pointer: %s\n", why);
    std::exit(2);
}

class TPointer {
public:
    TPointer(wl_display *display, zwlr_virtual_pointer_v1 *pointer, uint32_t width, uint32_t height)
        : display_(display), pointer_(pointer), width_(width), height_(height)
    {
    }

    void Move(int x, int y)
    {
        // The compositor takes a press where the last relative motion left the pointer: a jump
        // alone is followed by a nudge away and back.
        zwlr_virtual_pointer_v1_motion_absolute(pointer_, Now(), uint32_t(x), uint32_t(y), width_, height_);
        Frame();
        Nudge(1);
        Nudge(-1);
        x_ = x;
        y_ = y;
    }

    void Glide(int x, int y, int steps)
    {
        for (int i = 1; i <= steps; ++i) {
            zwlr_virtual_pointer_v1_motion_absolute(pointer_, Now(), uint32_t(x_ + (x - x_) * i / steps),
                                                    uint32_t(y_ + (y - y_) * i / steps), width_, height_);
            Frame();
            Pause(10);
        }
        Move(x, y);
    }

    void Button(uint32_t button, bool down)
    {
        zwlr_virtual_pointer_v1_button(pointer_, Now(), button,
                                       down ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
        Frame();
    }

    void Wheel(int notches)
    {
        // One notch of a wheel is 15 units of the axis, with the wheel's discrete step beside it.
        const int step = notches > 0 ? -1 : 1;
        for (int i = 0; i < std::abs(notches); ++i) {
            zwlr_virtual_pointer_v1_axis_source(pointer_, WL_POINTER_AXIS_SOURCE_WHEEL);
            zwlr_virtual_pointer_v1_axis_discrete(pointer_, Now(), WL_POINTER_AXIS_VERTICAL_SCROLL,
                                                  wl_fixed_from_int(15 * step), step);
            Frame();
            Pause(50);
        }
    }

    static void Pause(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

private:
    void Nudge(int by)
    {
        zwlr_virtual_pointer_v1_motion(pointer_, Now(), wl_fixed_from_int(by), 0);
        Frame();
    }

    void Frame()
    {
        zwlr_virtual_pointer_v1_frame(pointer_);
        wl_display_roundtrip(display_);
    }

    static uint32_t Now()
    {
        using namespace std::chrono;
        return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    }

    wl_display *display_;
    zwlr_virtual_pointer_v1 *pointer_;
    uint32_t width_, height_;
    int x_ = 0, y_ = 0;
};

uint32_t ButtonCode(const std::string &name)
{
    if (name == "left")
        return BTN_LEFT;
    if (name == "middle")
        return BTN_MIDDLE;
    if (name == "right")
        return BTN_RIGHT;
    Usage("a button is left, middle or right");
}

} // namespace

int main(int argc, char **argv)
{
    unsigned width = 0, height = 0;
    if (argc < 2 || std::sscanf(argv[1], "%ux%u", &width, &height) != 2 || width == 0 || height == 0)
        Usage("the first argument is the layout's size, WIDTHxHEIGHT");
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        Usage("no Wayland display");
    TGlobals globals;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &globals);
    wl_display_roundtrip(display);
    if (!globals.Manager)
        Usage("the compositor has no virtual pointers");
    TPointer pointer(display, zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.Manager, globals.Seat),
                     width, height);
    wl_display_roundtrip(display);
    // A new pointer's first events are dropped until the seat has taken it in.
    TPointer::Pause(300);

    auto number = [&](int &at) {
        if (at >= argc)
            Usage("a step lacks its number");
        return std::atoi(argv[at++]);
    };
    for (int at = 2; at < argc;) {
        const std::string step = argv[at++];
        if (step == "move") {
            const int x = number(at);
            pointer.Move(x, number(at));
        } else if (step == "glide") {
            const int x = number(at), y = number(at);
            pointer.Glide(x, y, number(at));
        } else if (step == "down" || step == "up" || step == "click") {
            if (at >= argc)
                Usage("a button step lacks its button");
            const uint32_t button = ButtonCode(argv[at++]);
            if (step != "up")
                pointer.Button(button, true);
            if (step != "down")
                pointer.Button(button, false);
        } else if (step == "wheel") {
            pointer.Wheel(number(at));
        } else if (step == "sleep") {
            TPointer::Pause(number(at));
        } else {
            Usage("unknown step");
        }
    }
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
