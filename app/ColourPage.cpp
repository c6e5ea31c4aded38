/*
 * Fills one page with a colour written in several notations and with its nearest name from each
 * built-in list. Two constant tables drive it: the build methods make one row of widgets per table
 * entry, and Show later fills those rows by the same index. The buttons do not read the labels
 * back; they ask MixedColour again and work the text or name out afresh. Results leave through the
 * AddLabel and Report callbacks.
 */
#include "app/ColourPage.h"

#include "platform/core/ColorModels.h"
#include "platform/core/ColorSpaces.h"
#include "platform/core/ColourNames.h"
#include "platform/widgets/ColorMime.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

using namespace platform;

namespace {

struct TNotation {
    const char *Id;
    const char *Name;
    const char *CopyCaption;
    QString (*Text)(TColor);
};

// The row number ties this table to the widgets and to CopyNotation, which treats row 0 as the hex
// row, so Hex has to stay first. Keep as many entries as notationRows: a missing one would compile
// as null pointers, and Show would call a null Text. The Alt letters differ from each other, and
// LCh goes without one.
constexpr std::array<TNotation, TColourPage::notationRows> kNotations{{
    {"Hex", "Hex", "Copy &hex", HexText},
    {"RGB", "RGB", "Copy &rgb()", RgbText},
    {"HSL", "HSL", "Copy hs&l()", HslText},
    {"HSV", "HSV", "Copy hs&v()", HsvText},
    {"OKLCH", "OKLCH", "Copy &oklch()", OklchText},
    {"Lab", "CIE Lab (D65)", "Copy La&b", LabText},
    {"LCh", "CIE LCh (D65)", "Copy LCh", LchText},
    {"P3", "Display P3", "Copy &display-p3", DisplayP3Text},
}};

// The name lists that ship with the program (their sources: assets/colour-names/README.md).
struct TNameList {
    const char *Id;
    const char *Caption;
    const char *File;
};
// Index 0 also gets the Alt letter in BuildNames. The array length comes from the header, so a new
// list needs nameLists raised as well.
constexpr std::array<TNameList, TColourPage::nameLists> kNameLists{{
    {"Css", "CSS name", ":/colour-names/css.txt"},
    {"Survey", "Survey name", ":/colour-names/xkcd.txt"},
}};

const TColourNames &NamesOf(int list)
{
    // Both lists are read once, on the first call, and live until the program ends, so the
    // returned reference stays valid. A file that cannot be opened leaves its list
    // default-constructed instead of stopping the page.
    static const std::array<TColourNames, kNameLists.size()> lists = [] {
        std::array<TColourNames, kNameLists.size()> read;
        for (std::size_t i = 0; i < kNameLists.size(); ++i) {
            QFile file(QLatin1String(kNameLists[i].File));
            if (file.open(QIODevice::ReadOnly))
                read[i] = TColourNames::FromText(file.readAll());
        }
        return read;
    }();
    return lists[std::size_t(list)];
}

} // namespace

TColourPage::TColourPage(TServices services, QWidget *parent) : QWidget(parent), services_(std::move(services))
{
    auto *column = new QVBoxLayout(this);
    column->addWidget(BuildNotations());
    column->addWidget(BuildNames());
    column->addStretch(1);
}

QWidget *TColourPage::BuildNotations()
{
    auto *box = new QGroupBox(QStringLiteral("Mixed colour"), this);
    auto *grid = new QGridLayout(box);
    swatch_ = new QWidget(box);
    swatch_->setObjectName(QStringLiteral("Swatch"));
    // A narrow bar the height of the notations, so that the tools window still fits beside the
    // main window on a screen 1280 pixels wide.
    swatch_->setFixedWidth(28);
    swatch_->setMinimumHeight(56);
    // Without this Qt would not paint the widget's background, and the palette colour set in Show
    // would stay invisible.
    swatch_->setAutoFillBackground(true);
    grid->addWidget(swatch_, 0, 0, notationRows, 1);
    for (int row = 0; row < notationRows; ++row) {
        const QString id = QLatin1String(kNotations[row].Id);
        auto *name = new QLabel(QLatin1String(kNotations[row].Name), box);
        notations_[row] = new QLabel(box);
        notations_[row]->setObjectName(QStringLiteral("Notation") + id);
        notations_[row]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        notations_[row]->setAccessibleName(QLatin1String(kNotations[row].Name));
        auto *copy = new QPushButton(QLatin1String(kNotations[row].CopyCaption), box);
        copy->setObjectName(QStringLiteral("Copy") + id);
        // The row is captured by value, since the loop variable is gone by the time a button is
        // clicked.
        connect(copy, &QPushButton::clicked, this, [this, row] { CopyNotation(row); });
        grid->addWidget(name, row, 1);
        grid->addWidget(notations_[row], row, 2);
        grid->addWidget(copy, row, 3);
    }
    grid->setColumnStretch(2, 1);
    return box;
}

QWidget *TColourPage::BuildNames()
{
    auto *box = new QGroupBox(QStringLiteral("Nearest colour name (distance: ΔE OK × 100)"), this);
    auto *grid = new QGridLayout(box);
    for (int list = 0; list < nameLists; ++list) {
        const TNameList &names = kNameLists[std::size_t(list)];
        const QString id = QLatin1String(names.Id);
        names_[list] = new QLabel(box);
        names_[list]->setObjectName(QStringLiteral("Name") + id);
        names_[list]->setAccessibleName(QLatin1String(names.Caption));
        names_[list]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // One Alt letter is left for the two buttons; the second is reached with Tab.
        useAsLabel_[list] = new QPushButton(list == 0 ? QStringLiteral("&Use as label") : QStringLiteral("Use as label"), box);
        useAsLabel_[list]->setObjectName(QStringLiteral("UseAsLabel") + id);
        // Both buttons read "Use as label", so the spoken name tells them apart: "Use the css name
        // as label" and "Use the survey name as label".
        useAsLabel_[list]->setAccessibleName(
            QStringLiteral("Use the %1 as label").arg(QString::fromLatin1(names.Caption).toLower()));
        connect(useAsLabel_[list], &QPushButton::clicked, this, [this, list] { UseNameAsLabel(list); });
        grid->addWidget(new QLabel(QLatin1String(names.Caption), box), list, 0);
        grid->addWidget(names_[list], list, 1);
        grid->addWidget(useAsLabel_[list], list, 2);
    }
    grid->setColumnStretch(1, 1);
    return box;
}

void TColourPage::Show(TColor colour)
{
    QPalette swatch = swatch_->palette();
    swatch.setColor(QPalette::Window, ToQColor(colour));
    swatch_->setPalette(swatch);
    for (int row = 0; row < notationRows; ++row)
        notations_[row]->setText(kNotations[row].Text(colour));
    for (int list = 0; list < nameLists; ++list) {
        // The first arg call fills %1 and %2 together, the second puts the number in %3. A
        // distance of 0.0234 is multiplied by 100 and shown with one decimal, as "distance 2.3".
        // With no nearest name the label is emptied, so no name from an earlier colour remains.
        const std::optional<TColourNames::TNearest> nearest = NamesOf(list).Nearest(colour);
        names_[list]->setText(nearest ? QStringLiteral("%1 (%2, distance %3)")
                                            .arg(nearest->Name, HexText(nearest->Colour))
                                            .arg(nearest->Distance * 100, 0, 'f', 1)
                                      : QString());
        // Follows the same result, so the button is live only while a name is shown beside it.
        useAsLabel_[list]->setEnabled(nearest.has_value());
    }
}

void TColourPage::CopyNotation(int row)
{
    const TColor colour = services_.MixedColour();
    // The hex row also carries the colour type, as the copy key does.
    if (row == 0)
        QApplication::clipboard()->setMimeData(ColorMimeData(colour));
    else
        QApplication::clipboard()->setText(kNotations[row].Text(colour));
    // Reports the row's own notation, so for row 0 too the user sees the text form and not the
    // colour type.
    services_.Report(QStringLiteral("Copied %1").arg(kNotations[row].Text(colour)));
}

void TColourPage::UseNameAsLabel(int list)
{
    const std::optional<TColourNames::TNearest> nearest = NamesOf(list).Nearest(services_.MixedColour());
    // The colour is looked up anew here, so the missing case needs its own test besides the
    // disabled button.
    if (!nearest)
        return;
    // Labels are written in capitals, as the label box writes a typed one.
    const QString label = nearest->Name.toUpper();
    services_.AddLabel(label);
    services_.Report(QStringLiteral("Added the label %1 to the colour labels").arg(label));
}
