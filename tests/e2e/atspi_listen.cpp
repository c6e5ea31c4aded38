// Listens on the accessibility bus as a screen reader does: asks the registry for the news of
// focus changes, then prints one line per news, "PATH focused 1" (or 0), until it is ended.
// Prints "listening" once the request stands. The request lasts as long as this connection.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <cstdio>

class TFocusNews : public QObject {
    Q_OBJECT
public slots:
    void StateChanged(const QDBusMessage &message)
    {
        const QList<QVariant> arguments = message.arguments();
        if (arguments.size() < 2 || arguments[0].toString() != u"focused")
            return;
        std::printf("%s focused %d\n", qPrintable(message.path()), arguments[1].toInt());
        std::fflush(stdout);
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QDBusInterface launcher(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
                            QDBusConnection::sessionBus());
    const QDBusReply<QString> address = launcher.call(QStringLiteral("GetAddress"));
    if (!address.isValid()) {
        std::fprintf(stderr, "no accessibility bus: %s\n", qPrintable(address.error().message()));
        return 1;
    }
    QDBusConnection bus = QDBusConnection::connectToBus(address.value(), QStringLiteral("accessibility"));
    TFocusNews news;
    bus.connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"), &news,
                SLOT(StateChanged(QDBusMessage)));
    QDBusInterface registry(QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
                            QStringLiteral("org.a11y.atspi.Registry"), bus);
    const QDBusMessage registered = registry.call(QStringLiteral("RegisterEvent"), QStringLiteral("object:state-changed:focused"));
    if (registered.type() == QDBusMessage::ErrorMessage) {
        std::fprintf(stderr, "the registry refused: %s\n", qPrintable(registered.errorMessage()));
        return 1;
    }
    std::printf("listening\n");
    std::fflush(stdout);
    return application.exec();
}

#include "atspi_listen.moc"
