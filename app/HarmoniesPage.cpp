/*
 * Builds a row of swatches for each harmony once, then only recolours them. The constructor fixes
 * the number of swatches in a row and hands each one the same three services; Show computes the
 * colours and sets them by the same row and position.
 */
#include "app/HarmoniesPage.h"

#include "app/ColourSwatch.h"

#include "platform/core/Harmonies.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace platform;

THarmoniesPage::THarmoniesPage(const TServices &services, QWidget *parent) : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    auto *box = new QGroupBox(QStringLiteral("Harmonies in OKLCH: click to take, right-click to copy or store"), this);
    auto *grid = new QGridLayout(box);
    for (std::size_t i = 0; i < harmonies.size(); ++i) {
        const QString name = HarmonyName(harmonies[i]);
        grid->addWidget(new QLabel(name, box), int(i), 0);
        auto *row = new QHBoxLayout;
        std::vector<TColourSwatch *> swatches;
        // Black serves only to learn how many colours the scheme has. Show indexes the row without
        // a bounds check, so a scheme must not return more colours for another input than it does
        // for black.
        const std::size_t count = HarmonyColours(clBlack, harmonies[i]).size();
        for (std::size_t k = 0; k < count; ++k) {
            // Captions count from 1 while k counts from 0: the first swatch of a row is "<name>
            // 1".
            auto *swatch = new TColourSwatch(QStringLiteral("%1 %2").arg(name).arg(k + 1), box);
            swatch->setObjectName(QStringLiteral("Harmony%1%2").arg(name).arg(k + 1));
            swatch->OnTake = services.Take;
            swatch->OnCopy = services.Copy;
            swatch->OnStore = services.Store;
            row->addWidget(swatch);
            swatches.push_back(swatch);
        }
        row->addStretch(1);
        grid->addLayout(row, int(i), 1);
        swatches_.push_back(swatches);
    }
    grid->setColumnStretch(1, 1);
    column->addWidget(box);
    column->addStretch(1);
}

void THarmoniesPage::Show(TColor colour)
{
    for (std::size_t i = 0; i < harmonies.size(); ++i) {
        const std::vector<TColor> colours = HarmonyColours(colour, harmonies[i]);
        for (std::size_t k = 0; k < colours.size(); ++k)
            swatches_[i][k]->SetColour(colours[k]);
    }
}
