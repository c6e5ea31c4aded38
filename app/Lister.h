#pragma once

#include <QWidget>

// The main window of the workbench.
class TLister : public QWidget {
    Q_OBJECT
public:
    explicit TLister(QWidget *parent = nullptr);
    ~TLister() override;
};
