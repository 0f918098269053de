#include "presentation/features/integrations/quickbooks/pending/pending_changes_list.h"

#include "presentation/common/widgets/cards/near_view_rows.h"
#include "presentation/features/integrations/quickbooks/pending/pending_change_card.h"

#include "ui/box_layouts.h"
#include "ui/theme.h"

using namespace Qt::StringLiterals;

namespace {

// A card of a one-line summary with its badges and actions; a longer summary grows it once built.
constexpr int kEstimatedCardHeight = 150;

} // namespace

PendingChangesList::PendingChangesList(const AppLocalizations &l10n,
    QList<QuickBooksPendingChange> changes, QString timeZone, bool busy, QWidget *parent)
    : QScrollArea(parent)
    , _l10n(l10n)
    , _changes(std::move(changes))
    , _timeZone(std::move(timeZone))
    , _busy(busy)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _rows = new NearViewRows(
        *this, [this](int index) { return buildCard(index); }, {}, kEstimatedCardHeight);
    widget()->setObjectName(u"pendingChangesList"_s);
    QStringList keys;
    keys.reserve(_changes.size());
    for (const QuickBooksPendingChange &change : _changes)
        keys.append(change.id);
    _rows->reset(keys);
}

void PendingChangesList::setBusy(bool busy)
{
    _busy = busy;
    for (auto *card : widget()->findChildren<PendingChangeCard *>())
        card->setBusy(busy);
}

// The card stands in a row of its own with the gap to the next card below it.
QWidget *PendingChangesList::buildCard(int index)
{
    const QuickBooksPendingChange &change = _changes.at(index);
    auto *card = new PendingChangeCard(_l10n, change, _timeZone, _busy);
    connect(card, &PendingChangeCard::approveRequested, this,
        [this, id = change.id] { emit approveRequested(id); });
    connect(card, &PendingChangeCard::rejectRequested, this,
        [this, id = change.id] { emit rejectRequested(id); });
    auto *row = new QWidget;
    ui::column(row, 0, { card }, QMargins(0, 0, 0, ui::theme().spacing.sm));
    return row;
}
