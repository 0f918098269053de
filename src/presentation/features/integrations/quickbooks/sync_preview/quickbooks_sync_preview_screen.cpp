/*
 * Shows what a sync would do, runs the chosen part and then shows the outcome. render() picks the
 * view: it reads the preview provider afresh and shows loading, error, results or the preview, in
 * that order of precedence. User input goes into _choices, which survives a rebuild of the cards;
 * execute() turns it into one request and stores the reply in _results. Those results take the
 * place of a loaded preview until reload() clears them and asks for a new one.
 */
#include "presentation/features/integrations/quickbooks/sync_preview/quickbooks_sync_preview_screen.h"

#include "core/errors/error_messages.h"
#include "core/navigation/pop_or_go.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/utils/json/json_io.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/payments/display_currency.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/quickbooks/state/quickbooks_actions.h"
#include "presentation/common/quickbooks/state/quickbooks_not_connected_error.h"
#include "presentation/common/quickbooks/views/quickbooks_not_connected_view.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/features/integrations/quickbooks/sync_preview/quickbooks_sync_preview_provider.h"
#include "presentation/features/integrations/quickbooks/sync_preview/sync_operation_card.h"
#include "presentation/features/integrations/quickbooks/sync_preview/sync_order_selection.h"
#include "presentation/features/integrations/quickbooks/sync_preview/sync_preview_results.h"
#include "presentation/features/integrations/quickbooks/sync_preview/sync_preview_sections.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

const QString kProducts = u"quickbooks_products"_s;

// The returned function keeps the visibility and currency read here, so it fits one build of the
// cards; the next build makes a new one. Hidden amounts come out as "***". A value whose text
// reads as a number, such as "12.5", is formatted as currency; null leaves `read` false and, like
// other text, goes to previewText().
PreviewMoney previewMoney(state::Scope &scope)
{
    const bool shown = scope.read(financialVisibilityProvider);
    const auto settings = scope.read(userSettingsProvider);
    const DisplayCurrency currency
        = displayCurrencyOf(settings.hasValue() ? std::optional(settings.value()) : std::nullopt);
    return [shown, currency](const Json &value) -> QString {
        if (!shown)
            return u"***"_s;
        bool read = false;
        const double amount = value.is_null() ? 0 : jsonio::textForm(value).toDouble(&read);
        return read ? currency.format(amount) : previewText(value);
    };
}

} // namespace

QuickBooksSyncPreviewScreen::QuickBooksSyncPreviewScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new HolderArea(u"syncPreview"_s))
    , _reload(new ui::IconButton(u"refresh"_s))
    , _execute(new ui::Button(texts::executeSelected(pageTexts(parent))))
    , _newPreview(
          new ui::Button(texts::newPreview(pageTexts(parent)), ui::Button::Variant::Outlined))
{
    setObjectName(u"quickBooksSyncPreviewScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *back = new ui::IconButton(u"arrow_back"_s);
    back->setObjectName(u"syncPreviewBack"_s);
    back->setToolTip(texts::back(l10n));
    connect(back, &ui::IconButton::clicked, this,
        [this] { popOrGo(this, locationOf(routeids::quickbooks)); });
    auto *title = styledLabel(texts::syncPreview(l10n), theme.text.titleLarge);
    title->setObjectName(u"syncPreviewTitle"_s);
    _reload->setObjectName(u"syncPreviewReload"_s);
    _reload->setToolTip(texts::reloadPreview(l10n));
    connect(_reload, &ui::IconButton::clicked, this, [this] { reload(); });
    auto *titleRow = new QWidget;
    ui::row(titleRow, theme.spacing.sm, { back, title, _reload })->setStretchFactor(title, 1);

    _execute->setObjectName(u"syncPreviewExecute"_s);
    _execute->setIconName(u"play_arrow"_s);
    connect(_execute, &ui::Button::clicked, this, [this] { execute(); });
    _newPreview->setObjectName(u"syncPreviewNew"_s);
    _newPreview->setIconName(u"refresh"_s);
    connect(_newPreview, &ui::Button::clicked, this, [this] { reload(); });
    ui::column(
        this, theme.spacing.sm, { titleRow, _body, _execute, _newPreview }, theme.spacing.page)
        ->setStretchFactor(_body, 1);
    // Neither button shows until render() has a preview or results to go with it.
    showBar(nullptr);

    // A change in any of the three watched providers redraws the whole view; the value passed in
    // is ignored because render() reads what it needs. Visibility is among them because
    // previewMoney() masks amounts by it.
    const auto rerender = [this](const auto &) { render(); };
    _preview = state::watch(scope, quickBooksSyncPreviewProvider, this, rerender);
    _company = state::watch(scope, signedInCompanyProvider, this, rerender);
    _visibility = state::watch(scope, financialVisibilityProvider, this, rerender);
}

// Results go first, or render() would show them again instead of the fresh preview. _choices is
// left alone, so switches and selected orders carry over.
void QuickBooksSyncPreviewScreen::reload()
{
    _results.reset();
    _scope.invalidate(quickBooksSyncPreviewProvider);
    render();
}

// Loading and failure come before stored results, so a preview that is read again while results
// are shown hides them for the moment; they return once it has loaded, as only reload() drops
// them.
void QuickBooksSyncPreviewScreen::render()
{
    const auto preview = _scope.read(quickBooksSyncPreviewProvider);
    _reload->setEnabled(!preview.isLoading());
    if (preview.isLoading()) {
        _body->showLoading();
        showBar(nullptr);
        return;
    }
    if (preview.hasError()) {
        const std::exception_ptr failure = preview.error();
        // Both failure views get reload() as their way back, not just a new render(), since the
        // failed preview has to be fetched again.
        const auto retry = [this] { reload(); };
        if (isQuickBooksNotConnectedError(failure)) {
            _body->showContent(new QuickBooksNotConnectedView(retry));
        } else {
            auto *error = new ErrorState({ .title = texts::errorLoadingPreview(pageTexts(this)),
                .message = friendlyErrorMessage(failure),
                .onRetry = retry,
                .failure = failure });
            error->setObjectName(u"syncPreviewError"_s);
            _body->showContent(error);
        }
        showBar(nullptr);
        return;
    }
    if (_results) {
        _body->showContent(scrolled(syncPreviewResults(*_results, pageTexts(this))));
        showBar(_newPreview);
        return;
    }
    _body->showContent(scrolled(buildPreview(preview.value())));
    showBar(_execute);
}

// Builds the cards anew from the reply, in the order of syncOperations(). A section the reply
// lacks gets no card, and a reply that is no object gives a list without cards.
QWidget *QuickBooksSyncPreviewScreen::buildPreview(const Json &preview)
{
    const AppLocalizations l10n = pageTexts(this);
    const PreviewMoney money = previewMoney(_scope);
    auto *list = new QWidget;
    list->setObjectName(u"syncPreviewList"_s);
    auto *column = ui::column(list, ui::theme().spacing.md);
    for (const SyncOperationInfo &info : syncOperations()) {
        // The reply is const, so operator[] below can't add a missing key and may only be given
        // one that contains() has confirmed.
        if (!preview.is_object() || !preview.contains(info.section))
            continue;
        // execute() passes the same check to syncExecution(); the two must agree, so that what is
        // hidden here isn't run there.
        if (info.operation == SyncOperation::syncProducts
            && !isIntegrationAvailable(_scope, kProducts))
            continue;
        const Json &section = preview[info.section];
        QWidget *orders = nullptr;
        // The order picker needs at least one item; otherwise `orders` stays null. It is given the
        // stored ids and its callback writes the selection back, so a rebuild finds it again.
        if (info.operation == SyncOperation::exportOrders && section.is_object()
            && section.contains("items") && section["items"].is_array()
            && !section["items"].empty())
            orders = new SyncOrderSelection(
                section["items"], _choices.selectedOrderIds, money,
                [this](const QStringList &selected) { _choices.selectedOrderIds = selected; },
                this);
        QWidget *body = syncSectionBody(info.operation, section, money, l10n, orders);
        // The enum's value is the position in switchedOn, so the enum and that container have to
        // stay in step.
        const auto index = static_cast<size_t>(info.operation);
        column->addWidget(syncOperationCard(
            info, section, _choices.switchedOn.at(index),
            [this, index](bool on) {
                // The choice is stored at once and only the redraw waits in the event queue, so
                // execute() already sees it. If the screen is gone by then, the queued call is
                // dropped.
                _choices.switchedOn.at(index) = on;
                // Turned after the switch has drawn its change, so that the switch outlives it.
                QMetaObject::invokeMethod(
                    this, [this] { render(); }, Qt::QueuedConnection);
            },
            body, l10n));
    }
    column->addStretch(1);
    return list;
}

QWidget *QuickBooksSyncPreviewScreen::scrolled(QWidget *content)
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"syncPreviewScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    if (auto *before = qobject_cast<QScrollArea *>(_body->content()))
        scroll->verticalScrollBar()->setValue(before->verticalScrollBar()->value());
    return scroll;
}

// `shown` is one of the two buttons, or null to hide both. Enabled state and text are set on each
// call, so a redraw during a run keeps Execute disabled.
void QuickBooksSyncPreviewScreen::showBar(QWidget *shown)
{
    _execute->setVisible(shown == _execute);
    _newPreview->setVisible(shown == _newPreview);
    const AppLocalizations l10n = pageTexts(this);
    _execute->setEnabled(!_executing);
    _execute->setText(_executing ? texts::executing(l10n) : texts::executeSelected(l10n));
}

void QuickBooksSyncPreviewScreen::execute()
{
    const auto preview = _scope.read(quickBooksSyncPreviewProvider);
    // A run needs a preview that has loaded without error, and only one run may be under way.
    if (_executing || !preview.hasValue() || preview.hasError() || preview.isLoading())
        return;
    const SyncExecution execution
        = syncExecution(preview.value(), _choices, isIntegrationAvailable(_scope, kProducts));
    // Leaving before _executing is set keeps the button usable after the warning.
    if (execution.operations.isEmpty()) {
        SnackBarHelper::showWarning(this, texts::selectAtLeastOneOperation(pageTexts(this)));
        return;
    }
    _executing = true;
    showBar(_execute);
    const auto actions = _scope.notifier(quickBooksActionsProvider);
    // The operations and order ids are captured by value, so switches turned during the run don't
    // alter the request. Both callbacks lower _executing before they redraw; if it stayed up,
    // Execute would remain disabled and execute() would return early from then on.
    runAction<Json>(
        this,
        [actions, execution] {
            return actions->syncExecute(execution.operations, execution.orderIds);
        },
        [this](Json results) {
            _executing = false;
            _results = std::move(results);
            render();
        },
        [this](std::exception_ptr) {
            _executing = false;
            showBar(_execute);
        });
}
