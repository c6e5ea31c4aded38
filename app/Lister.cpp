/*
 * Sets up the main window's bare frame: a fixed size of 721 by 601, kept above other windows, with
 * Escape bound to the widget's ordinary close().
 */
#include "app/Lister.h"

#include <QShortcut>

TLister::TLister(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Tintora"));
    setFixedSize(721, 601);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

TLister::~TLister() = default;
