#include "app/Lister.h"
#include "platform/ErrorBox.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    platform::SetApplicationTitle(QStringLiteral("Tintora"));
    TLister lister;
    lister.show();
    return application.exec();
}
