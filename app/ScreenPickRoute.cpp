#include "app/ScreenPickRoute.h"

#include "app/ScreenPortal.h"

#include <QGuiApplication>

TScreenPickRoute ScreenPickRoute()
{
    if (QGuiApplication::platformName() == u"xcb")
        return TScreenPickRoute::Loupe;
    return TScreenPortal::Available() ? TScreenPickRoute::Portal : TScreenPickRoute::None;
}

QString ScreenPickProblem()
{
    if (ScreenPickRoute() != TScreenPickRoute::None)
        return QString();
    return QStringLiteral("Picking from the screen needs an X11 session or a desktop portal that picks colours; "
                          "this session has neither");
}
