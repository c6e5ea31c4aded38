#pragma once

#include <QAccessibleWidget>

namespace platform {

class TScrollingCredits;

// The scrolling panel as assistive technology sees it: static text whose description is the
// whole text without its tags, so that it can be read at once rather than line by line as it
// scrolls past; invisible while the panel's Visible switch is off.
class TCreditsAccessible : public QAccessibleWidget {
public:
    explicit TCreditsAccessible(TScrollingCredits *credits);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;

private:
    TScrollingCredits *Credits() const;
};

} // namespace platform
