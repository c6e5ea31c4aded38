#pragma once

#include <QAccessibleWidget>
#include <functional>

namespace platform {

// What assistive technology sees of a push button that paints itself: the role of a push
// button, its caption as the name (without the "&" marks), its hint as the description, its
// Alt+letter as the shortcut, "pressed" while held down and a Press action that clicks it.
class TPushButtonAccessible : public QAccessibleWidget {
public:
    struct TButtonFacts {
        std::function<QString()> Caption;
        std::function<bool()> Down;
        std::function<void()> Click;
    };
    TPushButtonAccessible(QWidget *button, TButtonFacts facts);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;
    QStringList keyBindingsForAction(const QString &action) const override;

private:
    QString Shortcut() const;
    TButtonFacts facts_;
};

} // namespace platform
