/*
 * Shows an administrator the setup steps still open, and hides itself when there are none. Changes
 * of the session, the settings and the company's sources all lead to render, which subscribes to
 * the sources, reads them into SetupFacts and builds the card anew from the pending steps. From
 * the card a step can be opened or skipped, or the whole list hidden; the last two ask first and
 * show their effect before the backend answers. What must outlast a rebuilt card, such as
 * _skipped, _expanded and _dismissing, is kept in this widget.
 */
#include "presentation/features/dashboard/setup/onboarding_checklist_card.h"

#include "core/tasks/run_for_owner.h"
#include "core/utils/demo_account.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/dashboard_setup_checklist.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/pipeline_contract_dashboard_quickbooks_texts.h"
#include "presentation/common/catalog/catalog_providers.h"
#include "presentation/common/clients/client_lists_provider.h"
#include "presentation/common/company/company_details_provider.h"
#include "presentation/common/company/facilities_list_provider.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/payments/methods/payment_methods_notifier.h"
#include "presentation/common/projects/first_kitchen.h"
#include "presentation/common/quickbooks/state/quickbooks_connection_provider.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/dashboard/first_quote_route.h"
#include "presentation/features/dashboard/parts/dashboard_card_surface.h"
#include "presentation/features/dashboard/parts/dashboard_navigation.h"
#include "presentation/features/dashboard/providers/onboarding_settings_provider.h"
#include "presentation/features/dashboard/providers/setup_sources_provider.h"
#include "presentation/features/dashboard/setup/setup_checklist_manager.h"
#include "presentation/features/dashboard/setup/setup_step_tile.h"

#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A list counts as having entries only once it has loaded some.
template <typename T> bool hasEntries(const state::AsyncValue<QList<T>> &list)
{
    return list.hasValue() && !list.value().isEmpty();
}

// True only before the first value or error. A reload that still holds its old value does not
// count, so the card does not vanish during a refresh, and a source that failed does not keep it
// waiting.
template <typename T> bool isLoadingFirst(const state::AsyncValue<T> &value)
{
    return !value.hasValue() && !value.hasError();
}

// The checklist's card, drawn as every dashboard card is.
class SetupChecklistSurface final : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override { paintDashboardCardSurface(this); }
};

} // namespace

OnboardingChecklistCard::OnboardingChecklistCard(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _layout(new QVBoxLayout(this))
{
    setObjectName(u"onboardingChecklistCard"_s);
    _layout->setContentsMargins(ui::theme().spacing.lg, 0, ui::theme().spacing.lg, 0);
    // These two are watched for the widget's whole life. The company's sources are added by render
    // once shownCompanyId gives an id, so the card asks for none of them on behalf of a user who
    // may not see the list.
    const auto rerender = [this](const auto &) { render(); };
    _session.push_back(state::watch(_scope, authProvider, this, rerender));
    _session.push_back(state::watch(_scope, onboardingSettingsProvider, this, rerender));
}

// The company whose list may be shown. It is nullopt for a user who is signed out, has no company
// or is not its admin, for a demo account, and until the settings have loaded. An id therefore
// also means that the settings have a value, which watchSources, readFacts and render rely on when
// they call value().
std::optional<QString> OnboardingChecklistCard::shownCompanyId() const
{
    const AuthState session = _scope.read(authProvider);
    if (!session.user || !session.user->company || !session.user->company->isAdmin())
        return std::nullopt;
    if (isDemoAccount(session.user->email))
        return std::nullopt;
    const auto settings = _scope.read(onboardingSettingsProvider);
    if (!settings.hasValue() || settings.value().checklistDismissed)
        return std::nullopt;
    return session.user->company->id;
}

// Keeps the subscriptions in step with the company and its interest in webhooks. It runs on each
// render and must be cheap when neither has changed.
void OnboardingChecklistCard::watchSources(const QString &companyId)
{
    const bool webhooks
        = _scope.read(onboardingSettingsProvider).value().featureInterests.contains(u"webhooks"_s);
    // The interest is part of the key, so turning it on renews the subscriptions: "c1" becomes
    // "c1+webhooks", and the webhook count joins the sources.
    const QString key = companyId + (webhooks ? u"+webhooks"_s : QString());
    // Without this return each render would drop all the subscriptions and make them again.
    if (key == _watchedCompany)
        return;
    _watchedCompany = key;
    _sources.clear();
    // Each source's change lands on a later turn, once for the turn.
    const auto later
        = [this](const auto &, const auto &) { QTimer::singleShot(0, this, [this] { render(); }); };
    _sources.push_back(state::listen(_scope, companyDetailsProvider(companyId), this, later));
    _sources.push_back(state::listen(_scope, facilitiesListProvider(false), this, later));
    _sources.push_back(state::listen(_scope, teamMembersProvider(companyId), this, later));
    _sources.push_back(state::listen(_scope, clientsListProvider(ClientsListKey {}), this, later));
    _sources.push_back(state::listen(_scope, quickBooksConnectionProvider, this, later));
    _sources.push_back(state::listen(_scope, companyTaxRatesProvider(companyId), this, later));
    _sources.push_back(state::listen(_scope, paymentMethodsListProvider, this, later));
    _sources.push_back(state::listen(_scope, allLinesProvider, this, later));
    // The count is listened to only when the company has the interest, and readFacts reads it
    // under the same condition.
    if (webhooks)
        _sources.push_back(state::listen(_scope, companyWebhookCountProvider, this, later));
}

// Takes a snapshot of the sources, or nullopt while too little is known to judge the steps. The
// subscriptions of watchSources are what bring later changes back to render.
std::optional<SetupFacts> OnboardingChecklistCard::readFacts(const QString &companyId) const
{
    const auto company = _scope.read(companyDetailsProvider(companyId));
    const auto facilities = _scope.read(facilitiesListProvider(false));
    const auto team = _scope.read(teamMembersProvider(companyId));
    const auto taxRates = _scope.read(setupTaxRatesProvider(companyId));
    // The first four sources are waited for, so steps already done do not flash up while they
    // load. Only the company must have succeeded: after a failure without a value the facilities
    // and tax rates count as empty and the team as 0. The sources read further down are not waited
    // for and count as empty until they load.
    if (isLoadingFirst(company) || isLoadingFirst(facilities) || isLoadingFirst(team)
        || isLoadingFirst(taxRates) || !company.hasValue())
        return std::nullopt;
    const OnboardingSettings settings = _scope.read(onboardingSettingsProvider).value();
    SetupFacts facts;
    facts.company = company.value();
    facts.hasKitchenLayout = settings.kitchenLayout == KitchenLayoutMark::drawn;
    facts.hasFirstQuote = settings.hasFirstQuote;
    facts.hasTaxRates = hasEntries(taxRates);
    facts.hasOwnPriceList = hasOwnPriceList(_scope.read(allLinesProvider).valueOr({}));
    facts.hasClients = hasEntries(_scope.read(clientsListProvider(ClientsListKey {})));
    facts.hasFacilities = hasEntries(facilities);
    facts.teamSize = team.hasValue() ? int(team.value().size()) : 0;
    facts.hasPaymentMethods = hasEntries(_scope.read(paymentMethodsListProvider));
    facts.quickBooksActive = quickBooksActive(_scope.read(quickBooksConnectionProvider));
    facts.featureInterests = settings.featureInterests;
    if (settings.featureInterests.contains(u"webhooks"_s))
        facts.hasWebhooks = _scope.read(companyWebhookCountProvider).valueOr(0) > 0;
    return facts;
}

// Brings everything up to date in a fixed order: company, subscriptions, facts, pending steps,
// card. It can be called at any time and again, as it replaces the whole card instead of changing
// it.
void OnboardingChecklistCard::render()
{
    const std::optional<QString> companyId = shownCompanyId();
    std::optional<SetupFacts> facts;
    if (companyId) {
        watchSources(*companyId);
        facts = readFacts(*companyId);
    } else {
        // The key goes with the subscriptions. Were it kept, watchSources would take the same
        // company for watched when it came back, and subscribe to nothing.
        _sources.clear();
        _watchedCompany.clear();
    }
    if (facts) {
        // Steps skipped in this widget join those the settings list as dismissed, so a skip shows
        // before the settings carry it. A key found in both counts once.
        QSet<QString> skipped = _skipped;
        const auto settings = _scope.read(onboardingSettingsProvider).value();
        for (const QString &key : settings.dismissedItems)
            skipped.insert(key);
        _pending = pendingSetupSteps(setupSteps(*facts, pageTexts(this)), skipped);
    } else {
        _pending.clear();
    }
    if (_content) {
        _layout->removeWidget(_content);
        // The old card is hidden at once, so it does not show beside the new one, but deleted only
        // later, as a signal from one of its buttons may still be under way.
        _content->hide();
        _content->deleteLater();
        _content = nullptr;
    }
    // With nothing pending the whole widget hides, so its margins take no room either.
    setVisible(!_pending.isEmpty());
    if (_pending.isEmpty())
        return;
    _content = buildCard();
    _layout->addWidget(_content);
}

// Builds the card from _pending, _expanded and _dismissing. render calls it only with at least one
// step pending.
QWidget *OnboardingChecklistCard::buildCard()
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    auto *card = new SetupChecklistSurface;
    card->setObjectName(u"setupChecklist"_s);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(
        theme.spacing.md, theme.spacing.sm, theme.spacing.sm, theme.spacing.md);
    auto *header = new QHBoxLayout;
    auto *rocket
        = IconView::themed(u"rocket_launch"_s, 22, [] { return ui::theme().colors.primary; });
    header->addWidget(rocket, 0, Qt::AlignTop);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(0);
    auto *title = new QLabel(texts::getStarted(l10n));
    title->setObjectName(u"setupChecklistTitle"_s);
    title->setFont(theme.font(theme.text.titleSmall.withWeight(700)));
    titles->addWidget(title);
    auto *subtitle = new QLabel(texts::getStartedChecklistSubtitle(l10n));
    subtitle->setFont(theme.font(theme.text.bodySmall));
    subtitle->setWordWrap(true);
    keepMutedText(subtitle);
    titles->addWidget(subtitle);
    header->addLayout(titles, 1);
    // The spinner takes the place of the close button while the list is being hidden, so a second
    // request cannot be started from the card.
    if (_dismissing) {
        auto *spinner = new ui::CircularProgress;
        spinner->setObjectName(u"setupChecklistHiding"_s);
        spinner->setDiameter(18);
        spinner->setStrokeWidth(2);
        header->addWidget(spinner, 0, Qt::AlignTop);
    } else {
        auto *close = new ui::IconButton(u"close"_s);
        close->setObjectName(u"setupChecklistHide"_s);
        close->setToolTip(texts::dismiss(l10n));
        connect(close, &ui::IconButton::clicked, this,
            [this] { runForOwner(this, [this] { return hideList(); }); });
        header->addWidget(close, 0, Qt::AlignTop);
    }
    column->addLayout(header);
    // With four steps pending, the folded card shows mid(0, 1), the first alone, and the unfolded
    // one mid(0, 4).
    const qsizetype shown = _expanded ? _pending.size() : 1;
    for (const SetupStep &step : _pending.mid(0, shown)) {
        // Both callbacks hold copies: the loop's reference points into a temporary list that is
        // gone by the time of a click.
        column->addWidget(new SetupStepTile(
            step, [this, step] { openStep(step); },
            [this, key = step.key] { runForOwner(this, [this, key] { return skipStep(key); }); }));
    }
    // A single step leaves nothing to unfold.
    if (_pending.size() >= 2) {
        auto *more = new ui::Button(_expanded ? texts::showLess(l10n) : texts::viewAllItems(l10n),
            ui::Button::Variant::Text);
        more->setObjectName(u"setupChecklistMore"_s);
        connect(more, &ui::Button::clicked, this, [this] {
            _expanded = !_expanded;
            // Put off to a later turn, because render takes away the very button whose click is
            // being handled.
            QTimer::singleShot(0, this, [this] { render(); });
        });
        column->addWidget(more, 0, Qt::AlignLeft);
    }
    return card;
}

// Two steps need more than their route: the first kitchen runs a task of its own, and the first
// quote takes the project of the kitchen layout. The others go where step.route says.
void OnboardingChecklistCard::openStep(const SetupStep &step)
{
    if (step.key == kFirstKitchenStep) {
        runForOwner(this, [this] { return openFirstKitchenStep(); });
    } else if (step.key == kFirstQuoteStep) {
        const QString project
            = _scope.read(onboardingSettingsProvider).valueOr({}).kitchenLayoutProjectId;
        // An empty id, also the outcome when the settings have no value, is passed as nullopt and
        // not as a project.
        openFromDashboard(
            this, firstQuoteRoute(project.isEmpty() ? std::nullopt : std::optional(project)));
    } else {
        openFromDashboard(this, step.route);
    }
}

QCoro::Task<> OnboardingChecklistCard::openFirstKitchenStep()
{
    // Further clicks do nothing while the kitchen is still being opened.
    if (_openingKitchen)
        co_return;
    // The card may be destroyed while the task waits, so afterwards the flag is touched only
    // through this pointer.
    const QPointer<OnboardingChecklistCard> self(this);
    _openingKitchen = true;
    // It shows its own failure and never passes one on.
    co_await openFirstKitchen(this, _scope);
    if (self)
        self->_openingKitchen = false;
}

// `key` is taken by value, since the coroutine still needs it after the dialog, when the caller's
// own may be gone.
QCoro::Task<> OnboardingChecklistCard::skipStep(QString key)
{
    const QPointer<OnboardingChecklistCard> self(this);
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialogOptions options;
    options.confirmLabel = texts::skip(l10n);
    const std::optional<bool> confirmed = co_await ConfirmationDialog::ask(
        this, texts::skipThisStep(l10n), texts::skipThisStepDesc(l10n), options);
    // The pointer is tested before any member is used again. An answer of false and no answer at
    // all both end here.
    if (!self || confirmed != true)
        co_return;
    // Read after the dialog, as the session or the settings may have changed while it was open.
    // Without a company the step is skipped in this widget only and nothing is sent.
    const std::optional<QString> companyId = shownCompanyId();
    // The step goes before the backend has answered; the failure handler below takes the key out
    // again.
    _skipped.insert(key);
    render();
    if (!companyId)
        co_return;
    const auto checklist = _scope.notifier(setupChecklistManagerProvider);
    // Not awaited, so this coroutine's locals end while the action may still run. The lambdas
    // therefore hold their own copies of the id and the key.
    runAction(this,
        [checklist, companyId = *companyId, key] { return checklist->skipStep(companyId, key); },
        { .failed = [this, key](std::exception_ptr) {
            // The step is not skipped on the backend: it comes back, with the reason.
            _skipped.remove(key);
            render();
        } });
}

QCoro::Task<> OnboardingChecklistCard::hideList()
{
    // Taken before the question, so the answer applies to the company whose list was on screen
    // when it was asked.
    const std::optional<QString> companyId = shownCompanyId();
    if (!companyId || _dismissing)
        co_return;
    const QPointer<OnboardingChecklistCard> self(this);
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialogOptions options;
    options.confirmLabel = texts::hideGetStartedConfirm(l10n);
    const std::optional<bool> confirmed = co_await ConfirmationDialog::ask(
        this, texts::hideGetStartedTitle(l10n), texts::hideGetStartedMessage(l10n), options);
    if (!self || confirmed != true)
        co_return;
    // Set only after a yes, so that calling the dialog off leaves the close button in place.
    _dismissing = true;
    render();
    const auto checklist = _scope.notifier(setupChecklistManagerProvider);
    // Both outcomes only end the spinner. The card itself goes when the settings report
    // checklistDismissed, through shownCompanyId; after a failure it stays, with its close button
    // back.
    const auto ended = [this] {
        _dismissing = false;
        render();
    };
    runAction(this, [checklist, companyId = *companyId] { return checklist->hideList(companyId); },
        { .done = ended, .failed = [ended](std::exception_ptr) { ended(); } });
}

void OnboardingChecklistCard::changeEvent(QEvent *event)
{
    // The texts are read only while a card is built, so a new language needs a new card.
    if (event->type() == QEvent::LocaleChange)
        render();
    QWidget::changeEvent(event);
}
