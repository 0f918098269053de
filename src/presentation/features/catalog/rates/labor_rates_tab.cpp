/*
 * Shows the company's labour rates as a scrolling list and starts creating, editing and deleting
 * them. A watch on laborRatesAdminProvider calls render, which hands the provider's current state
 * to the holder area, and that asks buildList for the rows. User actions go the other way, through
 * the rate form or the catalog manager, and never touch the rows directly: the list changes only
 * when the provider reports a new state. The right to manage decides whether the buttons and click
 * handlers exist at all.
 */
#include "presentation/features/catalog/rates/labor_rates_tab.h"

#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/catalogue_units.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_texts.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/catalog/catalog_dialogs.h"
#include "presentation/common/catalog/catalog_format.h"
#include "presentation/common/catalog/catalog_rights.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_body.h"
#include "presentation/features/catalog/rates/catalog_rates_provider.h"
#include "presentation/features/catalog/rates/labor_rate_form.h"
#include "presentation/features/catalog/rates/rate_rules.h"
#include "presentation/features/catalog/shared/catalog_manager.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/floating_action_button.h"
#include "ui/buttons/icon_button.h"
#include "ui/divider.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Joins the kind's name and the tax label with a dot; an untaxed rate shows the kind alone.
QString rateSubtitle(const AppLocalizations &l10n, const LaborRate &rate)
{
    const QString kind = laborKindName(l10n, rate.kind, catalogue::isMetricShop());
    return rate.isTaxable ? kind + u" · "_s + texts::catTaxable(l10n) : kind;
}

} // namespace

LaborRatesTab::LaborRatesTab(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new HolderArea(u"laborRates"_s))
{
    setObjectName(u"laborRatesTab"_s);
    const AppLocalizations l10n = pageTexts(parent);
    ui::column(this, 0, { _body })->setStretchFactor(_body, 1);
    // One handler serves both the empty view's action and the floating button, and no rate means a
    // new one.
    const auto create = [this] { openRate(std::nullopt); };
    _body->setEmpty({ .icon = u"construction"_s,
        .title = texts::catNoLabor(l10n),
        .message = catalogue::isMetricShop() ? texts::catNoLaborHintMetric(l10n)
                                             : texts::catNoLaborHint(l10n),
        .actionLabel = mayManage() ? texts::catNewLabor(l10n) : QString(),
        .onAction = mayManage() ? std::function<void()>(create) : std::function<void()>() });
    // Without the right to manage _newRate stays null, which render and buildList test before
    // using it.
    if (mayManage()) {
        _newRate
            = new FloatingPageButton(*this, u"add"_s, texts::catNewLabor(l10n), u"new-labor"_s);
        connect(_newRate->button(), &ui::FloatingActionButton::clicked, this, create);
    }
    // The subscription is kept in a member, so the watch is held for as long as the tab exists.
    _subscriptions.push_back(
        state::watch(scope, laborRatesAdminProvider, this, [this](const auto &) { render(); }));
}

bool LaborRatesTab::mayManage() const
{
    return mayManageCatalog(_scope);
}

void LaborRatesTab::render()
{
    // Retrying invalidates the provider instead of fetching here, so the result comes back through
    // the same watch.
    const auto retry = [this] { _scope.invalidate(laborRatesAdminProvider); };
    _body->show<QList<LaborRate>>(
        _scope.read(laborRatesAdminProvider), retry,
        [](const QList<LaborRate> &rates) { return rates.isEmpty(); },
        [this](const QList<LaborRate> &rates) { return buildList(rates); });
    if (_newRate)
        _newRate->place();
}

QWidget *LaborRatesTab::buildList(const QList<LaborRate> &rates)
{
    auto *list = new QWidget;
    list->setObjectName(u"laborRatesList"_s);
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins({});
    column->setSpacing(0);
    for (const LaborRate &rate : rates) {
        // The divider goes before each row but the first, so none trails the list: three rates
        // give five widgets.
        if (column->count() > 0)
            column->addWidget(new ui::Divider);
        column->addWidget(buildRow(rate));
    }
    // Room below the last row, so the floating button covers none.
    if (_newRate)
        column->addSpacing(_newRate->button()->sizeHint().height() + ui::theme().spacing.xl);
    // Takes up the spare height, so a short list stays at the top instead of spreading its rows.
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    // Lets the list follow the width of the view; without it the content would keep its own size.
    // The scroll area takes ownership of the list in setWidget.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(list);
    return scroll;
}

QWidget *LaborRatesTab::buildRow(const LaborRate &rate)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *tile = new ui::ListTile(rate.name, rateSubtitle(l10n, rate));
    tile->setObjectName(u"labor-"_s + rate.id);
    const ui::Theme &theme = ui::theme();
    // The suffix follows the shop's units: a rate stored per lf ends in "/ m" in a metric shop and
    // in "/ lf" otherwise.
    auto *price = new QLabel(catalogMoney(this, rate.rate) + u" / "_s
        + laborUnitSuffix(rate.unit, catalogue::isMetricShop()));
    price->setObjectName(u"labor-price-"_s + rate.id);
    // Keeps Qt from reading the text as rich text, which a label would otherwise detect by itself.
    price->setTextFormat(Qt::PlainText);
    price->setFont(theme.font(theme.text.titleMedium));
    auto *row = new QWidget;
    auto *line = ui::row(row, theme.spacing.sm, { tile, price });
    line->setStretchFactor(tile, 1);
    // A reader's row ends here, with no click handler and no delete button.
    if (!mayManage())
        return row;
    // The handlers capture the rate by value, since the reference points into a list that may be
    // gone when the click comes.
    connect(tile, &ui::ListTile::clicked, this, [this, rate] { openRate(rate); });
    auto *remove = new ui::IconButton(u"delete"_s);
    remove->setObjectName(u"labor-delete-"_s + rate.id);
    remove->setToolTip(texts::delete_(l10n));
    connect(remove, &ui::IconButton::clicked, this, [this, rate] { deleteRate(rate); });
    line->addWidget(remove);
    return row;
}

void LaborRatesTab::openRate(std::optional<LaborRate> rate)
{
    runForOwner(this, [this, rate = std::move(rate)] { return editLaborRate(this, _scope, rate); });
}

void LaborRatesTab::deleteRate(const LaborRate &rate)
{
    // The tab can be destroyed while the confirmation is open. The pointer is taken before the
    // wait and tested after it, before any member is used.
    QPointer<LaborRatesTab> self(this);
    runForOwner(this, [this, self, rate]() -> QCoro::Task<> {
        const bool confirmed = co_await confirmDelete(this, rate.name);
        if (!self || !confirmed)
            co_return;
        const auto manager = _scope.notifier(catalogManagerProvider);
        // Only the id and the manager are captured, so the request itself does not reach back into
        // the tab.
        runAction(this, [manager, id = rate.id] { return manager->deleteLaborRate(id); });
    });
}
