/*
 * Registers one factory that picks an accessible interface by the exact class name asked for. An
 * object of a class derived from one of these gets null under its own name and is matched when the
 * toolkit comes up to the base class.
 */
#include "platform/widgets/PlatformAccessibility.h"

#include "platform/widgets/DecorationAccessible.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListViewAccessible.h"
#include "platform/widgets/PushButtonAccessible.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/SpeedButton.h"
#include "platform/widgets/TextAccessible.h"
#include "platform/widgets/UniformListView.h"

namespace platform {

namespace {
QAccessibleInterface *PlatformInterface(const QString &className, QObject *object)
{
    // The callbacks hold the bare button pointer and read through it at each call, so they must
    // not run after the button is destroyed.
    if (auto *button = ExactlyA<TSpeedButton>(className, object))
        return new TPushButtonAccessible(button, {[button] { return button->Caption(); },
                                                  [button] { return button->Down(); }, [button] { button->Click(); }});
    if (auto *label = ExactlyA<TLabel>(className, object))
        return new TTextAccessible(label, [label] { return label->Caption(); });
    if (auto *image = ExactlyA<TImage>(className, object))
        return new QAccessibleWidget(image, QAccessible::Graphic);
    if (auto *list = ExactlyA<TUniformListView>(className, object))
        return new TListViewAccessible(list);
    if (auto *shape = ExactlyA<TShape>(className, object))
        return new TDecorationAccessible(shape);
    return nullptr;
}
} // namespace

void InstallPlatformAccessibility() { QAccessible::installFactory(PlatformInterface); }

} // namespace platform
