/*
 * Shows the company's tax rates in a table and runs the actions on them, from adding and editing
 * to linking with QuickBooks. Watches on the company, the connection, the pricing settings, the
 * rates and the links lead to `render`, which rebuilds the list from what the providers hold at
 * that moment. Actions go through notifiers and do not touch the table; it changes when a watched
 * provider does. Dialogs and writes outlast the call that starts them, so their continuations copy
 * the ids they need and check or bind the screen's lifetime.
 */
#include "presentation/features/settings/tax_rates/tax_rates_screen.h"

#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/provider_future.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"
#include "l10n/texts/payment_methods_settings.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/company/company_country.h"
#include "presentation/common/company/company_tax_rates_provider.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/payments/tax/quickbooks_tax_rates_provider.h"
#include "presentation/common/payments/tax/state_base_rate_offer.h"
#include "presentation/common/permissions/access_denied_wall.h"
#include "presentation/common/permissions/permission_guard.h"
#include "presentation/common/quickbooks/state/quickbooks_connection_provider.h"
#include "presentation/common/quotes/pricing_settings_provider.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/dialogs/choice_dialog.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/common/widgets/status/info_banner.h"
#include "presentation/features/settings/tax_rates/tax_rate_dialog.h"
#include "presentation/features/settings/tax_rates/tax_rate_form_rules.h"
#include "presentation/features/settings/tax_rates/tax_rate_manager.h"
#include "presentation/features/settings/tax_rates/tax_rates_table.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/card.h"
#include "ui/theme.h"

#include <QPointer>

#include <QVBoxLayout>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace { } // namespace

TaxRatesScreen::TaxRatesScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new HolderArea(u"taxRates"_s))
{
    setObjectName(u"taxRatesScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *header = new ListPageHeader(
        u"taxRates"_s, new SettingsScopeTitle(texts::taxRates, SettingsScope::company, this));
    header->layout()->setContentsMargins({});
    _import = header->addAction(
        u"cloud_download"_s, u"taxRatesImport"_s, texts::importFromQuickBooks(l10n));
    // Hidden until `followQuickBooks` finds a connection.
    _import->hide();
    connect(_import, &ui::IconButton::clicked, this, &TaxRatesScreen::confirmImport);
    ui::IconButton *refresh
        = header->addAction(u"refresh"_s, u"taxRatesRefresh"_s, texts::refresh(l10n));
    connect(refresh, &ui::IconButton::clicked, this, &TaxRatesScreen::reload);
    _add = header->addAction(u"add"_s, u"taxRatesAdd"_s, texts::addTaxRate(l10n));
    connect(_add, &ui::IconButton::clicked, this, [this] { showTaxRateDialog(std::nullopt); });

    auto *offer = new StateBaseRateOffer(scope, {});
    auto *content = new QWidget;
    ui::column(content, theme.spacing.sm, { offer, _body })->setStretchFactor(_body, 1);
    auto *wall = new AccessDeniedWall(scope, texts::taxRates(l10n), u"company.edit"_s);
    wall->setObjectName(u"taxRatesAccessWall"_s);
    auto *guard = new PermissionGuard(scope, &AuthState::mayEditCompany, content, wall);
    ui::column(this, theme.spacing.sm, { header, guard }, theme.spacing.page)
        ->setStretchFactor(guard, 1);

    _body->setEmpty({ .icon = u"receipt_long"_s,
        .title = texts::noTaxRatesConfigured(l10n),
        .message = texts::taxRatesEmptyDescription(l10n),
        .actionLabel = texts::addTaxRate(l10n),
        .onAction = [this] { showTaxRateDialog(std::nullopt); } });
    // `render` does nothing while no company is known, so this view stays up until then.
    _body->showLoading();
    // The watches come last because their callbacks use `_import`, `_add` and `_body`, which have
    // to exist by then.
    _company = state::watch(scope, currentCompanyIdProvider, this,
        [this](const std::optional<QString> &companyId) { follow(companyId); });
    _connection = state::watch(
        scope, quickBooksConnectionProvider, this, [this](const auto &) { followQuickBooks(); });
    _pricing
        = state::watch(scope, pricingSettingsProvider, this, [this](const auto &) { render(); });
}

// With a connection, whatever its status, the page offers the import and shows each rate's
// link, and keeps the QuickBooks rates loaded for linking.
void TaxRatesScreen::followQuickBooks()
{
    const auto connection = _scope.read(quickBooksConnectionProvider);
    // Two levels are tested: the provider has a value, and that value holds a connection. A
    // connection still loading or failed to load counts as none.
    const bool connected = connection.hasValue() && connection.value().has_value();
    _import->setVisible(connected);
    // Without this return, each change within an existing connection would set up the watches
    // again and rebuild the list.
    if (connected == _quickBooks)
        return;
    // Set before the watches and `render`, because `buildList` reads it to decide whether the
    // table gets links.
    _quickBooks = connected;
    if (connected) {
        _links = state::watch(
            _scope, taxRateMappingsProvider, this, [this](const auto &) { render(); });
        // The callback is empty on purpose: the watch just keeps the rates loaded, and
        // `linkToQuickBooks` reads them when needed.
        _quickBooksRates
            = state::watch(_scope, quickBooksTaxRatesProvider, this, [](const auto &) {});
    } else {
        // Replacing the held watches with empty ones drops them, so link changes no longer lead to
        // a render.
        _links = {};
        _quickBooksRates = {};
    }
    render();
}

void TaxRatesScreen::follow(const std::optional<QString> &companyId)
{
    // A missing id keeps the last company on the page, and a repeated id keeps the present watch
    // rather than starting it anew.
    if (!companyId || companyId == _companyId)
        return;
    // Stored before the watch is set up, since `render`, its callback, reads the rates by
    // `_companyId`.
    _companyId = companyId;
    _rates = state::watch(
        _scope, companyTaxRatesProvider(*companyId), this, [this](const auto &) { render(); });
}

void TaxRatesScreen::reload()
{
    // Invalidating makes the provider load again; the watch set up in `follow` then brings the
    // result to `render`.
    if (_companyId)
        _scope.invalidate(companyTaxRatesProvider(*_companyId));
}

void TaxRatesScreen::render()
{
    // The pricing or connection watch may call this before a company is known.
    if (!_companyId)
        return;
    const auto value = _scope.read(companyTaxRatesProvider(*_companyId));
    // An empty list gets the view set with `setEmpty` in the constructor; other lists go to
    // `buildList`. This has to come before the add button is updated, as `shown()` reports the
    // view chosen here.
    _body->show<QList<TaxRate>>(
        value, [this] { reload(); }, [](const QList<TaxRate> &rates) { return rates.isEmpty(); },
        [this](const QList<TaxRate> &rates) { return buildList(rates); });
    // The empty view carries its own add action.
    _add->setVisible(_body->shown() != HolderArea::Shown::empty);
}

QWidget *TaxRatesScreen::buildList(const QList<TaxRate> &rates)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *list = new QWidget;
    list->setObjectName(u"taxRatesList"_s);
    auto *banner = new InfoBanner({ .message = texts::taxRatesEmptyDescription(l10n) });
    // While the links have no value they count as none.
    std::optional<QList<QuickBooksTaxRateMapping>> links;
    // The table can tell two cases apart: no value means no QuickBooks connection, while an empty
    // list means a connection without links.
    if (_quickBooks)
        links = _scope.read(taxRateMappingsProvider).valueOr({});
    // The default is marked, and offered to change, only once the pricing settings are read.
    const auto pricing = _scope.read(pricingSettingsProvider);
    std::optional<QString> defaultRateId;
    const bool pricingRead = pricing.hasValue() && pricing.value().has_value();
    // Again two cases: no value means the settings are not read yet, and an empty text means they
    // are read but name no default rate.
    if (pricingRead)
        defaultRateId = pricing.value()->defaultTaxRateId.value_or(QString());
    auto *table = new TaxRatesTable(rates, links, defaultRateId, companyCountryCode(_scope), this);
    if (pricingRead)
        connect(table, &TaxRatesTable::defaultRequested, this, &TaxRatesScreen::makeDefault);
    connect(table, &TaxRatesTable::linkRequested, this, &TaxRatesScreen::linkToQuickBooks);
    connect(table, &TaxRatesTable::unlinkRequested, this, &TaxRatesScreen::confirmUnlink);
    connect(table, &TaxRatesTable::editRequested, this,
        [this](const TaxRate &rate) { showTaxRateDialog(rate); });
    connect(table, &TaxRatesTable::toggleRequested, this, &TaxRatesScreen::toggle);
    connect(table, &TaxRatesTable::deleteRequested, this, &TaxRatesScreen::confirmDelete);
    ui::column(list, ui::theme().spacing.sm, { banner, table })->setStretchFactor(table, 1);
    return list;
}

void TaxRatesScreen::showTaxRateDialog(const std::optional<TaxRate> &rate)
{
    // The dialog belongs to the window, not to this screen, so it can outlive the screen; `store`
    // allows for that. Each opening creates a new dialog, which deletes itself once finished.
    auto *dialog = new TaxRateDialog(rate, companyCountryCode(_scope), window());
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    // The rate is captured by value, because a reload may rebuild the table, and the rates it
    // holds, while the dialog is open.
    connect(dialog, &TaxRateDialog::submitted, this,
        [this, dialog, rate](const TaxRateInput &values) { store(dialog, rate, values); });
    // `open` returns at once, so the result arrives through the signals connected above.
    dialog->open();
}

// The dialog stays open over the write: a refused one is told over it and keeps what was typed
// for another try; a stored one closes it.
void TaxRatesScreen::store(
    TaxRateDialog *dialog, const std::optional<TaxRate> &rate, TaxRateInput values)
{
    if (!_companyId)
        return;
    // The notifier, the company id and the values are copied into the action, so the write itself
    // needs nothing from the screen.
    const auto manager = _scope.notifier(taxRateManagerProvider);
    // The id also chooses the request: with one the rate is updated, without one it is created.
    const std::optional<QString> id = rate ? std::optional(rate->id) : std::nullopt;
    dialog->setSaving(true);
    // The dialog, not the screen, is the action's owner, so that a failure is shown over it.
    runAction(dialog,
        [manager, companyId = *_companyId, id, values = std::move(values)]() -> QCoro::Task<void> {
            // Captures of a coroutine lambda live in the lambda object, not in the coroutine's
            // frame, so that object has to last until the awaits below are done.
            if (id) {
                auto updating = manager->update(companyId, *id, values);
                co_await std::move(updating);
            } else {
                auto creating = manager->create(companyId, values);
                co_await std::move(creating);
            }
        },
        { .done =
                [self = QPointer(this), dialog, updated = id.has_value()] {
                    // The dialog closes even when the screen has gone; just the success message
                    // needs the screen. Accepting also emits `finished`, which deletes the dialog.
                    dialog->accept();
                    if (!self)
                        return;
                    const AppLocalizations l10n = pageTexts(self);
                    SnackBarHelper::showSuccess(self,
                        updated ? texts::taxRateUpdatedSuccess(l10n)
                                : texts::taxRateCreatedSuccess(l10n));
                },
            .failed = [dialog](const std::exception_ptr &) { dialog->setSaving(false); } });
}

void TaxRatesScreen::toggle(const TaxRate &rate)
{
    if (!_companyId)
        return;
    const auto manager = _scope.notifier(taxRateManagerProvider);
    // The new value is the opposite of what the clicked row showed: an active rate sends false.
    // There is no success message, as the reloaded table shows the change.
    runAction(this, [manager, companyId = *_companyId, id = rate.id, on = !rate.isActive] {
        return manager->setActive(companyId, id, on);
    });
}

void TaxRatesScreen::makeDefault(const TaxRate &rate)
{
    // The default is part of the pricing settings, not of the tax rate, so this goes through
    // another notifier than the other edits. The new mark appears when the pricing watch renders
    // again.
    const auto pricing = _scope.notifier(pricingSettingsProvider);
    runAction(this,
        [pricing, id = rate.id]() -> QCoro::Task<void> {
            nlohmann::ordered_json changes;
            // The JSON library stores `std::string` in UTF-8, hence the conversion from QString.
            changes["default_tax_rate_id"] = id.toStdString();
            co_await pricing->updateSettings(std::move(changes));
        },
        { .done = [self = QPointer(this), name = rate.name] {
            if (self)
                SnackBarHelper::showSuccess(self, texts::taxRateDefaultSet(pageTexts(self), name));
        } });
}

void TaxRatesScreen::confirmDelete(const TaxRate &rate)
{
    if (!_companyId)
        return;
    const AppLocalizations l10n = pageTexts(this);
    QPointer<TaxRatesScreen> self(this);
    // The company id is copied before the question is asked, so a change of company while the
    // dialog is open cannot direct the delete at another company.
    runForOwner(this, [this, self, companyId = *_companyId, rate, l10n]() -> QCoro::Task<> {
        // The answer may be yes, no or none at all; comparing with true treats the last two alike,
        // as a refusal.
        const std::optional<bool> answer = co_await ConfirmationDialog::ask(this,
            texts::deleteTaxRate(l10n), texts::deleteTaxRateConfirmation(l10n, rate.name),
            ConfirmationDialog::deleteOptions(this));
        // The screen may be destroyed during the wait, so `self` is tested before `_scope` or any
        // other member is used.
        if (!self || answer != true)
            co_return;
        const auto manager = _scope.notifier(taxRateManagerProvider);
        runAction(this,
            [manager, companyId, id = rate.id] { return manager->remove(companyId, id); },
            { .done = [this] {
                SnackBarHelper::showSuccess(this, texts::taxRateDeletedSuccess(pageTexts(this)));
            } });
    });
}

void TaxRatesScreen::linkToQuickBooks(const TaxRate &rate)
{
    const AppLocalizations l10n = pageTexts(this);
    QPointer<TaxRatesScreen> self(this);
    runForOwner(this, [this, self, rate, l10n]() -> QCoro::Task<> {
        QList<QuickBooksTaxRate> offered;
        try {
            // Waits for the rates if they are still loading, so linking works even when clicked
            // right after the page opens.
            auto reading = readProviderFuture(_scope, quickBooksTaxRatesProvider);
            offered = co_await std::move(reading);
        } catch (...) {
            // With the screen gone there is nowhere to show the failure, so the task just ends.
            if (self)
                SnackBarHelper::showError(this,
                    texts::failedToLoadQbTaxRates(l10n) + u": "_s
                        + friendlyErrorMessage(std::current_exception()));
            co_return;
        }
        if (!self)
            co_return;
        QList<ChoiceOption> options;
        for (const QuickBooksTaxRate &each : offered) {
            // An inactive rate or one that is already linked cannot be chosen, which keeps the
            // list to rates that are free to link.
            if (!each.active || each.isMapped)
                continue;
            // The id is what the choice returns; name and percentage are just its label. A value
            // of 6.25 reads "6.25" in English and "6,25" in German.
            options.append({ each.id,
                each.name + u"  ·  "_s
                    + texts::ratePercent(
                        l10n, taxPercentText(each.rateValue, QLocale(l10n.languageCode()))) });
        }
        // Tells the user why there is nothing to link instead of opening an empty choice.
        if (options.isEmpty()) {
            SnackBarHelper::showError(this, texts::noAvailableQbTaxRates(l10n));
            co_return;
        }
        const std::optional<QString> chosen = ChoiceDialog::choose(
            this, texts::linkTaxRateToQuickbooks(l10n, rate.name), options, QString());
        // The screen may also have gone while the choice was open, so `self` is tested again. No
        // choice means the user gave up, and nothing is sent.
        if (!self || !chosen)
            co_return;
        const auto links = _scope.notifier(taxRateMappingsProvider);
        runAction<QuickBooksTaxRateMapping>(
            this,
            [links, id = rate.id, quickBooksId = *chosen] {
                return links->linkTaxRate(id, quickBooksId);
            },
            [this](const QuickBooksTaxRateMapping &) {
                SnackBarHelper::showSuccess(this, texts::taxRateLinked(pageTexts(this)));
            });
    });
}

void TaxRatesScreen::confirmUnlink(const TaxRate &, const QuickBooksTaxRateMapping &link)
{
    const AppLocalizations l10n = pageTexts(this);
    // The link may come without our rate; the question then uses the QuickBooks name on both
    // sides.
    const QString ours = link.taxRate ? link.taxRate->name : link.quickbooksName;
    // Just the link's id is carried into the answer's callback, as the table that supplied `link`
    // may be rebuilt before the user answers.
    ConfirmationDialog::askThen(this, texts::unlinkFromQuickBooks(l10n),
        texts::unlinkTaxRateConfirm(l10n, ours, link.quickbooksName),
        { .confirmLabel = texts::unlinkLabel(l10n), .type = ConfirmationDialogType::destructive },
        [this, id = link.id] {
            const auto links = _scope.notifier(taxRateMappingsProvider);
            runAction(this, [links, id] { return links->unlinkTaxRate(id); }, { .done = [this] {
                SnackBarHelper::showSuccess(this, texts::taxRateUnlinked(pageTexts(this)));
            } });
        });
}

void TaxRatesScreen::confirmImport()
{
    const AppLocalizations l10n = pageTexts(this);
    // Nothing is requested until the user confirms.
    ConfirmationDialog::askThen(this, texts::importTaxRatesFromQuickbooks(l10n),
        texts::importTaxRatesDescription(l10n), { .confirmLabel = texts::importLabel(l10n) },
        [this] {
            const auto links = _scope.notifier(taxRateMappingsProvider);
            runAction<nlohmann::ordered_json>(
                this, [links] { return links->importFromQuickBooks(); },
                [this](const nlohmann::ordered_json &counts) {
                    // The reply is read leniently: one that is not an object, or a count that is
                    // missing or not an integer, gives 0 instead of an exception. For example,
                    // imported 3 and matched "2" as text, with no updated, are reported as 3, 0
                    // and 0.
                    const auto count = [&](const char *key) {
                        const auto found = counts.is_object() ? counts.find(key) : counts.end();
                        return found != counts.end() && found->is_number_integer()
                            ? found->get<int>()
                            : 0;
                    };
                    SnackBarHelper::showSuccess(this,
                        texts::importedMatchedUpdated(pageTexts(this), count("imported"),
                            count("matched"), count("updated")));
                });
        });
}
