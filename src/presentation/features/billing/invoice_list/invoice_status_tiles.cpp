/*
 * Lays the status figures out as tiles, in a grid or in a scrolling row, and turns a click on a
 * tile into the status to list. The constructor and each resize go through arrange, which asks
 * columnsFor how many tiles fit and builds all tiles again only when that number changes.
 * columnsFor and the strip rest on leastTileWidth, which measures throwaway tiles once and keeps
 * the result. Figures and selection are set at construction only, so a new choice needs a new
 * widget.
 */
#include "presentation/features/billing/invoice_list/invoice_status_tiles.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/shared_view_invoice_field_work_texts.h"
#include "presentation/common/invoices/invoice_status_badge.h"
#include "presentation/common/widgets/colors/warm_status_color.h"
#include "presentation/features/billing/invoice_list/invoice_status_tile.h"

#include "ui/theme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace invoicestatustiles {
namespace {

constexpr int kStripTileWidth = 132;

QString tileLabel(const AppLocalizations &l10n, const std::optional<QString> &status)
{
    // No status stands for the total over all invoices.
    if (!status)
        return texts::total(l10n);
    // A key that is neither in this list nor "outstanding" falls through to the overdue label at
    // the end, so a new status needs an entry here.
    static const QList<std::pair<QString, InvoiceStatus>> named { { u"draft"_s,
                                                                      InvoiceStatus::Draft },
        { u"sent"_s, InvoiceStatus::Sent }, { u"partially_paid"_s, InvoiceStatus::PartiallyPaid },
        { u"paid"_s, InvoiceStatus::Paid }, { u"cancelled"_s, InvoiceStatus::Cancelled } };
    for (const auto &[key, value] : named) {
        if (key == *status)
            return invoiceStatusLabel(l10n, value);
    }
    return *status == u"outstanding"_s ? texts::invoiceStatsOutstanding(l10n)
                                       : texts::invoiceStatsOverdue(l10n);
}

// The status's colour on the current theme.
QColor tileColor(const std::optional<QString> &status)
{
    // The theme is read at the time of the call, so a tile that asks again after a theme change
    // gets the new theme's colour. An absent status equals none of the keys below and keeps
    // onSurface.
    const ui::Theme &theme = ui::theme();
    QColor color = theme.colors.onSurface;
    if (status == u"draft"_s || status == u"cancelled"_s)
        color = theme.colors.onSurfaceVariant;
    else if (status == u"sent"_s)
        color = argb(fixedcolors::kBlue500);
    else if (status == u"partially_paid"_s)
        color = argb(fixedcolors::kAmber500);
    else if (status == u"paid"_s)
        color = argb(fixedcolors::kGreen500);
    else if (status == u"outstanding"_s)
        color = argb(fixedcolors::kUmber);
    else if (status == u"overdue"_s)
        color = argb(fixedcolors::kBrick);
    return readableWarmColor(color, theme.brightness());
}

} // namespace
} // namespace invoicestatustiles

InvoiceStatusTiles::InvoiceStatusTiles(QList<StatusTileFigures> figures,
    std::optional<QString> selected, InvoiceListFormats formats, QString currency, QWidget *parent)
    : QWidget(parent)
    , _figures(std::move(figures))
    , _selected(std::move(selected))
    , _formats(std::move(formats))
    , _currency(std::move(currency))
{
    setObjectName(u"invoiceStatusTiles"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    arrange();
}

QWidget *InvoiceStatusTiles::tileFor(const StatusTileFigures &figures)
{
    using namespace invoicestatustiles;
    const AppLocalizations l10n = pageTexts(this);
    // Two absent statuses compare equal, so the total's tile is the chosen one while no status is
    // selected.
    const bool selected = figures.status == _selected;
    const QString label = tileLabel(l10n, figures.status);
    auto *tile = new InvoiceStatusTile({ .amount = _formats.amount(figures.amount, _currency),
        .label = label,
        .count = texts::invoicesShown(l10n, int(figures.count)),
        .color = [status = figures.status] { return tileColor(status); },
        .selected = selected });
    // The total's tile and the chosen tile both lead back to the whole list, so they share one
    // tooltip.
    tile->setToolTip(selected || !figures.status ? texts::kpiTileShowAll(l10n)
                                                 : texts::kpiTileShowOnly(l10n, label));
    // The lambda keeps the selection as it was when the tile was built. With "paid" chosen, a
    // click on the paid tile emits no status and a click on the sent tile emits "sent"; the
    // total's tile has no status and so emits none either way.
    connect(tile, &InvoiceStatusTile::clicked, this, [this, selected, status = figures.status] {
        emit statusChosen(selected ? std::nullopt : status);
    });
    return tile;
}

// The width the widest tile needs, at least the strip's: a long amount (a Spanish one in
// dollars) needs more than a tile's usual width.
int InvoiceStatusTiles::leastTileWidth() const
{
    // Measured on the first call and kept from then on, because every resize asks for it and
    // measuring builds each tile.
    if (!_leastTileWidth) {
        _leastTileWidth = invoicestatustiles::kStripTileWidth;
        // tileFor is not const, as it connects the tile's signal to this widget. The tiles made
        // here have no parent; the unique_ptr deletes each one once it is measured.
        auto *self = const_cast<InvoiceStatusTiles *>(this);
        for (const StatusTileFigures &figures : std::as_const(_figures)) {
            const std::unique_ptr<QWidget> tile(self->tileFor(figures));
            _leastTileWidth = std::max(*_leastTileWidth, tile->minimumSizeHint().width());
        }
    }
    return *_leastTileWidth;
}

// The tiles a row of the grid holds: fewer than the width gives them where the widest needs
// more than its share.
int InvoiceStatusTiles::columnsFor(int width) const
{
    const int gap = ui::theme().spacing.xs;
    // The width alone suggests a number; the loop lowers it until the widest tile fits in every
    // column. With a width of 600, a gap of 8 and tiles of 160, four columns need 4 * 160 + 3 * 8
    // = 664, while three need 496 and fit. It stops at one column even where that is too wide.
    int columns = statusTileColumns(width);
    while (columns > 1 && columns * leastTileWidth() + (columns - 1) * gap > width)
        --columns;
    return columns;
}

QSize InvoiceStatusTiles::minimumSizeHint() const
{
    return { leastTileWidth(), QWidget::minimumSizeHint().height() };
}

void InvoiceStatusTiles::arrange()
{
    const int columns = columnsFor(width());
    // Resizes come in quick succession while a window is dragged; the tiles are kept as long as
    // the column count stays the same.
    if (_arranged && columns == _columns)
        return;
    _columns = columns;
    // Null on the first pass, where delete does nothing. Later it takes the old tiles and their
    // connections along, and the layout drops the deleted widget by itself.
    delete _arranged;
    const int gap = ui::theme().spacing.xs;
    if (statusTilesInGrid(columns)) {
        _arranged = new QWidget;
        auto *grid = new QGridLayout(_arranged);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(gap);
        // Filled row by row: with four columns the tile at index 5 lands in row 1, column 1.
        for (int i = 0; i < _figures.size(); ++i)
            grid->addWidget(tileFor(_figures.at(i)), i / columns, i % columns);
        // Equal stretch gives each column the same share of the spare width.
        for (int column = 0; column < columns; ++column)
            grid->setColumnStretch(column, 1);
    } else {
        auto *strip = new QWidget;
        auto *row = new QHBoxLayout(strip);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(gap);
        for (const StatusTileFigures &figures : std::as_const(_figures)) {
            // The total has no status and always stays. The chosen status stays even without
            // invoices, so that its tile can still be clicked to lift the choice.
            if (figures.status && figures.count == 0 && figures.status != _selected)
                continue;
            QWidget *tile = tileFor(figures);
            // All tiles of the strip get one width, which resizeEvent counts on when it works out
            // how many whole tiles fit.
            tile->setFixedWidth(leastTileWidth());
            row->addWidget(tile);
        }
        row->addStretch(1);
        auto *scroll = new QScrollArea;
        scroll->setObjectName(u"invoiceStatusStrip"_s);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidget(strip);
        // Room for the scroll bar below the tiles, so that it covers none of their texts.
        scroll->setFixedHeight(
            strip->sizeHint().height() + scroll->horizontalScrollBar()->sizeHint().height() + gap);
        _arranged = scroll;
    }
    layout()->addWidget(_arranged);
}

void InvoiceStatusTiles::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
    // The strip shows whole tiles only; the rest are scrolled to, none stands cut at the edge.
    if (auto *strip = qobject_cast<QScrollArea *>(_arranged)) {
        // One tile with the gap after it.
        const int step = leastTileWidth() + ui::theme().spacing.xs;
        // The last tile needs no gap behind it, so one gap is added before the division. With a
        // width of 500, tiles of 132 and a gap of 8, (500 + 8) / 140 gives 3 and the strip is held
        // to 420. A width below one step still leaves room for one tile.
        strip->setMaximumWidth(std::max(1, (width() + ui::theme().spacing.xs) / step) * step);
    }
}
