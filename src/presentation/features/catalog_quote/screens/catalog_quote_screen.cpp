#include "presentation/features/catalog_quote/screens/catalog_quote_screen.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "data/datasources/catalog/catalog_datasource.h"
#include "data/datasources/catalog/catalog_datasource_provider.h"
#include "data/datasources/quotes/quote_requests.h"
#include "data/repositories/projects/crm_repository.h"
#include "data/repositories/projects/crm_repository_provider.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/catalog_quote_screen.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/layout_pricing/money_text.h"
#include "presentation/common/widgets/plain_text_label.h"
#include "presentation/common/widgets/theme_text.h"

#include "router/router.h"
#include "state/container.h"
#include "ui/button.h"
#include "ui/divider.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

enum ItemColumn { itemColumn, qtyColumn, areaColumn, columnCount };

QTableWidgetItem *itemCell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

CatalogQuoteScreen::CatalogQuoteScreen(
    state::Container &scope, CatalogQuoteArgs args, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _args(std::move(args))
    , _draft(_args.draft.value_or(layout::CatalogQuoteDraft {}))
    , _title(plainTextLabel(this, "catalogQuoteTitle", ui::theme().text.titleLarge))
    , _empty(plainTextLabel(this, "catalogQuoteEmpty", ui::theme().text.bodyMedium))
    , _items(new QTableWidget(0, columnCount, this))
    , _unpriced(plainTextLabel(this, "catalogQuoteUnpriced", ui::theme().text.bodySmall))
    , _totals(plainTextLabel(this, "catalogQuoteTotals", ui::theme().text.titleSmall))
    , _save(new ui::Button(QString(), ui::Button::Variant::Filled, this))
{
    setObjectName(u"catalogQuoteScreen"_s);
    const ui::Theme &theme = ui::theme();
    _items->setObjectName(u"catalogQuoteItems"_s);
    _items->verticalHeader()->hide();
    _items->horizontalHeader()->setSectionResizeMode(itemColumn, QHeaderView::Stretch);
    _items->setEditTriggers(QAbstractItemView::NoEditTriggers);
    _save->setObjectName(u"catalogQuoteSave"_s);
    _save->setIconName(u"save"_s);
    keepMutedText(_empty);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(theme.spacing.lg, theme.spacing.lg, theme.spacing.lg, 0);
    body->setSpacing(theme.spacing.sm);
    body->addWidget(_title);
    body->addWidget(_empty);
    body->addWidget(_items, 1);
    body->addWidget(_unpriced);
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(theme.spacing.lg, theme.spacing.sm, theme.spacing.lg, theme.spacing.sm);
    bar->addWidget(_totals, 1);
    bar->addWidget(_save);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addLayout(body, 1);
    layout->addWidget(new ui::Divider(Qt::Horizontal, this));
    layout->addLayout(bar);

    connect(_save, &ui::Button::clicked, this, [this] {
        runForOwner(this, [self = QPointer(this)]() -> QCoro::Task<> {
            if (self)
                co_await self->save();
        });
    });
    fillItems();
    refresh();
    if (!_draft.items().isEmpty() || !_draft.custom().isEmpty() || !_draft.labor().isEmpty())
        runForOwner(this, [self = QPointer(this)]() -> QCoro::Task<> {
            if (self)
                co_await self->reprice();
        });
}

bool CatalogQuoteScreen::mayBeSaved() const
{
    const bool drafted
        = !_draft.items().isEmpty() || !_draft.custom().isEmpty() || !_draft.labor().isEmpty();
    return drafted && (_args.quoteId || _args.projectId);
}

void CatalogQuoteScreen::fillItems()
{
    const QList<layout::DraftItem> &items = _draft.items();
    _items->setRowCount(int(items.size()));
    for (int row = 0; row < items.size(); ++row) {
        const layout::DraftItem &item = items.at(row);
        _items->setItem(row, itemColumn, itemCell(item.label));
        _items->setItem(row, qtyColumn, itemCell(QString::number(item.qty)));
        _items->setItem(row, areaColumn, itemCell(item.areaName.value_or(QString())));
    }
    _items->resizeColumnToContents(qtyColumn);
    _items->resizeColumnToContents(areaColumn);
}

void CatalogQuoteScreen::refresh()
{
    const AppLocalizations l10n = pageTexts(this);
    _title->setText(texts::catalogQuoteTitle(l10n));
    _items->setHorizontalHeaderLabels({ texts::catalogQuoteItem(l10n), texts::catalogQuoteQty(l10n),
        texts::catalogQuoteArea(l10n) });
    _empty->setText(texts::catalogQuoteNothing(l10n));
    _empty->setVisible(_draft.items().isEmpty());
    _items->setVisible(!_draft.items().isEmpty());
    QSet<QString> skus;
    if (_pricing) {
        for (const UnpricedItem &item : _pricing->unpriced)
            skus.insert(item.sku);
    }
    QStringList unpriced(skus.begin(), skus.end());
    unpriced.sort();
    _unpriced->setText(texts::catalogQuoteUnpricedSkus(l10n, unpriced.join(u", "_s)));
    _unpriced->setVisible(!unpriced.isEmpty());
    setTextColor(_unpriced, ui::theme().colors.error);
    QStringList totals;
    if (_pricing) {
        totals.append(
            texts::catalogQuoteSubtotal(l10n) + u' ' + moneyText(this, _pricing->subtotal));
        if (_pricing->discountAmount > 0)
            totals.append(texts::catalogQuoteDiscount(l10n) + u' '
                + moneyText(this, _pricing->discountAmount));
        totals.append(texts::catalogQuoteTotal(l10n) + u' ' + moneyText(this, _pricing->total));
    }
    _totals->setText(
        _repricing && !_pricing ? texts::catalogQuotePricing(l10n) : totals.join(u"  ·  "_s));
    _save->setText(texts::catalogQuoteSave(l10n));
    _save->setVisible(mayBeSaved());
    _save->setEnabled(!_saving);
}

QCoro::Task<void> CatalogQuoteScreen::reprice()
{
    const quint64 turn = ++_priceTurn;
    _repricing = true;
    refresh();
    QPointer self(this);
    const std::shared_ptr<CatalogDataSource> catalog = _scope.read(catalogDataSourceProvider);
    try {
        auto pricing = catalog->price(_draft.toRequest());
        CatalogPricing answer = co_await std::move(pricing);
        if (!self || turn != _priceTurn)
            co_return;
        _pricing = std::move(answer);
    } catch (...) {
        if (!self || turn != _priceTurn)
            co_return;
        SnackBarHelper::showApiError(this, std::current_exception());
    }
    _repricing = false;
    refresh();
}

QCoro::Task<void> CatalogQuoteScreen::save()
{
    if (_saving || !mayBeSaved())
        co_return;
    _saving = true;
    refresh();
    QPointer self(this);
    const bool made = !_args.quoteId;
    try {
        QString quoteId = _args.quoteId.value_or(QString());
        if (made) {
            QuoteDraft request;
            request.projectId = _args.projectId;
            auto creating = _scope.read(crmRepositoryProvider)->createQuote(std::move(request));
            const Quote quote = co_await std::move(creating);
            quoteId = quote.id;
            if (!self)
                co_return;
        }
        auto saving
            = _scope.read(catalogDataSourceProvider)->saveToQuote(quoteId, _draft.toRequest());
        CatalogPricing answer = co_await std::move(saving);
        if (!self)
            co_return;
        _pricing = std::move(answer);
        _saving = false;
        refresh();
        SnackBarHelper::showSuccess(this, texts::catalogQuoteSaved(pageTexts(this)));
        router::Router *router = routerOf(this);
        if (!router)
            co_return;
        if (made)
            router->replace(locationOf(routeids::quoteDetail, { { u"id", quoteId } }));
        else if (router->canPop())
            router->pop(true);
    } catch (...) {
        if (!self)
            co_return;
        SnackBarHelper::showApiError(this, std::current_exception());
        _saving = false;
        refresh();
    }
}
