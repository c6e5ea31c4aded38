/*
 * Tells Qt's accessibility layer how to present this library's controls. One factory function
 * matches an object against the known control classes and wraps it in a push button, adjuster,
 * text or decoration interface. It takes effect once the install function has registered it.
 */
#include "controls/ControlsAccessibility.h"

#include "controls/Adjustor.h"
#include "controls/AdjustorAccessible.h"
#include "controls/ColorButton.h"
#include "controls/Gradlabl.h"
#include "controls/jvShape.h"
#include "controls/ktMBevel.h"
#include "platform/widgets/DecorationAccessible.h"
#include "platform/widgets/PlatformAccessibility.h"
#include "platform/widgets/PushButtonAccessible.h"
#include "platform/widgets/TextAccessible.h"

using namespace platform;

namespace controls {

namespace {
// The lambdas read the caption and the down state from the control at each query, so later changes
// show without a new interface.
QAccessibleInterface *ControlInterface(const QString &className, QObject *object)
{
    if (auto *button = ExactlyA<TColorButton>(className, object))
        return new TPushButtonAccessible(
            button, {[button] { return button->Caption(); },
                     [button] { return button->ButtonState() == TButtonState::Down; }, [button] { button->Click(); }});
    if (auto *adjustor = ExactlyA<TAdjustor>(className, object))
        return new TAdjustorAccessible(adjustor);
    if (auto *label = ExactlyA<TGradLabel>(className, object))
        return new TTextAccessible(label, [label] { return label->Caption(); });
    if (auto *bevel = ExactlyA<TktMultiBevel>(className, object))
        return new TDecorationAccessible(bevel);
    if (auto *shape = ExactlyA<TjvShape>(className, object))
        return new TDecorationAccessible(shape);
    // Null tells Qt that this factory does not know the class, and Qt goes on to its other
    // factories.
    return nullptr;
}
} // namespace

// Qt asks the factory installed last first.
void InstallControlsAccessibility() { QAccessible::installFactory(ControlInterface); }

} // namespace controls
