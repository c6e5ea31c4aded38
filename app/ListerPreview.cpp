// The preview targets: the panels, the rectangle and the picture.
#include "app/Lister.h"

#include "controls/ColorButton.h"
#include "controls/Gradlabl.h"
#include "controls/ktMBevel.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RadioButton.h"
#include "platform/widgets/Shape.h"
#include "platform/system/Timer.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

using namespace controls;
using namespace platform;

namespace {

// The dialog's filter, written as pairs of description and pattern.
constexpr const char *pictureFilter = "Jpeg Files|*.jpg|BMP Files|*.bmp|Metafiles|*.wmf|Enhanced Metafiles|*.emf";

// Each description and pattern pair is joined into one filter, so "BMP Files|*.bmp" becomes "BMP
// Files (*.bmp)", the form in which QFileDialog looks for its patterns. The bound i + 1 drops a
// last description that has no pattern.
QStringList DialogFilters(const QString &filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[i], parts[i + 1]);
    return filters;
}

} // namespace

// Gives an empty string when the dialog is cancelled. A choice also moves the process's current
// directory to the picture's folder, so the next dialog opens there; relative paths follow it
// until FormDestroy goes back to exeFolder.
QString TLister::ChoosePictureFile()
{
    QFileDialog pics(this);
    pics.setObjectName(QStringLiteral("pics"));
    pics.setOption(QFileDialog::DontUseNativeDialog);
    pics.setFileMode(QFileDialog::ExistingFile);
    pics.setAcceptMode(QFileDialog::AcceptOpen);
    pics.setNameFilters(DialogFilters(QString::fromLatin1(pictureFilter)));
    pics.setDirectory(QDir::current());
    pics.setSizeGripEnabled(true);
    if (pics.exec() != QDialog::Accepted || pics.selectedFiles().isEmpty())
        return {};
    const QString chosen = pics.selectedFiles().constFirst();
    QDir::setCurrent(QFileInfo(chosen).absolutePath());
    return chosen;
}

void TLister::F1Click(QObject *)
{
    PlaySoundCue(0);
    Image1->BringToFront();
    Image1->show();
}

void TLister::F2Click(QObject *)
{
    PlaySoundCue(0);
    Timer1->SetEnabled(false);
    Shape1->Brush().SetStyle(bsSolid);
    Image1->hide();
    Image1->SendToBack();
}

void TLister::grafClick(QObject *)
{
    const QString fileName = ChoosePictureFile();
    if (fileName.isEmpty())
        return;
    // F2Click hides Image1, so F2 is checked before the picture is loaded and shown; the other way
    // round, a click handler run by the check could hide the new picture.
    F2->SetChecked(true);
    Image1->Picture().Clear();
    Image1->Picture().LoadFromFile(fileName);
    Image1->show();
}

void TLister::togglerClick(QObject *)
{
    PlaySoundCue(0);
    // No flag is kept: the present face decides the direction. While the brush of show holds
    // clDefaultFace itself, a click leaves the face as it is, and the next click takes the preview
    // branch again.
    const bool preview = Color() == clDefaultFace;
    const TColor face = preview ? show->Brush().Color() : clDefaultFace;
    const TColor text = preview ? huevane->Font().Color() : clBlack;
    SetColor(face);
    katie->SetColor(face);
    for (TColorButton *button : {addrgb, Textcol, toggler})
        button->SetColor(face);
    for (TColorButton *button : {addrgb, Textcol, toggler})
        button->Font().SetColor(text);
}
