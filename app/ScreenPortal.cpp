/*
 * Asks the desktop portal over the session bus for a screen colour and hands the outcome to one of
 * two callbacks. PickColor stores the callbacks, subscribes to the answer's signal and sends the
 * request without waiting. The call's own reply matters only when it is an error; the colour or
 * the cancel comes later through Response. Both paths report trouble through Fail, and both need a
 * running event loop.
 */
#include "app/ScreenPortal.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusObjectPath>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace platform;

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString screenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");

// The portal gives channels as fractions: 0.5 becomes 127.5 and rounds to 128, while 1.2 is
// clamped first and gives 255.
int Channel(double fraction) { return int(std::lround(std::clamp(fraction, 0.0, 1.0) * 255)); }

} // namespace

TScreenPortal::TScreenPortal(QObject *parent) : QObject(parent) {}

bool TScreenPortal::Available()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // The portal starts on demand, and shows the screenshot interface only when one of the
    // desktop's back ends implements it: asking what it offers answers both.
    // The wait lets events through, as the portal may live on this very thread.
    constexpr int startTimeout = 5000;
    const QDBusMessage reply = bus.call(QDBusMessage::createMethodCall(portalService, portalPath,
                                                                       QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                                                       QStringLiteral("Introspect")),
                                        QDBus::BlockWithGui, startTimeout);
    // The name is sought with its quotes, as it stands in the introspection XML, so a longer
    // interface name that merely contains it does not match. An error or a timeout counts as no
    // portal.
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
        && reply.arguments().constFirst().toString().contains(QStringLiteral("\"%1\"").arg(screenshotInterface));
}

// The object holds one pair of callbacks and one request path, so it serves one pick at a time.
void TScreenPortal::PickColor(std::function<void(TColor)> picked, std::function<void(const QString &, bool)> failed)
{
    picked_ = std::move(picked);
    failed_ = std::move(failed);
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The portal answers on a request object whose path the token decides; listening before
    // asking means the answer cannot slip past.
    const QString token = QStringLiteral("tintora%1").arg(QRandomGenerator::global()->generate());
    // The portal builds the path from the caller's unique bus name without its colon and with
    // underscores for dots: ":1.42" becomes "1_42". A path that differs would never receive the
    // signal.
    QString sender = bus.baseService().mid(1);
    sender.replace(u'.', u'_');
    requestPath_ = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    bus.connect(portalService, requestPath_, requestInterface, QStringLiteral("Response"), this,
                SLOT(Response(uint, QVariantMap)));

    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, screenshotInterface, QStringLiteral("PickColor"));
    call << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    // Success needs no action here, since this reply carries only the request's handle and not a
    // colour.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *finished;
        if (reply.isError())
            Fail(QStringLiteral("The desktop portal refused to pick a colour: %1").arg(reply.error().message()));
    });
}

void TScreenPortal::Response(uint response, const QVariantMap &results)
{
    // The subscription ends before a callback runs, because a callback that starts another pick
    // would replace requestPath_ and the old path could no longer be disconnected.
    QDBusConnection::sessionBus().disconnect(portalService, requestPath_, requestInterface, QStringLiteral("Response"), this,
                                             SLOT(Response(uint, QVariantMap)));
    // 1 is the user's cancel, 2 any other end.
    if (response == 1) {
        Fail(QStringLiteral("Picking was cancelled"), true);
        return;
    }
    if (response != 0) {
        Fail(QStringLiteral("The desktop portal could not pick a colour"));
        return;
    }
    if (!results.contains(QStringLiteral("color"))) {
        Fail(QStringLiteral("The desktop portal answered without a colour"));
        return;
    }
    // The colour is a structure inside a variant map, so it arrives still packed and is read field
    // by field, in the order red, green, blue.
    const QDBusArgument colour = results.value(QStringLiteral("color")).value<QDBusArgument>();
    double red = 0, green = 0, blue = 0;
    colour.beginStructure();
    colour >> red >> green >> blue;
    colour.endStructure();
    // Emptying picked_ before the call means it runs at most once, and a new callback stored
    // during the call is not wiped afterwards.
    if (auto picked = std::exchange(picked_, nullptr))
        picked(RGB(Channel(red), Channel(green), Channel(blue)));
}

// Drops picked_ first, so a late Response cannot deliver a colour after a failure was reported. A
// second failure finds failed_ empty and does nothing.
void TScreenPortal::Fail(const QString &problem, bool cancelled)
{
    picked_ = nullptr;
    if (auto failed = std::exchange(failed_, nullptr))
        failed(problem, cancelled);
}
