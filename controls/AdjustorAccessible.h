#pragma once

#include <QAccessibleWidget>

namespace controls {

class TAdjustor;

// The adjuster as assistive technology sees it: a spin box with its position as the value,
// Minimum to Maximum as the range and SmallAdjustment as the step; increase and decrease
// step as the fine arrows do. Its one child is the text field, which carries the same name.
class TAdjustorAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TAdjustorAccessible(TAdjustor *adjustor);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    TAdjustor *Adjustor() const;
};

} // namespace controls
