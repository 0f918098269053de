/*
 * Lays out a header row over a list of tiles and turns clicks and key presses into requests for a
 * new choice. The choice flows one way: toggled or toggleAllRequested goes out, and the boxes and
 * counts change only when setRows or setSelection brings a selection back. Both setters update the
 * model first and the header second, because the header's figures are worked out from the model's
 * rows.
 */
#include "presentation/features/integrations/quickbooks/export_queue/queue_list_view.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/quickbooks_connection_sync.h"
#include "presentation/features/integrations/quickbooks/shared/card_list.h"

#include "ui/box_layouts.h"
#include "ui/buttons/checkbox.h"
#include "ui/style_sheet.h"
#include "ui/theme.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>

using namespace Qt::StringLiterals;

namespace {

// Space or Enter presses the tile the keyboard is on, as a click does.
class QueueTiles : public QListView {
public:
    using QListView::QListView;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const bool press = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return
            || event->key() == Qt::Key_Enter;
        // With no current tile the key goes on to QListView, so Space and Enter are consumed only
        // when there is a tile to press. Emitting clicked sends keyboard and mouse down the same
        // path to pressRow.
        if (press && currentIndex().isValid()) {
            emit clicked(currentIndex());
            return;
        }
        QListView::keyPressEvent(event);
    }
};

} // namespace

QueueListView::QueueListView(const AppLocalizations &l10n, QueueTileTexts texts, QWidget *parent)
    : QWidget(parent)
    , _l10n(l10n)
    , _header(new QWidget)
    , _selectAll(new ui::Checkbox)
    , _count(new QLabel)
    , _selected(new QLabel)
    , _list(new QueueTiles)
    , _model(new QueueRowsModel(std::move(texts), this))
{
    setObjectName(u"exportQueueList"_s);
    const ui::Theme &theme = ui::theme();
    _selectAll->setObjectName(u"exportQueueSelectAll"_s);
    _count->setObjectName(u"exportQueueCount"_s);
    _selected->setObjectName(u"exportQueueSelectedCount"_s);
    _count->setFont(theme.font(theme.text.titleSmall));
    _selected->setFont(theme.font(theme.text.labelMedium));

    auto *header = _header;
    header->setObjectName(u"exportQueueHeader"_s);
    // A plain child widget does not paint its own palette background without this, so the colour
    // set in restyle would not show.
    header->setAutoFillBackground(true);
    ui::row(header, theme.spacing.sm, { _selectAll, _count },
        { theme.spacing.lg, theme.spacing.sm, theme.spacing.lg, theme.spacing.sm })
        ->addStretch(1);
    // Added after the stretch, so the chosen count sits at the far end of the header.
    header->layout()->addWidget(_selected);

    _list->setObjectName(u"exportQueueTiles"_s);
    _list->setModel(_model);
    _list->setItemDelegate(new QueueItemTile(_list));
    // Lets the view measure one tile and use that size for the rest, so the delegate must give all
    // rows the same height.
    _list->setUniformItemSizes(true);
    setUpCardList(_list);
    _list->setSpacing(0);
    auto *tiles = new QWidget;
    ui::column(tiles, 0, { _list }, { theme.spacing.lg, theme.spacing.sm, theme.spacing.lg, 0 });

    ui::column(this, 0, { header, tiles })->setStretchFactor(tiles, 1);
    restyle();

    // The box then shows the choice the screen makes of the press.
    connect(_selectAll, &ui::Checkbox::clicked, this, &QueueListView::toggleAllRequested);
    connect(_list, &QListView::clicked, this, &QueueListView::pressRow);
}

void QueueListView::changeEvent(QEvent *event)
{
    // restyle changes only child widgets, so it does not send this widget another style or palette
    // event.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
        restyle();
    QWidget::changeEvent(event);
}

// The header's ground and the chosen count's colour follow the theme in force.
void QueueListView::restyle()
{
    const ui::Theme &theme = ui::theme();
    QPalette palette = _header->palette();
    palette.setColor(QPalette::Window, theme.colors.surfaceContainerHighest);
    _header->setPalette(palette);
    const QString style = u"QLabel { color: %1; }"_s;
    _count->setStyleSheet(style.arg(ui::cssColor(theme.colors.onSurface)));
    _selected->setStyleSheet(style.arg(ui::cssColor(theme.colors.primary)));
}

void QueueListView::setRows(QList<QueueRow> rows, const QStringList &selection)
{
    _model->setRows(std::move(rows), selection);
    showCounts(selection);
}

void QueueListView::setSelection(const QStringList &selection)
{
    _model->setSelection(selection);
    showCounts(selection);
}

void QueueListView::showCounts(const QStringList &selection)
{
    const QList<QueueRow> &rows = _model->rows();
    // The box is either checked or unchecked: a partial choice reads as unchecked. With nothing
    // selectable it is disabled as well.
    _selectAll->setCheckState(allSelected(selection, rows) ? Qt::Checked : Qt::Unchecked);
    _selectAll->setEnabled(!selectableOrderIds(rows).isEmpty());
    _count->setText(texts::quickbooksExportQueueCount(_l10n, int(rows.size())));
    _selected->setText(texts::quickbooksSelectedCount(_l10n, int(selection.size())));
    _selected->setVisible(!selection.isEmpty());
}

void QueueListView::pressRow(const QModelIndex &index)
{
    // keyPressEvent sends the current tile without looking at its flags, so disabled rows are
    // turned away here.
    if (!index.flags().testFlag(Qt::ItemIsEnabled))
        return;
    // The signal carries the opposite of the present state: a checked tile emits its order id with
    // false. The model is left alone until the screen answers through setSelection.
    const bool chosen = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    emit toggled(index.data(Qt::UserRole).toString(), !chosen);
}
