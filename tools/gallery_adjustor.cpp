// Renders the key-reporting panel and the value adjuster in their main states to PNG files
// (each also four times enlarged) in the folder given as the first argument.
#include "controls/Adjustor.h"
#include "controls/ArrowBox.h"
#include "controls/ArrowButton.h"
#include "controls/PanelEx.h"
#include "platform/graphics/Canvas.h"
#include "tools/Gallery.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPixmap>

using namespace controls;
using namespace platform;

namespace {

// Puts the two controls into chosen states and writes each state as a picture. SaveStates builds
// every control as a child of one shown host, sets it up through its own methods or through
// made-up mouse events, and hands it to SaveWidget, which grabs it and lets Save write the plain
// and the enlarged file. The events are delivered synchronously, so a grab sees their effect
// without a running event loop. The widgets need the QApplication that gallery::Run creates before
// it calls SaveStates.
constexpr int enlargement = 4;

void Save(const QString &folder, const QString &name, const QImage &image)
{
    gallery::SavePng(image, folder, name);
    gallery::SavePng(image, folder, name + QStringLiteral("_x4"), enlargement);
}

void SaveWidget(const QString &folder, const QString &name, QWidget &widget)
{
    Save(folder, name, widget.grab().toImage());
}

// The window's interval adjuster: 97 x 28, range 1000 to 30000, steps 1000.
void ConfigureLikeTheWindow(TAdjustor &adjustor, int position)
{
    adjustor.setGeometry(0, 0, 97, 28);
    adjustor.SetSmallAdjustment(1000);
    adjustor.SetBigAdjustment(1000);
    adjustor.SetMaximum(30000);
    adjustor.SetMinimum(1000);
    // Set last, once the range it has to lie in is in place. The cast loses nothing for the
    // positions used here: the largest, 30000, is below the 16-bit limit of 32767.
    adjustor.SetPosition(std::int16_t(position));
}

void SendMouse(QWidget *target, QEvent::Type type)
{
    const QPointF local(2, 2);
    // The argument after the changed button is the set of buttons held after the event: left for a
    // press, none for a release.
    QMouseEvent event(type, local, target->mapToGlobal(local), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void SendEnter(QWidget *target)
{
    const QPointF local(2, 2);
    QEnterEvent event(local, target->mapToGlobal(local), target->mapToGlobal(local));
    QApplication::sendEvent(target, &event);
}

void SaveStates(const QString &folder)
{
    // Declared first and so destroyed last. Each control below detaches itself in its destructor,
    // so the host never deletes an object that lives on the stack.
    QWidget host;
    host.resize(240, 120);
    host.show();

    TPanelEx plain(&host);
    plain.setGeometry(0, 0, 40, 24);
    SaveWidget(folder, QStringLiteral("panel_plain"), plain);

    TPanelEx painted(&host);
    painted.setGeometry(0, 0, 40, 24);
    painted.OnPaint = [&painted](QObject *) {
        TCanvas &canvas = *painted.Canvas();
        canvas.Brush().SetColor(clNavy);
        canvas.FillRect(Rect(4, 4, 36, 20));
    };
    SaveWidget(folder, QStringLiteral("panel_onpaint"), painted);

    TAdjustor fresh(&host);
    SaveWidget(folder, QStringLiteral("adjustor_new"), fresh);

    struct TState {
        const char *name;
        int position;
    };
    for (const TState state : {TState{"adjustor_5000", 5000}, TState{"adjustor_1000", 1000},
                               TState{"adjustor_30000", 30000}}) {
        TAdjustor adjustor(&host);
        ConfigureLikeTheWindow(adjustor, state.position);
        SaveWidget(folder, QString::fromLatin1(state.name), adjustor);
    }

    TAdjustor hot(&host);
    ConfigureLikeTheWindow(hot, 5000);
    SendEnter(hot.CoarseBox()->UpButton());
    SaveWidget(folder, QStringLiteral("adjustor_pointer_over_coarse_up"), hot);

    TAdjustor held(&host);
    ConfigureLikeTheWindow(held, 5000);
    SendEnter(held.FineBox()->DownButton());
    SendMouse(held.FineBox()->DownButton(), QEvent::MouseButtonPress);
    SaveWidget(folder, QStringLiteral("adjustor_fine_down_held"), held);
    SendMouse(held.FineBox()->DownButton(), QEvent::MouseButtonRelease);
    SaveWidget(folder, QStringLiteral("adjustor_after_release"), held);

    TAdjustor doubled(&host);
    ConfigureLikeTheWindow(doubled, 1000);
    QPixmap pixmap(doubled.size() * 2);
    // The ratio must be set before rendering: the 97 x 28 logical pixels then fill all 194 x 56
    // real ones, not just a quarter of them.
    pixmap.setDevicePixelRatio(2);
    doubled.render(&pixmap);
    Save(folder, QStringLiteral("adjustor_1000_ratio2"), pixmap.toImage());
}

} // namespace

int main(int argc, char **argv)
{
    return gallery::Run(argc, argv, SaveStates);
}
