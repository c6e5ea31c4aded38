#include "app/ToolsWindow.h"

#include "app/ColourPage.h"
#include "app/ContrastPage.h"
#include "app/HarmoniesPage.h"

#include "platform/core/ColorModels.h"
#include "platform/widgets/ColorMime.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace platform;

namespace {

// A page chosen by its letter is worked at once: the focus goes to its first control.
void FocusFirstControl(QWidget *page)
{
    for (QWidget *next = page->nextInFocusChain(); next != page && page->isAncestorOf(next); next = next->nextInFocusChain())
        if (next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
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
    const auto report = [this](const QString &text) { SetStatus(text); };
    colourPage_ = new TColourPage({services_.MixedColour, services_.AddLabel, report}, this);
    contrastPage_ = new TContrastPage(services_.FaceColour, this);
    harmoniesPage_ = new THarmoniesPage(
        {services_.TakeColour, [this](TColor colour) { CopyColour(colour); }, services_.StoreColour}, this);
    // Ctrl+Tab and Ctrl+Page Down move between the pages, Alt and a page's letter opens it.
    auto *pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("Pages"));
    pages->setAccessibleName(QStringLiteral("Tool pages"));
    pages->addTab(colourPage_, QStringLiteral("&Colour"));
    pages->addTab(contrastPage_, QStringLiteral("Con&trast"));
    pages->addTab(harmoniesPage_, QStringLiteral("Harmo&nies"));
    connect(pages, &QTabWidget::currentChanged, this, [pages] { FocusFirstControl(pages->currentWidget()); });
    auto *layout = new QVBoxLayout(this);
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

void TToolsWindow::Refresh()
{
    const TColor colour = services_.MixedColour();
    colourPage_->Show(colour);
    contrastPage_->Show(colour);
    harmoniesPage_->Show(colour);
}

void TToolsWindow::CopyColour(TColor colour)
{
    QApplication::clipboard()->setMimeData(ColorMimeData(colour));
    SetStatus(QStringLiteral("Copied %1").arg(HexText(colour)));
}

void TToolsWindow::AddTakenColour(TColor colour) { contrastPage_->AddTakenColour(colour); }

void TToolsWindow::SetStatus(const QString &text) { status_->setText(text); }

void TToolsWindow::SetScreenPickProblem(const QString &problem)
{
    pickScreen_->setEnabled(problem.isEmpty());
    pickScreen_->setToolTip(problem);
    if (!problem.isEmpty())
        SetStatus(problem);
}
