/*
 * Stacks a heading over a grid of two equal columns and puts each row given to it into an outlined
 * card. The grid keeps the order of the list, filling left to right and then down. placeOf() later
 * reads a row's position back from the grid, so no separate table of positions has to be kept in
 * step.
 */
#include "presentation/features/settings/widgets/color_settings_section.h"

#include "ui/card.h"
#include "ui/theme.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kHalves = 2;

} // namespace

ColorSettingsSection::ColorSettingsSection(
    const QString &title, const QList<QWidget *> &rows, QWidget *parent)
    : QWidget(parent)
    , _grid(new QGridLayout)
{
    setObjectName(u"colorSettingsSection"_s);
    const ui::Theme &theme = ui::theme();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, theme.spacing.sm, 0, 0);
    column->setSpacing(theme.spacing.sm);
    auto *heading = new QLabel(title, this);
    heading->setObjectName(u"colorSettingsTitle"_s);
    // Shows the title letter by letter; a label would otherwise render text that looks like
    // markup.
    heading->setTextFormat(Qt::PlainText);
    heading->setFont(theme.font(theme.text.titleMedium.withWeight(600)));
    column->addWidget(heading);
    _grid->setContentsMargins({});
    _grid->setHorizontalSpacing(theme.spacing.md);
    _grid->setVerticalSpacing(theme.spacing.sm);
    // Equal stretch on both columns keeps the halves the same width, also when the last line has
    // one card.
    for (int half = 0; half < kHalves; ++half)
        _grid->setColumnStretch(half, 1);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        auto *card = new ui::Card(ui::Card::Variant::Outlined, this);
        card->contentLayout()->setContentsMargins(
            theme.spacing.md, theme.spacing.md, theme.spacing.md, theme.spacing.md);
        card->contentLayout()->addWidget(rows[i]);
        _grid->addWidget(card, int(i / kHalves), int(i % kHalves), Qt::AlignTop);
    }
    column->addLayout(_grid);
}

// The grid holds cards, not rows, so the search asks which card contains the widget. A card isn't
// its own ancestor, so passing a card itself gives nothing.
std::optional<std::pair<int, int>> ColorSettingsSection::placeOf(const QWidget *row) const
{
    for (int i = 0; i < _grid->count(); ++i) {
        QWidget *card = _grid->itemAt(i)->widget();
        if (card && card->isAncestorOf(row)) {
            int line = 0;
            int half = 0;
            int spanLines = 0;
            int spanHalves = 0;
            _grid->getItemPosition(i, &line, &half, &spanLines, &spanHalves);
            return std::pair { line, half };
        }
    }
    return std::nullopt;
}
