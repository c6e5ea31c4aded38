#include "app/Lister.h"

TLister::TLister(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Tintora"));
    setFixedSize(721, 601);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
}

TLister::~TLister() = default;
