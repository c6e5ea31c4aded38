#include "platform/widgets/PlatformAccessibility.h"

#include "platform/widgets/DecorationAccessible.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PushButtonAccessible.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/SpeedButton.h"
#include "platform/widgets/TextAccessible.h"

namespace platform {

namespace {
// Asked once for each class of an object, from its own class up: answer only for the exact
// class, so that another factory may serve a class derived from these.
QAccessibleInterface *PlatformInterface(const QString &className, QObject *object)
{
    if (auto *button = qobject_cast<TSpeedButton *>(object); button && className == u"platform::TSpeedButton")
        return new TPushButtonAccessible(button, {[button] { return button->Caption(); },
                                                  [button] { return button->Down(); }, [button] { button->Click(); }});
    if (auto *label = qobject_cast<TLabel *>(object); label && className == u"platform::TLabel")
        return new TTextAccessible(label, [label] { return label->Caption(); });
    if (auto *image = qobject_cast<TImage *>(object); image && className == u"platform::TImage")
        return new QAccessibleWidget(image, QAccessible::Graphic);
    if (auto *shape = qobject_cast<TShape *>(object); shape && className == u"platform::TShape")
        return new TDecorationAccessible(shape);
    return nullptr;
}
} // namespace

void InstallPlatformAccessibility() { QAccessible::installFactory(PlatformInterface); }

} // namespace platform
