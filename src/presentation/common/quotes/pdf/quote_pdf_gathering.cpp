/*
 * Collects what a quote or invoice document prints, so that the building after it needs no further
 * reads. gatherQuotePdfInputs copies the options, then reads the settings, holiday banners, units,
 * company with logo, drawing and attachments one after another. The order matters: the logo's
 * address may come from the settings, and the portal link needs the company. The reads made by the
 * helpers here log their failures and fall back to a default or leave the part out, but a scope
 * that ended before the drawing is read stops the gathering with an exception.
 */
#include "presentation/common/quotes/pdf/quote_pdf_gathering.h"

#include "core/config/env_config.h"
#include "core/utils/debug_log.h"
#include "core/utils/portal_url_helper.h"
#include "core/utils/provider_future.h"
#include "data/models/calendar/calendar_settings.h"
#include "presentation/common/calendar/calendar_settings_provider.h"
#include "presentation/common/company/company_details_provider.h"
#include "presentation/common/quotes/pdf/pdf_asset_fetch.h"
#include "presentation/common/quotes/pdf/quote_pdf_layout.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/settings/company_settings_holders.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/settings/user_settings_provider.h"

#include "state/container.h"

#include <QPointer>

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto kLogoTimeout = 10s;
constexpr auto kAttachmentTimeout = 15s;

QString errorText(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

std::optional<QString> nonEmpty(const std::optional<QString> &text)
{
    // An empty text is treated as missing, so that callers can move on to their next source.
    return text && !text->isEmpty() ? text : std::nullopt;
}

QCoro::Task<QuotePdfSettings> companyPdfSettings(state::Scope &scope, bool refresh)
{
    QuotePdfSettings settings;
    try {
        // Kept: a document about to go out reads the company's settings anew; they may have
        // been changed in another session, of which this one hears no notice.
        if (refresh)
            scope.invalidate(quotePdfSettingsProvider);
        // If this read throws, the settings keep their default values and the document is still
        // made.
        settings = co_await readProviderFuture(scope, quotePdfSettingsProvider);
    } catch (const std::exception &error) {
        debugLog(u"Failed to fetch PDF settings, using defaults: "_s + errorText(error));
    }
    co_return settings;
}

QCoro::Task<QList<QuotePdfBanner>> holidayBanners(state::Scope &scope)
{
    try {
        auto calendar = calendarSettingsProvider(QString());
        const CalendarSettings settings = co_await readProviderFuture(scope, calendar);
        co_return activeHolidayBanners(settings.holidays, userNow(scope));
    } catch (const std::exception &error) {
        debugLog(u"Failed to fetch calendar settings for holiday messages: "_s + errorText(error));
    }
    co_return QList<QuotePdfBanner> {};
}

// Only the stored value "metric" gives true; any other unit or a failed read means imperial.
QCoro::Task<bool> metricUser(state::Scope &scope)
{
    try {
        const UserSettings settings = co_await readProviderFuture(scope, userSettingsProvider);
        co_return settings.measurementUnit == u"metric"_s;
    } catch (const std::exception &error) {
        debugLog(u"Failed to fetch user settings, defaulting to imperial: "_s + errorText(error));
    }
    co_return false;
}

QCoro::Task<std::optional<PdfImage>> logoAt(state::Scope &scope, QString address)
{
    try {
        debugLog(u"Loading PDF logo from: "_s + address);
        auto fetching = fetchCompanyPicture(scope, address, kLogoTimeout);
        const std::optional<QByteArray> body = co_await std::move(fetching);
        debugLog(u"Logo response status: "_s + (body ? u"200"_s : u"refused"_s) + u", bytes: "_s
            + QString::number(body ? body->size() : 0));
        if (body)
            co_return pdfImageFromBytes(*body);
    } catch (const std::exception &error) {
        debugLog(u"Failed to load company logo: "_s + errorText(error));
    }
    // Reached when the fetch gave no body or something threw; the document then has no logo.
    co_return std::nullopt;
}

// Writes into the caller's inputs across several waits, so they must stay in place until this task
// ends. The settings have to be filled in already, as their logo is looked at first.
QCoro::Task<> gatherCompany(state::Scope &scope, QString companyId, QuotePdfInputs &inputs)
{
    const QPointer<QObject> scopeAlive(&scope.context());
    try {
        auto details = companyDetailsProvider(companyId);
        inputs.company = co_await readProviderFuture(scope, details);
    } catch (const std::exception &error) {
        debugLog(u"Failed to fetch company details: "_s + errorText(error));
    }
    // The logo set for documents wins over the company's own. It can still be used when the
    // company's details could not be read.
    std::optional<QString> logo = nonEmpty(inputs.settings.pdfLogoUrl);
    if (!logo && inputs.company)
        logo = nonEmpty(inputs.company->logo);
    // The scope may have ended during the read above, and fetching the logo would read from it
    // again.
    if (!logo || !scopeAlive)
        co_return;
    const QString address = pdfAssetAddress(*logo, EnvConfig::apiOrigin());
    inputs.logo = co_await logoAt(scope, address);
}

// The pages keep the order of the entries; a picture that cannot be fetched is left out, so the
// result may be shorter than the list given.
QCoro::Task<QList<QuotePdfAttachment>> attachmentsOf(
    state::Scope &scope, QList<QuotePdfAttachmentRef> entries)
{
    QList<QuotePdfAttachment> pages;
    if (entries.isEmpty())
        co_return pages;
    debugLog(u"Adding "_s + QString::number(entries.size()) + u" attachment pages..."_s);
    // The state may end while a picture downloads: what each fetch needs of it is read first.
    QList<std::optional<QByteArray>> authorizations;
    // One authorization is added per entry, an absent one included, so that the same index fits
    // both lists in the loop below.
    for (const QuotePdfAttachmentRef &entry : std::as_const(entries))
        authorizations.append(
            pdfAssetAuthorization(scope, pdfAssetAddress(entry.url, EnvConfig::apiOrigin())));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QuotePdfAttachmentRef &entry = entries.at(i);
        // The try is inside the loop so that one failed picture does not cost the ones after it.
        try {
            const QString address = pdfAssetAddress(entry.url, EnvConfig::apiOrigin());
            auto fetching = fetchPdfAssetWith(
                address, kAttachmentTimeout, kPdfAssetMaxBytes, authorizations.at(i));
            const std::optional<QByteArray> body = co_await std::move(fetching);
            if (body)
                pages.append({ entry.name, pdfImageFromBytes(*body) });
        } catch (const std::exception &error) {
            debugLog(u"Failed to load attachment "_s + entry.name + u": "_s + errorText(error));
        }
    }
    co_return pages;
}

} // namespace

QList<QuotePdfBanner> activeHolidayBanners(const QList<Holiday> &holidays, const QDateTime &now)
{
    QList<QuotePdfBanner> banners;
    for (const Holiday &holiday : holidays) {
        // A holiday without a message has nothing to print.
        if (!holiday.customMessage || holiday.customMessage->isEmpty())
            continue;
        const std::optional<DateTime> date = DateTime::parse(holiday.date);
        if (!date)
            continue;
        const QDateTime day = date->toQDateTime();
        const std::optional<DateTime> until
            = holiday.activeUntil ? DateTime::parse(*holiday.activeUntil) : std::nullopt;
        // Without a readable end date the holiday counts as lasting three days more. For one on
        // December 25 at midnight the end is December 28, and the banner shows after December 11
        // and before December 29, both at midnight and both exclusive.
        const QDateTime end = until ? until->toQDateTime() : day.addDays(3);
        if (now > day.addDays(-14) && now < end.addDays(1))
            banners.append(
                { *holiday.customMessage, holiday.messageColor, holiday.messageTextColor });
    }
    return banners;
}

std::optional<QString> quotePortalLink(const Quote &quote, const std::optional<Company> &company)
{
    const std::optional<QString> token = nonEmpty(quote.clientAccessToken);
    const std::optional<QString> subdomain = company ? nonEmpty(company->subdomain) : std::nullopt;
    // The link needs both the quote's token and the company's subdomain; with either missing or
    // empty there is none.
    if (!token || !subdomain)
        return std::nullopt;
    return resolvePortalBaseUrl(*subdomain) + u"/portal/quote/"_s + *token;
}

std::optional<QString> documentReaderLocale(const QuotePdfInputs &inputs)
{
    const Quote &quote = inputs.quote;
    // An invoice billed to an account follows the account's language and skips the client's: if
    // the account names none, the company's is next.
    if (inputs.kind == PdfDocumentKind::invoice && quote.billToType == u"account"_s) {
        const auto &own = quote.billToAccount ? quote.billToAccount->at("locale")
                                              : nlohmann::ordered_json::object();
        if (own.is_string() && !own.get<std::string>().empty())
            return QString::fromStdString(own.get<std::string>());
    } else {
        // One client is picked, the bill-to client before the project's. If the picked one has no
        // locale, the company's is used, without trying the other client.
        const Client *client = inputs.billToClient   ? &*inputs.billToClient
            : quote.project && quote.project->client ? &*quote.project->client
                                                     : nullptr;
        if (const auto own = client ? nonEmpty(client->locale) : std::nullopt)
            return own;
    }
    return inputs.company ? nonEmpty(inputs.company->locale) : std::nullopt;
}

QCoro::Task<QuotePdfInputs> gatherQuotePdfInputs(
    state::Scope &scope, QString pricingMode, Quote quote, QuotePdfOptions options)
{
    QuotePdfInputs inputs;
    inputs.kind = options.documentKind;
    inputs.pricingMode = pricingMode;
    inputs.showQuantities = options.showQuantities;
    inputs.showSignature = options.showSignature;
    inputs.dueDate = options.dueDate;
    inputs.billToClient = options.billToClient;
    inputs.headerTitleOverride = options.headerTitleOverride;
    inputs.termsTextOverride = options.termsTextOverride;
    inputs.fileNameOverride = options.fileNameOverride;

    const QPointer<QObject> scopeAlive(&scope.context());
    const AuthState &session = scope.read(authProvider);
    // The company is copied out of the session here, before the first wait, so the steps below
    // work with the same company even if the session changes meanwhile.
    const std::optional<AuthCompany> current = session.user ? session.user->company : std::nullopt;
    if (current) {
        inputs.creditLine = current->showTorvanelBadge;
        inputs.membershipCompanyName = current->name;
        inputs.membershipTaxKind = current->taxKind;
    }
    // Settings given by the caller are used as they are, without a read or refresh. With neither
    // these nor a company, the defaults stay.
    if (options.settingsOverride)
        inputs.settings = *options.settingsOverride;
    else if (current)
        inputs.settings = co_await companyPdfSettings(scope, options.refreshSettings);
    if (current)
        inputs.banners = co_await holidayBanners(scope);
    inputs.metric = co_await metricUser(scope);
    if (current) {
        const QString companyId = current->id;
        // Has to run after the settings are set and before the portal link is made, which reads
        // the company this fills in.
        co_await gatherCompany(scope, companyId, inputs);
    }
    // The logo is fetched from the network: the state may have ended meanwhile (its window or
    // test closed), and then nothing after this may read it.
    if (!scopeAlive)
        throw state::DisposedError();
    inputs.portalLink = quotePortalLink(quote, inputs.company);
    inputs.layout = co_await quotePdfLayout(scope, quote);
    const QList<QuotePdfAttachmentRef> attachments = options.attachmentUrls;
    inputs.attachments = co_await attachmentsOf(scope, attachments);
    // Moved last, because the portal link and the drawing above still read the quote.
    inputs.quote = std::move(quote);
    co_return inputs;
}
