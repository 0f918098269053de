/*
 * Builds a list of checkboxes for the orders on offer and keeps the ids that are ticked. A click
 * on a box and a click on the button above the list both end in `setSelected`, which stores the
 * ids, relabels the button and calls the owner's callback only when the list differs. `_listed`
 * and `_boxes` grow together, one entry per order shown, and `toggleAll` relies on their sharing
 * an index.
 */
#include "presentation/features/integrations/quickbooks/sync_preview/sync_order_selection.h"

#include "core/utils/json/json_qstring.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "presentation/common/widgets/labels/elided_label.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/theme.h"

#include <QLabel>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

QString orderField(const Json &order, const char *key)
{
    const auto found = order.find(key);
    return found == order.end() ? QString() : previewText(*found);
}

} // namespace

SyncOrderSelection::SyncOrderSelection(const Json &orders, QStringList selected,
    const PreviewMoney &money, Changed changed, QWidget *parent)
    : QWidget(parent)
    , _selected(std::move(selected))
    , _all(new ui::Button(QString(), ui::Button::Variant::Text))
    , _changed(std::move(changed))
{
    setObjectName(u"syncOrderSelection"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *column = ui::column(this, 0);
    column->setContentsMargins({});
    auto *heading = styledLabel(texts::selectOrders(l10n), theme.text.bodyMedium);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    _all->setObjectName(u"syncOrdersSelectAll"_s);
    connect(_all, &ui::Button::clicked, this, [this] { toggleAll(); });
    auto *headingRow = new QWidget;
    ui::row(headingRow, theme.spacing.sm, { heading, _all })->setStretchFactor(heading, 1);
    headingRow->layout()->setContentsMargins({});
    column->addWidget(headingRow);
    for (const Json &order : orders) {
        // The same test as in `previewOrderIds`, so an id offered here also counts as listed when
        // the run is put together.
        if (!order.is_object() || !order.contains("id") || order["id"].is_null())
            continue;
        const QString id = previewText(order["id"]);
        _listed.append(id);
        auto *box = new ui::Checkbox(
            u'#' + orderField(order, "number") + u" - "_s + orderField(order, "client"));
        box->setObjectName(u"syncOrder_"_s + id);
        box->setChecked(_selected.contains(id));
        // Connected after the first `setChecked`, so showing the initial state reports nothing.
        connect(box, &ui::Checkbox::toggled, this, [this, id](bool on) {
            QStringList next = _selected;
            // Taking the id out before adding it keeps it in the list once at most. The list
            // follows the order of ticking: from 1, 2, unticking 1 and ticking it again gives 2,
            // 1.
            next.removeAll(id);
            if (on)
                next.append(id);
            setSelected(next);
        });
        const auto total = order.find("total");
        auto *subtitle = new ElidedLabel(money(total == order.end() ? Json() : *total) + u" | "_s
            + orderField(order, "status") + u" | "_s + orderField(order, "date"));
        subtitle->setFont(theme.font(theme.text.bodySmall));
        keepMutedText(subtitle);
        subtitle->setContentsMargins(box->sizeHint().height() + theme.spacing.xs, 0, 0, 0);
        column->addWidget(box);
        column->addWidget(subtitle);
        _boxes.append(box);
    }
    // Passes the selection unchanged, so the button gets its first label and the callback stays
    // silent.
    setSelected(_selected);
}

void SyncOrderSelection::toggleAll()
{
    const bool allSelected = std::all_of(_listed.begin(), _listed.end(),
        [this](const QString &id) { return _selected.contains(id); });
    // Both outcomes replace the whole selection, so ids that are selected but not listed drop out
    // here, while a click on a single box leaves them in.
    setSelected(allSelected ? QStringList() : _listed);
    for (int i = 0; i < _boxes.size(); ++i) {
        // Without the blocker each box that changes would run its own toggled handler and go
        // through `setSelected` again.
        const QSignalBlocker quiet(_boxes.at(i));
        _boxes.at(i)->setChecked(_selected.contains(_listed.at(i)));
    }
}

void SyncOrderSelection::setSelected(QStringList selected)
{
    const bool changed = selected != _selected;
    _selected = std::move(selected);
    // `all_of` over nothing is true, so an empty list is ruled out first; the button then reads as
    // select all.
    const bool allSelected = !_listed.isEmpty()
        && std::all_of(_listed.begin(), _listed.end(),
            [this](const QString &id) { return _selected.contains(id); });
    const AppLocalizations l10n = pageTexts(this);
    _all->setText(allSelected ? texts::deselectAll(l10n) : texts::selectAll(l10n));
    if (changed && _changed)
        _changed(_selected);
}
