/*
 * Measures one colour as text against a second one and writes the results into labels. The
 * constructor builds the controls but leaves the result labels without figures; Show fills them
 * all from the colour it is given and the choice in the combo box. Show also remembers its colour,
 * so that a new choice in the box can run it again. The second colour is looked up afresh on each
 * run, through SecondColour.
 */
#include "app/ContrastPage.h"

#include "platform/core/Apca.h"
#include "platform/core/ColorModels.h"
#include "platform/core/VisionDeficiency.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace platform;

namespace {

QString Verdict(const char *what, bool passes)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(what), passes ? QStringLiteral("pass") : QStringLiteral("fail"));
}

// Text comes first and background second, as lightness contrast depends on which is which. A ratio
// of 4.5 and an Lc of 60 read "4.50:1 · Lc 60.0".
QString ContrastFigures(TColor text, TColor background)
{
    return QStringLiteral("%1:1 · Lc %2")
        .arg(ContrastRatio(text, background), 0, 'f', 2)
        .arg(ApcaContrast(text, background), 0, 'f', 1);
}

QString SampleStyle(TColor text, TColor background)
{
    return QStringLiteral("QLabel { color: %1; background: %2; padding: 2px 8px; }").arg(HexText(text), HexText(background));
}

} // namespace

// faceColour is kept and called later, whenever the window face is the chosen second colour, so it
// must stay callable as long as the page lives.
TContrastPage::TContrastPage(std::function<TColor()> faceColour, QWidget *parent)
    : QWidget(parent), faceColour_(std::move(faceColour))
{
    // The header fixes the number of rows while the loops run over visionDeficiencies and index
    // vision_ with the same i. A deficiency added without a row stops the build here instead of
    // writing past the array.
    static_assert(std::size(decltype(vision_){}) == visionDeficiencies.size());
    auto *column = new QVBoxLayout(this);
    column->addWidget(BuildContrast());
    column->addWidget(BuildVision());
    column->addStretch(1);
}

QWidget *TContrastPage::BuildContrast()
{
    auto *box = new QGroupBox(QStringLiteral("Contrast of the mixed colour as text"), this);
    auto *grid = new QGridLayout(box);
    against_ = new QComboBox(box);
    against_->setObjectName(QStringLiteral("Against"));
    against_->addItem(QStringLiteral("White"), clWhite);
    against_->addItem(QStringLiteral("Black"), clBlack);
    // The negative data is a marker, not a colour: SecondColour answers it by asking for the face
    // colour at that moment.
    against_->addItem(QStringLiteral("Window face"), -1);
    auto *label = new QLabel(QStringLiteral("&Against:"), box);
    label->setBuddy(against_);
    // Connected only after the items are in: the first addItem changes the current index, and Show
    // would then write to labels that do not exist yet.
    connect(against_, &QComboBox::currentIndexChanged, this, [this] { Show(shown_); });
    ratio_ = new QLabel(box);
    ratio_->setObjectName(QStringLiteral("Ratio"));
    ratio_->setAccessibleName(QStringLiteral("Contrast ratio"));
    verdicts_ = new QLabel(box);
    verdicts_->setObjectName(QStringLiteral("Verdicts"));
    verdicts_->setAccessibleName(QStringLiteral("Guideline verdicts"));
    apca_ = new QLabel(box);
    apca_->setObjectName(QStringLiteral("Apca"));
    apca_->setAccessibleName(QStringLiteral("Lightness contrast"));
    grid->addWidget(label, 0, 0);
    grid->addWidget(against_, 0, 1);
    grid->addWidget(ratio_, 0, 2);
    grid->addWidget(verdicts_, 1, 0, 1, 3);
    grid->addWidget(apca_, 2, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    return box;
}

QWidget *TContrastPage::BuildVision()
{
    auto *box = new QGroupBox(QStringLiteral("As seen with a colour-vision deficiency"), this);
    auto *grid = new QGridLayout(box);
    for (std::size_t i = 0; i < visionDeficiencies.size(); ++i) {
        const QString name = VisionDeficiencyName(visionDeficiencies[i]);
        TVisionRow &row = vision_[i];
        row.Sample = new QLabel(QStringLiteral("Text Aa"), box);
        row.Sample->setObjectName(QStringLiteral("Seen") + name);
        row.Figures = new QLabel(box);
        row.Figures->setObjectName(QStringLiteral("Contrast") + name);
        grid->addWidget(new QLabel(name, box), int(i), 0);
        grid->addWidget(row.Sample, int(i), 1);
        grid->addWidget(row.Figures, int(i), 2);
    }
    grid->setColumnStretch(2, 1);
    return box;
}

// Data of 0 or more is the colour itself; anything negative means the window face.
TColor TContrastPage::SecondColour() const
{
    const int choice = against_->currentData().toInt();
    return choice < 0 ? faceColour_() : TColor(choice);
}

void TContrastPage::Show(TColor colour)
{
    // Kept for the combo box's handler, which has no colour of its own to pass.
    shown_ = colour;
    const TColor second = SecondColour();
    const double ratio = ContrastRatio(colour, second);
    // The verdicts get the unrounded ratio, while the label shows two decimals: 4.496 is shown as
    // 4.50:1 but judged as 4.496.
    const TContrastVerdict verdict = ContrastVerdict(ratio);
    ratio_->setText(QStringLiteral("%1:1").arg(ratio, 0, 'f', 2));
    verdicts_->setText(QStringLiteral("Normal text: %1, %2 · Large text: %3, %4")
                           .arg(Verdict("AA", verdict.NormalAA), Verdict("AAA", verdict.NormalAAA),
                                Verdict("AA", verdict.LargeAA), Verdict("AAA", verdict.LargeAAA)));
    const double lc = ApcaContrast(colour, second);
    apca_->setText(QStringLiteral("Lightness contrast Lc %1:\n%2").arg(lc, 0, 'f', 1).arg(ApcaGuidance(lc)));
    for (std::size_t i = 0; i < visionDeficiencies.size(); ++i) {
        // Both colours go through the simulation before the contrast is taken, so a row's figures
        // describe the pair as seen and can differ from those at the top.
        const TColor text = SimulateVision(colour, visionDeficiencies[i]);
        const TColor background = SimulateVision(second, visionDeficiencies[i]);
        vision_[i].Sample->setStyleSheet(SampleStyle(text, background));
        vision_[i].Sample->setAccessibleName(QStringLiteral("%1: %2 on %3")
                                                 .arg(VisionDeficiencyName(visionDeficiencies[i]), HexText(text),
                                                      HexText(background)));
        vision_[i].Figures->setText(ContrastFigures(text, background));
    }
}

// Adds the choice without selecting it, so the current comparison stays. The caption carries the
// colour's hex text and serves as the key: taking the same colour twice leaves one entry.
void TContrastPage::AddTakenColour(TColor colour)
{
    // Converted first, so that the caption and the stored data are of the same plain RGB value; a
    // negative value stored here would be read as the window face.
    const TColor c = ColorToRGB(colour);
    const QString caption = QStringLiteral("Taken %1").arg(HexText(c));
    if (against_->findText(caption) < 0)
        against_->addItem(caption, c);
}
