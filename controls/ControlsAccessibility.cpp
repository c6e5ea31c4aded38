#include "controls/ControlsAccessibility.h"

#include "controls/Adjustor.h"
#include "controls/AdjustorAccessible.h"
#include "controls/ColorButton.h"
#include "controls/Gradlabl.h"
#include "controls/jvShape.h"
#include "controls/ktMBevel.h"
#include "platform/widgets/DecorationAccessible.h"
#include "platform/widgets/PushButtonAccessible.h"
#include "platform/widgets/TextAccessible.h"

namespace {
// Asked once for each class of an object, from its own class up: answer for the exact class.
QAccessibleInterface *ControlInterface(const QString &className, QObject *object)
{
    if (auto *button = qobject_cast<TColorButton *>(object); button && className == u"TColorButton")
        return new platform::TPushButtonAccessible(
            button, {[button] { return button->Caption(); },
                     [button] { return button->ButtonState() == TButtonState::Down; }, [button] { button->Click(); }});
    if (auto *adjustor = qobject_cast<TAdjustor *>(object); adjustor && className == u"TAdjustor")
        return new TAdjustorAccessible(adjustor);
    if (auto *label = qobject_cast<TGradLabel *>(object); label && className == u"TGradLabel")
        return new platform::TTextAccessible(label, [label] { return label->Caption(); });
    if (auto *bevel = qobject_cast<TktMultiBevel *>(object); bevel && className == u"TktMultiBevel")
        return new platform::TDecorationAccessible(bevel);
    if (auto *shape = qobject_cast<TjvShape *>(object); shape && className == u"TjvShape")
        return new platform::TDecorationAccessible(shape);
    return nullptr;
}
} // namespace

void InstallControlsAccessibility() { QAccessible::installFactory(ControlInterface); }
