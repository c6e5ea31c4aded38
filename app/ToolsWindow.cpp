#include "app/ToolsWindow.h"

#include "platform/core/ColorModels.h"
#include "platform/widgets/ColorMime.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <array>

using namespace platform;

namespace {

struct TNotation {
    const char *Name;
    const char *CopyCaption;
    QString (*Text)(TColor);
};

constexpr std::array<TNotation, TToolsWindow::formatRows> kNotations{{
    {"Hex", "Copy &hex", HexText},
    {"RGB", "Copy &rgb()", RgbText},
    {"HSL", "Copy hs&l()", HslText},
    {"HSV", "Copy hs&v()", HsvText},
    {"OKLCH", "Copy &oklch()", OklchText},
}};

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
    layout->addWidget(BuildNotations());
    layout->addWidget(BuildContrast());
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
}

QWidget *TToolsWindow::BuildNotations()
{
    auto *box = new QGroupBox(QStringLiteral("Mixed colour"), this);
    auto *grid = new QGridLayout(box);
    swatch_ = new QWidget(box);
    swatch_->setObjectName(QStringLiteral("Swatch"));
    swatch_->setFixedSize(56, 56);
    swatch_->setAutoFillBackground(true);
    grid->addWidget(swatch_, 0, 0, formatRows, 1, Qt::AlignTop);
    for (int row = 0; row < formatRows; ++row) {
        auto *name = new QLabel(QLatin1String(kNotations[row].Name), box);
        notations_[row] = new QLabel(box);
        notations_[row]->setObjectName(QStringLiteral("Notation") + QLatin1String(kNotations[row].Name));
        notations_[row]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        notations_[row]->setAccessibleName(QLatin1String(kNotations[row].Name));
        auto *copy = new QPushButton(QLatin1String(kNotations[row].CopyCaption), box);
        copy->setObjectName(QStringLiteral("Copy") + QLatin1String(kNotations[row].Name));
        connect(copy, &QPushButton::clicked, this, [this, row] { CopyNotation(row); });
        grid->addWidget(name, row, 1);
        grid->addWidget(notations_[row], row, 2);
        grid->addWidget(copy, row, 3);
    }
    grid->setColumnStretch(2, 1);
    return box;
}

QWidget *TToolsWindow::BuildContrast()
{
    auto *box = new QGroupBox(QStringLiteral("Contrast"), this);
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
    verdicts_ = new QLabel(box);
    verdicts_->setObjectName(QStringLiteral("Verdicts"));
    grid->addWidget(label, 0, 0);
    grid->addWidget(against_, 0, 1);
    grid->addWidget(ratio_, 0, 2);
    grid->addWidget(verdicts_, 1, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    return box;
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

    const double ratio = ContrastRatio(colour, SecondColour());
    const TContrastVerdict verdict = ContrastVerdict(ratio);
    ratio_->setText(QStringLiteral("%1:1").arg(ratio, 0, 'f', 2));
    verdicts_->setText(QStringLiteral("Normal text: %1, %2 · Large text: %3, %4")
                           .arg(Verdict("AA", verdict.NormalAA), Verdict("AAA", verdict.NormalAAA),
                                Verdict("AA", verdict.LargeAA), Verdict("AAA", verdict.LargeAAA)));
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
