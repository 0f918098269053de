/*
 * Puts the catalog data source and the CRM repository behind one object for pricing. Most methods
 * are coroutines that forward their arguments to one of the two sources and let its exceptions
 * pass to the caller; the project discount and the making of a quote go to the CRM, the rest to
 * the catalog. The only state kept between calls is a map of quotes still to be priced, which
 * callers fill and clear through setUnpricedQuote(). The provider at the end builds the shared
 * holder.
 */
#include "presentation/common/layout_pricing/layout_pricing_holder.h"

#include "data/datasources/catalog/catalog_datasource.h"
#include "data/datasources/catalog/catalog_datasource_provider.h"
#include "data/models/quotes/quote_requests.h"
#include "data/repositories/projects/crm_repository.h"
#include "data/repositories/projects/crm_repository_provider.h"
#include "features/layout/domain/shop_units.h"

LayoutPricingHolder::LayoutPricingHolder(
    std::shared_ptr<CatalogDataSource> catalog, std::shared_ptr<CrmRepository> crm)
    : _catalog(std::move(catalog))
    , _crm(std::move(crm))
{ }

// Each call keeps its source alive in its own frame: the holder may be let go of while the
// reply is on its way.

QCoro::Task<QList<CatalogItem>> LayoutPricingHolder::itemsByIds(QStringList ids)
{
    // A QCoro task runs at once up to its first suspension, so this copy is made while the holder
    // still exists. Arguments are taken by value for the same reason: they live in the coroutine's
    // frame, where a reference could dangle after the wait.
    const auto catalog = _catalog;
    co_return co_await catalog->itemsByIds(std::move(ids));
}

QCoro::Task<QList<CatalogItem>> LayoutPricingHolder::searchItems(
    QString lineId, CatalogItemSearch search)
{
    const auto catalog = _catalog;
    co_return co_await catalog->searchItems(std::move(lineId), std::move(search));
}

QCoro::Task<QList<CatalogItem>> LayoutPricingHolder::allItems(
    QString lineId, std::optional<QString> kind, std::optional<QString> query)
{
    const auto catalog = _catalog;
    // The kind and the query are passed on as given, so leaving both empty sets no filter here.
    co_return co_await catalog->allItems(std::move(lineId), std::move(kind), std::move(query));
}

QCoro::Task<QList<CatalogLine>> LayoutPricingHolder::getLines(bool includeInactive)
{
    const auto catalog = _catalog;
    co_return co_await catalog->getLines(includeInactive);
}

QCoro::Task<QList<LibraryManufacturer>> LayoutPricingHolder::getLibrary()
{
    const auto catalog = _catalog;
    co_return co_await catalog->getLibrary();
}

QCoro::Task<QList<LaborRate>> LayoutPricingHolder::getLaborRates()
{
    const auto catalog = _catalog;
    co_return co_await catalog->getLaborRates();
}

QCoro::Task<std::optional<LayoutPricingHolder::Json>> LayoutPricingHolder::getQuoteInput(
    QString quoteId)
{
    const auto catalog = _catalog;
    co_return co_await catalog->getQuoteInput(std::move(quoteId));
}

QCoro::Task<std::optional<TextKeyMap<std::optional<double>>>>
LayoutPricingHolder::typicalStarterRates()
{
    const auto catalog = _catalog;
    co_return co_await catalog->typicalStarterRates();
}

QCoro::Task<std::optional<double>> LayoutPricingHolder::defaultDiscountForProject(QString projectId)
{
    // The project's discount comes from the CRM repository, so that is the source to keep alive
    // here.
    const auto crm = _crm;
    co_return co_await crm->defaultDiscountForProject(std::move(projectId));
}

QCoro::Task<CatalogPricing> LayoutPricingHolder::price(Json request)
{
    const auto catalog = _catalog;
    co_return co_await catalog->price(std::move(request));
}

QCoro::Task<QuickEstimate> LayoutPricingHolder::quickEstimate(std::optional<double> baseLinearFeet,
    QString lineId, std::optional<qint64> tallCount, std::optional<double> wallLinearFeet)
{
    const auto catalog = _catalog;
    // The numbers are passed as they are, an absent one staying absent rather than turning into
    // zero.
    co_return co_await catalog->quickEstimate(
        baseLinearFeet, std::move(lineId), tallCount, wallLinearFeet);
}

QCoro::Task<QList<LinePriceComparison>> LayoutPricingHolder::priceCompare(
    Json request, QStringList lineIds, QStringList linesToKeep)
{
    const auto catalog = _catalog;
    co_return co_await catalog->priceCompare(
        std::move(request), std::move(lineIds), std::move(linesToKeep));
}

// Only creates the quote; putting prices in it takes a separate saveToQuote() with the id returned
// here. If that second step fails, the quote already exists, which is what the unpriced record is
// for.
QCoro::Task<QString> LayoutPricingHolder::createQuote(
    std::optional<QString> projectId, std::optional<QString> name)
{
    const auto crm = _crm;
    QuoteDraft draft;
    // An absent project or name stays absent in the draft; nothing is filled in for it.
    draft.projectId = std::move(projectId);
    draft.name = std::move(name);
    // Kept in the currency the drawing is priced in, which its page, PDF and orders then show.
    draft.currency = layout::ShopUnits::current().currencyCode;
    const Quote quote = co_await crm->createQuote(std::move(draft));
    co_return quote.id;
}

QCoro::Task<CatalogPricing> LayoutPricingHolder::saveToQuote(QString quoteId, Json request)
{
    // A failure is thrown on without touching _unpricedQuotes, so the caller has to record or
    // clear the quote itself.
    const auto catalog = _catalog;
    co_return co_await catalog->saveToQuote(std::move(quoteId), std::move(request));
}

QCoro::Task<qint64> LayoutPricingHolder::priceStarterByRun(std::optional<double> base,
    std::optional<QString> lineId, std::optional<double> tall, std::optional<double> wall)
{
    const auto catalog = _catalog;
    co_return co_await catalog->priceStarterByRun(base, std::move(lineId), tall, wall);
}

QCoro::Task<void> LayoutPricingHolder::setLibraryActivation(
    bool activate, std::optional<QString> lineId, QString manufacturerId)
{
    const auto catalog = _catalog;
    // There is no result to hand back, but the wait is still needed: it lets the caller see when
    // the write has ended and receive its exception.
    co_await catalog->setLibraryActivation(activate, std::move(lineId), std::move(manufacturerId));
}

QCoro::Task<CatalogLine> LayoutPricingHolder::addStarterCatalog()
{
    const auto catalog = _catalog;
    co_return co_await catalog->addStarterCatalog();
}

// Kept: no reads(...). The build only puts the holder over its sources and reads nothing, so no
// change notice has anything to rebuild; every call asks the backend anew.
std::optional<QString> LayoutPricingHolder::unpricedQuote(
    const QString &projectId, const QString &lineId) const
{
    // The key is the pair of project and line, so a quote left unpriced in one line is not found
    // for another line of the same project.
    const auto made = _unpricedQuotes.constFind({ projectId, lineId });
    if (made == _unpricedQuotes.cend())
        return std::nullopt;
    return made.value();
}

// Holds at most one quote for each project and line: a new id replaces the earlier one, and none
// removes the entry. Removing an entry that is not there does nothing, so a caller may clear after
// every success.
void LayoutPricingHolder::setUnpricedQuote(
    const QString &projectId, const QString &lineId, std::optional<QString> quoteId)
{
    if (quoteId)
        _unpricedQuotes.insert({ projectId, lineId }, *quoteId);
    else
        _unpricedQuotes.remove({ projectId, lineId });
}

// The unpriced quotes live only in this object's memory, so they last as long as the instance
// does. KeepAlive matters for that: a holder made anew would start with an empty map and could not
// point a later try to the earlier quote.
const state::Provider<std::shared_ptr<LayoutPricingHolder>> layoutPricingProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<LayoutPricingHolder>(
            ref.watch(catalogDataSourceProvider), ref.watch(crmRepositoryProvider));
    },
    state::Lifetime::KeepAlive);
