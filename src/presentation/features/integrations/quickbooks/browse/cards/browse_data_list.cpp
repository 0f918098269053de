/*
 * Shows one page of records as a scrolling column of cards built on demand. The constructor keeps
 * the rows, formats and translations as members and gives `NearViewRows` one key per record; when
 * a row is asked for, `buildCard` turns the record at that index into a look and the look into a
 * card. The card's signals are passed on with that index, the record's position in `_rows`.
 */
#include "presentation/features/integrations/quickbooks/browse/cards/browse_data_list.h"

#include "presentation/common/widgets/cards/near_view_rows.h"
#include "presentation/features/integrations/quickbooks/browse/cards/browse_record_card.h"

#include "ui/box_layouts.h"
#include "ui/theme.h"

using namespace Qt::StringLiterals;

namespace {

// A card of a title and three detail lines; a card with more grows once built.
constexpr int kEstimatedBrowseCardHeight = 96;

} // namespace

BrowseDataList::BrowseDataList(const AppLocalizations &l10n, QString entity, BrowseRow rows,
    browsevalues::Formats formats, QWidget *parent)
    : QScrollArea(parent)
    , _l10n(l10n)
    , _entity(std::move(entity))
    , _rows(std::move(rows))
    , _formats(std::move(formats))
{
    setObjectName(u"browseDataList"_s);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _cards = new NearViewRows(
        *this, [this](int index) { return buildCard(index); }, {}, kEstimatedBrowseCardHeight);
    // Must follow the creation of `NearViewRows`, which supplies the scroll area's widget; until
    // one is set, `widget()` is null.
    widget()->setObjectName(u"browseDataListRows"_s);
    QStringList keys;
    // The position makes each key unique within the page: "invoices0", "invoices1" and so on.
    for (std::size_t index = 0; index < _rows.size(); ++index)
        keys.append(_entity + QString::number(index));
    _cards->reset(keys);
}

QWidget *BrowseDataList::buildCard(int index)
{
    const BrowseRow &record = _rows.at(static_cast<std::size_t>(index));
    auto *row = new QWidget;
    const std::optional<BrowseCardLook> look = cardLookOf(_entity, record, _formats, _l10n);
    ui::Card *card = nullptr;
    if (look) {
        auto *recordCard = new BrowseRecordCard(*look, _l10n);
        connect(
            recordCard, &BrowseRecordCard::clicked, this, [this, index] { emit opened(index); });
        connect(recordCard, &BrowseRecordCard::actionRequested, this,
            [this, index](BrowseCardAction action) { emit actionRequested(action, index); });
        card = recordCard;
    } else {
        card = new BrowseGenericCard(record);
    }
    // The wrapper's bottom margin is the gap between one card and the next.
    ui::column(row, 0, { card }, QMargins(0, 0, 0, ui::theme().spacing.xs));
    return row;
}
