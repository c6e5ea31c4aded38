#pragma once

#include "platform/core/Color.h"

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

// The tools window's first page: the mixed colour in the notations other programs take, each
// with a copy button, and its nearest names in the lists that ship with the program, each of
// which can become a colour label.
class TColourPage : public QWidget {
    Q_OBJECT
public:
    struct TServices {
        std::function<platform::TColor()> MixedColour;
        std::function<void(const QString &label)> AddLabel;
        std::function<void(const QString &text)> Report;
    };

    TColourPage(TServices services, QWidget *parent);

    void Show(platform::TColor colour);

    static constexpr int notationRows = 8;
    static constexpr int nameLists = 2;

private:
    QWidget *BuildNotations();
    QWidget *BuildNames();
    void CopyNotation(int row);
    void UseNameAsLabel(int list);

    TServices services_;
    QWidget *swatch_ = nullptr;
    QLabel *notations_[notationRows] = {};
    QLabel *names_[nameLists] = {};
    QPushButton *useAsLabel_[nameLists] = {};
};
