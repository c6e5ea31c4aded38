#pragma once

#include <QAccessibleWidget>
#include <functional>

namespace platform {

// A control that shows a text and does nothing else (a label, a title): static text whose
// name is the text as it reads.
class TTextAccessible : public QAccessibleWidget {
public:
    TTextAccessible(QWidget *control, std::function<QString()> text);

    QString text(QAccessible::Text kind) const override;

private:
    std::function<QString()> text_;
};

} // namespace platform
