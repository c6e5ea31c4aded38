#include "app/ToolsWindow.h"

#include "app/ColourSwatch.h"

#include "platform/core/Apca.h"
#include "platform/core/ColorModels.h"
#include "platform/core/ColorSpaces.h"
#include "platform/core/ColourNames.h"
#include "platform/core/Harmonies.h"
#include "platform/core/VisionDeficiency.h"
#include "platform/widgets/ColorMime.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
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

constexpr std::array<TNotation, TToolsWindow::formatRows> kNotations{{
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
constexpr std::array<TNameList, 2> kNameLists{{
    {"Css", "CSS name", ":/colour-names/css.txt"},
    {"Survey", "Survey name", ":/colour-names/xkcd.txt"},
}};

const TColourNames &NamesOf(std::size_t list)
{
    static const std::array<TColourNames, kNameLists.size()> lists = [] {
        std::array<TColourNames, kNameLists.size()> read;
        for (std::size_t i = 0; i < kNameLists.size(); ++i) {
            QFile file(QLatin1String(kNameLists[i].File));
            if (file.open(QIODevice::ReadOnly))
                read[i] = TColourNames::FromText(file.readAll());
        }
        return read;
    }();
    return lists[list];
}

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

QString Verdict(const char *what, bool passes)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(what), passes ? QStringLiteral("pass") : QStringLiteral("fail"));
}

} // namespace

// A window of its own, so its Alt letters are its own, that the window manager keeps above the
// main window, which owns it, as it keeps a dialog; it asks for no answer, so the main window
// goes on taking input.
TToolsWindow::TToolsWindow(TServices services, QWidget *owner)
    : QWidget(owner, Qt::Dialog | Qt::WindowStaysOnTopHint), services_(std::move(services))
{
    setObjectName(QStringLiteral("ToolsWindow"));
    setWindowTitle(QStringLiteral("Tintora Tools"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    // Ctrl+Tab and Ctrl+Page Down move between the pages, Alt and a page's letter opens it.
    auto *pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("Pages"));
    pages->setAccessibleName(QStringLiteral("Tool pages"));
    pages->addTab(BuildColourPage(), QStringLiteral("&Colour"));
    pages->addTab(BuildContrastPage(), QStringLiteral("Con&trast"));
    pages->addTab(BuildHarmoniesPage(), QStringLiteral("Harmo&nies"));
    // A page chosen by its letter is worked at once: the focus goes to its first control.
    connect(pages, &QTabWidget::currentChanged, this, [pages] {
        QWidget *page = pages->currentWidget();
        for (QWidget *next = page->nextInFocusChain(); next != page && page->isAncestorOf(next); next = next->nextInFocusChain())
            if (next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)) {
                next->setFocus(Qt::TabFocusReason);
                return;
            }
    });
    layout->addWidget(pages);
    layout->addWidget(BuildPicking());
    layout->addWidget(BuildPalettes());
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("Status"));
    status_->setAccessibleName(QStringLiteral("Status"));
    status_->setWordWrap(true);
    // A message can be selected and copied, to be looked up or passed on.
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    status_->setMinimumHeight(status_->fontMetrics().height() * 2);
    layout->addWidget(status_);
    // Escape closes it as it closes a dialog; an open drop-down list takes the key first.
    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    Refresh();
    // The first texts came before the layouts had measured anything; measured again, the
    // window is placed at the size it will have once shown.
    for (QWidget *child : findChildren<QWidget *>())
        child->updateGeometry();
}

QWidget *TToolsWindow::BuildColourPage()
{
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    column->addWidget(BuildNotations(page));
    column->addWidget(BuildNames(page));
    column->addStretch(1);
    return page;
}

QWidget *TToolsWindow::BuildNotations(QWidget *page)
{
    auto *box = new QGroupBox(QStringLiteral("Mixed colour"), page);
    auto *grid = new QGridLayout(box);
    swatch_ = new QWidget(box);
    swatch_->setObjectName(QStringLiteral("Swatch"));
    swatch_->setFixedSize(56, 56);
    swatch_->setAutoFillBackground(true);
    grid->addWidget(swatch_, 0, 0, formatRows, 1, Qt::AlignTop);
    for (int row = 0; row < formatRows; ++row) {
        const QString id = QLatin1String(kNotations[row].Id);
        auto *name = new QLabel(QLatin1String(kNotations[row].Name), box);
        notations_[row] = new QLabel(box);
        notations_[row]->setObjectName(QStringLiteral("Notation") + id);
        notations_[row]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        notations_[row]->setAccessibleName(QLatin1String(kNotations[row].Name));
        auto *copy = new QPushButton(QLatin1String(kNotations[row].CopyCaption), box);
        copy->setObjectName(QStringLiteral("Copy") + id);
        connect(copy, &QPushButton::clicked, this, [this, row] { CopyNotation(row); });
        grid->addWidget(name, row, 1);
        grid->addWidget(notations_[row], row, 2);
        grid->addWidget(copy, row, 3);
    }
    grid->setColumnStretch(2, 1);
    return box;
}

QWidget *TToolsWindow::BuildNames(QWidget *page)
{
    auto *box = new QGroupBox(QStringLiteral("Nearest colour name (distance: ΔE OK × 100)"), page);
    auto *grid = new QGridLayout(box);
    for (std::size_t list = 0; list < kNameLists.size(); ++list) {
        const QString id = QLatin1String(kNameLists[list].Id);
        const int row = int(list);
        TNameRow &names = names_[list];
        names.Name = new QLabel(box);
        names.Name->setObjectName(QStringLiteral("Name") + id);
        names.Name->setAccessibleName(QLatin1String(kNameLists[list].Caption));
        names.Name->setTextInteractionFlags(Qt::TextSelectableByMouse);
        names.UseAsLabel = new QPushButton(list == 0 ? QStringLiteral("&Use as label") : QStringLiteral("Use as label"), box);
        names.UseAsLabel->setObjectName(QStringLiteral("UseAsLabel") + id);
        names.UseAsLabel->setAccessibleName(QStringLiteral("Use the %1 as label").arg(QString::fromLatin1(kNameLists[list].Caption).toLower()));
        connect(names.UseAsLabel, &QPushButton::clicked, this, [this, row] { UseNameAsLabel(row); });
        grid->addWidget(new QLabel(QLatin1String(kNameLists[list].Caption), box), row, 0);
        grid->addWidget(names.Name, row, 1);
        grid->addWidget(names.UseAsLabel, row, 2);
    }
    grid->setColumnStretch(1, 1);
    return box;
}

QWidget *TToolsWindow::BuildContrastPage()
{
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    auto *box = new QGroupBox(QStringLiteral("Contrast of the mixed colour as text"), page);
    auto *grid = new QGridLayout(box);
    against_ = new QComboBox(box);
    against_->setObjectName(QStringLiteral("Against"));
    against_->addItem(QStringLiteral("White"), clWhite);
    against_->addItem(QStringLiteral("Black"), clBlack);
    against_->addItem(QStringLiteral("Window face"), -1);
    auto *label = new QLabel(QStringLiteral("&Against:"), box);
    label->setBuddy(against_);
    connect(against_, &QComboBox::currentIndexChanged, this, &TToolsWindow::Refresh);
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
    column->addWidget(box);
    column->addWidget(BuildVision(page));
    column->addStretch(1);
    return page;
}

QWidget *TToolsWindow::BuildVision(QWidget *page)
{
    auto *box = new QGroupBox(QStringLiteral("As seen with a colour-vision deficiency"), page);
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

QWidget *TToolsWindow::BuildHarmoniesPage()
{
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    auto *box = new QGroupBox(QStringLiteral("Harmonies in OKLCH: click to take, right-click to copy or store"), page);
    auto *grid = new QGridLayout(box);
    for (std::size_t i = 0; i < harmonies.size(); ++i) {
        const QString name = HarmonyName(harmonies[i]);
        grid->addWidget(new QLabel(name, box), int(i), 0);
        auto *row = new QHBoxLayout;
        std::vector<TColourSwatch *> swatches;
        const std::size_t count = HarmonyColours(clBlack, harmonies[i]).size();
        for (std::size_t k = 0; k < count; ++k) {
            auto *swatch = new TColourSwatch(QStringLiteral("%1 %2").arg(name).arg(k + 1), box);
            swatch->setObjectName(QStringLiteral("Harmony%1%2").arg(name).arg(k + 1));
            swatch->OnTake = services_.TakeColour;
            swatch->OnCopy = [this](TColor colour) { CopyColour(colour); };
            swatch->OnStore = services_.StoreColour;
            row->addWidget(swatch);
            swatches.push_back(swatch);
        }
        row->addStretch(1);
        grid->addLayout(row, int(i), 1);
        harmonies_.push_back(swatches);
    }
    grid->setColumnStretch(1, 1);
    column->addWidget(box);
    column->addStretch(1);
    return page;
}

QWidget *TToolsWindow::BuildPicking()
{
    auto *box = new QGroupBox(QStringLiteral("Pick"), this);
    auto *row = new QHBoxLayout(box);
    pickScreen_ = new QPushButton(QStringLiteral("Pick from &Screen"), box);
    pickScreen_->setObjectName(QStringLiteral("PickScreen"));
    auto *pickPicture = new QPushButton(QStringLiteral("Pick from &Picture"), box);
    pickPicture->setObjectName(QStringLiteral("PickPicture"));
    sample_ = new QComboBox(box);
    sample_->setObjectName(QStringLiteral("Sample"));
    sample_->setAccessibleName(QStringLiteral("Sample size"));
    for (const int size : {1, 3, 5})
        sample_->addItem(QStringLiteral("%1 × %1 average").arg(size), size);
    auto *sampleLabel = new QLabel(QStringLiteral("Sa&mple:"), box);
    sampleLabel->setBuddy(sample_);
    connect(pickScreen_, &QPushButton::clicked, this, [this] { services_.PickFromScreen(sample_->currentData().toInt()); });
    connect(pickPicture, &QPushButton::clicked, this, [this] { services_.PickFromPicture(sample_->currentData().toInt()); });
    row->addWidget(pickScreen_);
    row->addWidget(pickPicture);
    row->addWidget(sampleLabel);
    row->addWidget(sample_);
    return box;
}

QWidget *TToolsWindow::BuildPalettes()
{
    auto *box = new QGroupBox(QStringLiteral("Stored colours as a palette"), this);
    auto *row = new QHBoxLayout(box);
    exportFormat_ = new QComboBox(box);
    exportFormat_->setObjectName(QStringLiteral("ExportFormat"));
    exportFormat_->setAccessibleName(QStringLiteral("Palette format"));
    for (const TPaletteFormat format : paletteFormats)
        exportFormat_->addItem(QStringLiteral("%1 (.%2)").arg(PaletteFormatName(format), PaletteSuffix(format)),
                               QVariant::fromValue(format));
    auto *formatLabel = new QLabel(QStringLiteral("&Format:"), box);
    formatLabel->setBuddy(exportFormat_);
    auto *exporter = new QPushButton(QStringLiteral("&Export…"), box);
    exporter->setObjectName(QStringLiteral("ExportPalette"));
    auto *importer = new QPushButton(QStringLiteral("&Import…"), box);
    importer->setObjectName(QStringLiteral("ImportPalette"));
    connect(exporter, &QPushButton::clicked, this, [this] { services_.ExportPalette(); });
    connect(importer, &QPushButton::clicked, this, [this] { services_.ImportPalette(); });
    row->addWidget(formatLabel);
    row->addWidget(exportFormat_, 1);
    row->addWidget(exporter);
    row->addWidget(importer);
    return box;
}

TPaletteFormat TToolsWindow::ExportFormat() const { return exportFormat_->currentData().value<TPaletteFormat>(); }

TColor TToolsWindow::SecondColour() const
{
    const int choice = against_->currentData().toInt();
    return choice < 0 ? services_.FaceColour() : TColor(choice);
}

void TToolsWindow::Refresh()
{
    const TColor colour = services_.MixedColour();
    QPalette swatch = swatch_->palette();
    swatch.setColor(QPalette::Window, ToQColor(colour));
    swatch_->setPalette(swatch);
    for (int row = 0; row < formatRows; ++row)
        notations_[row]->setText(kNotations[row].Text(colour));
    RefreshNames(colour);
    RefreshContrast(colour);
    RefreshHarmonies(colour);
}

void TToolsWindow::RefreshNames(TColor colour)
{
    for (std::size_t list = 0; list < kNameLists.size(); ++list) {
        const std::optional<TColourNames::TNearest> nearest = NamesOf(list).Nearest(colour);
        names_[list].Name->setText(nearest ? QStringLiteral("%1 (%2, distance %3)")
                                                 .arg(nearest->Name, HexText(nearest->Colour))
                                                 .arg(nearest->Distance * 100, 0, 'f', 1)
                                           : QString());
        names_[list].UseAsLabel->setEnabled(nearest.has_value());
    }
}

void TToolsWindow::RefreshContrast(TColor colour)
{
    const TColor second = SecondColour();
    const double ratio = ContrastRatio(colour, second);
    const TContrastVerdict verdict = ContrastVerdict(ratio);
    ratio_->setText(QStringLiteral("%1:1").arg(ratio, 0, 'f', 2));
    verdicts_->setText(QStringLiteral("Normal text: %1, %2 · Large text: %3, %4")
                           .arg(Verdict("AA", verdict.NormalAA), Verdict("AAA", verdict.NormalAAA),
                                Verdict("AA", verdict.LargeAA), Verdict("AAA", verdict.LargeAAA)));
    const double lc = ApcaContrast(colour, second);
    apca_->setText(QStringLiteral("Lightness contrast Lc %1:\n%2").arg(lc, 0, 'f', 1).arg(ApcaGuidance(lc)));
    for (std::size_t i = 0; i < visionDeficiencies.size(); ++i) {
        const TColor text = SimulateVision(colour, visionDeficiencies[i]);
        const TColor background = SimulateVision(second, visionDeficiencies[i]);
        vision_[i].Sample->setStyleSheet(SampleStyle(text, background));
        vision_[i].Sample->setAccessibleName(QStringLiteral("%1: %2 on %3")
                                                 .arg(VisionDeficiencyName(visionDeficiencies[i]), HexText(text),
                                                      HexText(background)));
        vision_[i].Figures->setText(ContrastFigures(text, background));
    }
}

void TToolsWindow::RefreshHarmonies(TColor colour)
{
    for (std::size_t i = 0; i < harmonies.size(); ++i) {
        const std::vector<TColor> colours = HarmonyColours(colour, harmonies[i]);
        for (std::size_t k = 0; k < colours.size(); ++k)
            harmonies_[i][k]->SetColour(colours[k]);
    }
}

void TToolsWindow::CopyNotation(int row)
{
    const TColor colour = services_.MixedColour();
    // The hex row also carries the colour type, as the copy key does.
    if (row == 0)
        QApplication::clipboard()->setMimeData(ColorMimeData(colour));
    else
        QApplication::clipboard()->setText(kNotations[row].Text(colour));
    SetStatus(QStringLiteral("Copied %1").arg(kNotations[row].Text(colour)));
}

void TToolsWindow::CopyColour(TColor colour)
{
    QApplication::clipboard()->setMimeData(ColorMimeData(colour));
    SetStatus(QStringLiteral("Copied %1").arg(HexText(colour)));
}

void TToolsWindow::UseNameAsLabel(int list)
{
    const std::optional<TColourNames::TNearest> nearest = NamesOf(std::size_t(list)).Nearest(services_.MixedColour());
    if (!nearest)
        return;
    // Labels are written in capitals, as the label box writes a typed one.
    const QString label = nearest->Name.toUpper();
    services_.AddLabel(label);
    SetStatus(QStringLiteral("Added the label %1 to the colour labels").arg(label));
}

void TToolsWindow::AddTakenColour(TColor colour)
{
    const TColor c = ColorToRGB(colour);
    const QString caption = QStringLiteral("Taken %1").arg(HexText(c));
    if (against_->findText(caption) < 0)
        against_->addItem(caption, c);
}

void TToolsWindow::SetStatus(const QString &text) { status_->setText(text); }

void TToolsWindow::SetScreenPickProblem(const QString &problem)
{
    pickScreen_->setEnabled(problem.isEmpty());
    pickScreen_->setToolTip(problem);
    if (!problem.isEmpty())
        SetStatus(problem);
}
