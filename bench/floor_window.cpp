// The fair floor for the start-up benchmark: a bare toolkit window of the main window's size
// with a few labels in the fonts the main window uses, and nothing else.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

namespace {

QFont Arial(int pixelHeight)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelHeight);
    font.setBold(true);
    return font;
}

void AddLabel(QWidget &window, const QString &text, const QFont &font, QRect place)
{
    auto *label = new QLabel(text, &window);
    label->setFont(font);
    label->setGeometry(place);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor 5000 MilliSeconds Interval"));
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    window.setFixedSize(721, 601);
    window.setFont(Arial(17));
    AddLabel(window, QStringLiteral("Red"), Arial(17), {20, 20, 120, 24});
    AddLabel(window, QStringLiteral("Green"), Arial(17), {20, 60, 120, 24});
    AddLabel(window, QStringLiteral("Blue"), Arial(17), {20, 100, 120, 24});
    AddLabel(window, QStringLiteral("Stored Colours"), Arial(16), {20, 140, 200, 24});
    window.show();
    return application.exec();
}
