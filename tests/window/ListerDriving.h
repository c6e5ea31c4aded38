#pragma once

#include "ListerHarness.h"

#include "platform/core/Color.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/RadioButton.h"
#include "platform/widgets/ScrollBar.h"
#include "platform/widgets/Shape.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

// Small steps of a user at the window, shared by the window tests.
namespace listertest {

// Points the audio layer at a sound server that does not exist, so that every cue is skipped
// silently. The layer connects once per process: call this before anything plays.
inline void WithoutSoundDevice()
{
    static const QTemporaryDir nowhere;
    qputenv("PULSE_SERVER", ("unix:" + nowhere.filePath(QStringLiteral("no-server.sock"))).toLocal8Bit());
}

// The three boxes as one list, for short comparisons.
inline QStringList Boxes(const TLister &lister)
{
    return {lister.Edit1->Text(), lister.Edit2->Text(), lister.Edit3->Text()};
}

inline QList<int> Bars(const TLister &lister)
{
    return {lister.First->Position(), lister.Second->Position(), lister.Third->Position()};
}

// Everything that taking a colour in may change (a recall, a paste, a drop), to see that a
// refused one changes nothing.
struct TVisibleState {
    QList<int> Bars;
    QStringList Boxes;
    platform::TColor Face;
    platform::TColor Rectangle;
    platform::TColor TopPanel;
    platform::TColor BottomPanel;
    bool operator==(const TVisibleState &) const = default;
};

inline TVisibleState VisibleState(const TLister &lister)
{
    return {Bars(lister), Boxes(lister), lister.Color(), lister.Shape1->Brush().Color(), lister.show->Brush().Color(),
            lister.bottom->Brush().Color()};
}

// A scroll action of the user that leaves the bar at `position`: the bar reports the action
// before it moves and once more at its end.
inline void ScrollTo(platform::TScrollBar *bar, int position)
{
    int reported = bar->Position();
    platform::Fire(bar->OnScroll, bar, platform::scTrack, reported);
    bar->SetPosition(position);
    reported = bar->Position();
    platform::Fire(bar->OnScroll, bar, platform::scEndScroll, reported);
}

inline void MixColour(TLister &lister, int red, int green, int blue)
{
    ScrollTo(lister.First, red);
    ScrollTo(lister.Second, green);
    ScrollTo(lister.Third, blue);
}

// Picks an item of a list with the Down key, as a user moving through it does.
inline void PickItem(platform::TComboBox *list, int index)
{
    list->setFocus();
    list->SetItemIndex(index - 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
}

// The graphic controls of the window from bottom to top: the order in which they paint.
inline QList<QWidget *> GraphicStack(const TLister &lister)
{
    QList<QWidget *> stack;
    for (QObject *child : lister.children())
        if (auto *control = qobject_cast<platform::TGraphicControl *>(child))
            stack.append(control);
    return stack;
}

// Answers the next open-file dialog as a user typing a file name and pressing Open; an empty
// name cancels it.
inline void AnswerFileDialog(TListerHarness &harness, const QString &fileName)
{
    harness.Boxes().QueueDialogAction([fileName](QDialog &dialog) {
        auto *fileDialog = qobject_cast<QFileDialog *>(&dialog);
        auto *nameEdit = fileDialog ? fileDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (fileName.isEmpty() || !nameEdit) {
            dialog.reject();
            return;
        }
        nameEdit->setText(fileName);
        dialog.accept(); // the file dialog's own accept, which reads the name typed
    });
}

// Gives the activation back to the window after a dialog, as a user clicking on it does.
inline void Reactivate(TLister &lister)
{
    lister.activateWindow();
    // Off screen, a dialog that is hidden rather than destroyed keeps the activation.
    if (!QTest::qWaitFor([&] { return lister.isActiveWindow(); }, 200))
        QApplication::setActiveWindow(&lister);
    if (!lister.isActiveWindow())
        qWarning("window not active");
}

// Checks a preview target ("F1", "F2", "graf" or "none") by clicking it; "&Graphic" gets its
// dialog cancelled.
inline void CheckTarget(TListerHarness &harness, TLister &lister, const QString &target)
{
    platform::TRadioButton *radio = target == u"F1"     ? lister.F1
                                    : target == u"F2"   ? lister.F2
                                    : target == u"graf" ? lister.graf
                                                        : nullptr;
    if (!radio)
        return;
    if (radio == lister.graf)
        AnswerFileDialog(harness, QString());
    radio->click();
    if (radio == lister.graf)
        Reactivate(lister);
}

// Starts the window with both list files, so that no error box shows, and makes it active so
// that its key preview sees the keys.
inline TLister &StartWithLists(TListerHarness &harness, const QByteArray &colours = {},
                               const QByteArray &labels = "LIGHT RED\r\nDARK RED\r\n")
{
    harness.WriteBothLists(colours, labels);
    TLister &lister = harness.Start();
    Reactivate(lister);
    return lister;
}

inline QString TestData(const QString &relative)
{
    return QDir(qEnvironmentVariable("TINTORA_TEST_DATA")).filePath(relative);
}

} // namespace listertest
