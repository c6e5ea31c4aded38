#include "app/ScreenPickRoute.h"

#include "app/ScreenPortal.h"

#include <QGuiApplication>

namespace {

// In a Wayland session an X11 client runs on the compositor's X server, whose root window holds
// none of the other programs' pixels: only the portal sees the screen there.
bool WaylandSession()
{
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
}

} // namespace

TScreenPickRoute ScreenPickRoute()
{
    if (QGuiApplication::platformName() == u"xcb" && !WaylandSession())
        return TScreenPickRoute::Loupe;
    return TScreenPortal::Available() ? TScreenPickRoute::Portal : TScreenPickRoute::None;
}

QString ScreenPickProblem()
{
    if (ScreenPickRoute() != TScreenPickRoute::None)
        return QString();
    return QStringLiteral("Picking from the screen needs the desktop portal: install xdg-desktop-portal with your "
                          "desktop's back end, xdg-desktop-portal-gnome, xdg-desktop-portal-kde, or "
                          "xdg-desktop-portal-wlr with slurp and grim");
}
