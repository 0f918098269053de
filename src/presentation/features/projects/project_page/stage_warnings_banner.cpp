/*
 * Turns the stage warnings in a project's details bundle into a column of alert cards, and
 * rebuilds that column whenever the watched bundle changes. A card's shortcut either opens the
 * activity dialog or pushes a route, while its menu writes an override of the requirement. No
 * handler edits the cards itself after a write: they change only when render() reads the bundle
 * again. The free functions hold the choices that need no widget, namely which warnings to list
 * and which quote a shortcut opens.
 */
#include "presentation/features/projects/project_page/stage_warnings_banner.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/fixed_colors.h"
#include "data/models/quotes/quote_deposit_rules.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/calendar/forms/create_activity_dialog.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/projects/projects_board_provider.h"
#include "presentation/common/projects/projects_notifier.h"
#include "presentation/common/widgets/status/glass_alert.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The activity type a schedule shortcut books; none for the other shortcuts.
std::optional<QString> scheduledActivityType(const QString &action)
{
    // Two shortcuts share the template type, so the type alone does not tell which of them was
    // tapped.
    if (action == u"schedule_template" || action == u"schedule_measurement")
        return u"template"_s;
    if (action == u"schedule_fabrication")
        return u"fabrication"_s;
    if (action == u"schedule_installation")
        return u"install"_s;
    // An empty result sends runAction() on to the shortcuts that push a route.
    return std::nullopt;
}

// A sort key in microseconds: the last update, else the creation, else 0, so an undated quote
// loses to one dated after 1970.
qint64 lastChange(const Quote &quote)
{
    if (quote.updatedAt)
        return quote.updatedAt->microsecondsSinceEpoch();
    return quote.createdAt ? quote.createdAt->microsecondsSinceEpoch() : 0;
}

QString actionLabel(const AppLocalizations &l10n, const QString &action)
{
    if (action == u"create_invoice")
        return texts::newInvoice(l10n);
    if (action == u"collect_deposit")
        return texts::collectDepositAction(l10n);
    if (action == u"create_order")
        return texts::createOrder(l10n);
    // Reached by the schedule shortcuts, and by any other string not tested above.
    return texts::schedule(l10n);
}

QString actionIcon(const QString &action)
{
    if (action == u"create_invoice")
        return u"receipt_long"_s;
    if (action == u"collect_deposit")
        return u"payments"_s;
    if (action == u"create_order")
        return u"shopping_cart_checkout"_s;
    return u"add"_s;
}

} // namespace

QList<StageWarning> shownStageWarnings(const QList<StageWarning> &warnings)
{
    QList<StageWarning> shown;
    for (const StageWarning &warning : warnings) {
        // A met requirement stays listed while it is skipped, so that its menu can still undo the
        // override. With met and not skipped, unmet, and met but skipped as input, the last two
        // are kept, in that order.
        if (!warning.met || warning.skipped)
            shown.append(warning);
    }
    return shown;
}

std::optional<Quote> newestAcceptedQuote(const QList<Quote> &quotes, bool owingDeposit)
{
    std::optional<Quote> newest;
    for (const Quote &quote : quotes) {
        // For a deposit, an accepted quote also drops out when it requires none or when the
        // deposit is already paid.
        if (quote.status != QuoteStatus::Accepted
            || (owingDeposit && (!quote.depositRequired || isDepositPaid(quote))))
            continue;
        // The comparison is strict, so on a tie the earlier quote in the list stays: changes at 5,
        // 9 and 9 give the second quote.
        if (!newest || lastChange(quote) > lastChange(*newest))
            newest = quote;
    }
    return newest;
}

StageWarningsBanner::StageWarningsBanner(state::Scope &scope, QString projectId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _projectId(std::move(projectId))
    , _layout(new QVBoxLayout(this))
{
    setObjectName(u"stageWarningsBanner"_s);
    _layout->setContentsMargins(0, 0, 0, 0);
    // The callback ignores the value it is handed, because render() reads the bundle itself; that
    // keeps one path for the first fill and for later changes.
    _bundle = state::watch(
        scope, projectDetailsBundleProvider(_projectId), this, [this](const auto &) { render(); });
    render();
}

StageWarningsBanner::~StageWarningsBanner() = default;

void StageWarningsBanner::render()
{
    // The old cards are hidden at once but deleted later, since a button among them may still be
    // delivering the click that led here.
    if (_content) {
        _layout->removeWidget(_content);
        _content->hide();
        _content->deleteLater();
        _content = nullptr;
    }
    const auto bundle = _scope.read(projectDetailsBundleProvider(_projectId));
    // A bundle without a value counts as having no warnings, so the banner hides instead of
    // showing a placeholder.
    const QList<StageWarning> shown = shownStageWarnings(
        bundle.hasValue() ? bundle.value().summary.stageWarnings : QList<StageWarning> {});
    setVisible(!shown.isEmpty());
    // Leaves _content null, which the check at the top of the next render() relies on.
    if (shown.isEmpty())
        return;
    _content = new QWidget;
    auto *column = new QVBoxLayout(_content);
    column->setContentsMargins(0, 0, 0, ui::theme().spacing.lg);
    column->setSpacing(ui::theme().spacing.xs);
    for (const StageWarning &warning : shown)
        column->addWidget(warningLine(warning));
    _layout->addWidget(_content);
}

QWidget *StageWarningsBanner::warningLine(const StageWarning &warning)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *line = new QWidget;
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    QString text = warning.label;
    // With stage "Install" and label "Book a date" the line reads "Install: Book a date".
    if (warning.stageName)
        text = *warning.stageName + u": "_s + text;
    // Every skip mode other than no_scheduling is worded as completed.
    if (warning.skipped)
        text += u"\n"_s
            + (warning.skipMode == u"no_scheduling" ? texts::noSchedulingRequired(l10n)
                                                    : texts::markedAsCompleted(l10n));
    auto *message = new QLabel(text);
    // The label and stage name are data, so markup in them must show as typed; the line break
    // above also works in plain text.
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    message->setObjectName(u"stageWarningText"_s);
    row->addWidget(message, 1);
    if (!warning.skipped && warning.action) {
        // Copied because `warning` refers to an element of render()'s local list, which is gone by
        // the time of a click.
        const QString action = *warning.action;
        auto *shortcut = new ui::Button(actionLabel(l10n, action), ui::Button::Variant::Text);
        shortcut->setObjectName(u"stageWarningAction"_s);
        shortcut->setIconName(actionIcon(action));
        connect(shortcut, &ui::Button::clicked, this, [this, action] { runAction(action); });
        row->addWidget(shortcut);
    }
    // The key identifies the requirement in the write, so without one there is no menu, and
    // override() may dereference it.
    if (warning.reqKey) {
        auto *menuButton = new ui::IconButton(u"more_vert"_s);
        menuButton->setObjectName(u"stageWarningMenu"_s);
        connect(menuButton, &ui::IconButton::clicked, this, [this, menuButton, warning] {
            const AppLocalizations texts = pageTexts(this);
            ui::PopupMenu menu(this);
            menu.setItemHeight(48);
            if (warning.skipped) {
                menu.addItem(u"undo"_s, texts::undo(texts), u"undo"_s);
            } else {
                menu.addItem(
                    u"check_circle_outline"_s, texts::markAsCompleted(texts), u"completed"_s);
                menu.addItem(
                    u"event_busy"_s, texts::markAsNoSchedulingRequired(texts), u"no_scheduling"_s);
            }
            // The banner can be destroyed while the menu is open, so this is checked before any
            // member is used again.
            const QPointer<StageWarningsBanner> alive(this);
            // The menu is placed at the button's bottom left corner.
            const auto chosen
                = menu.choose(menuButton->mapToGlobal(QPoint(0, menuButton->height())));
            if (!alive || !chosen)
                return;
            const QString value = chosen->toString();
            // Undo becomes an empty mode; the other two values are passed on as the mode itself.
            override(warning, value == u"undo" ? std::nullopt : std::optional(value));
        });
        row->addWidget(menuButton);
    }
    const QColor tint
        = QColor::fromRgba(warning.skipped ? fixedcolors::kGreen500 : fixedcolors::kAmber500);
    auto *alert = new GlassAlert(line, tint, std::nullopt, QMargins(12, 10, 12, 10), 8);
    alert->setObjectName(warning.skipped ? u"stageWarningOverridden"_s : u"stageWarning"_s);
    return alert;
}

void StageWarningsBanner::runAction(const QString &action)
{
    // Handled before the router is looked up, because the dialog does not need one.
    if (const std::optional<QString> type = scheduledActivityType(action)) {
        CreateActivityDialogArgs args { .initialType = *type, .projectId = _projectId };
        runForOwner(this, [this, args]() -> QCoro::Task<> {
            // A booked activity's change notice reloads the schedule and the page.
            auto booking = showCreateActivityDialog(this, _scope, args);
            co_await std::move(booking);
        });
        return;
    }
    router::Router *router = routerOf(this);
    if (!router)
        return;
    if (action == u"create_invoice") {
        QUrl location(locationOf(routeids::invoiceCreate));
        // For project 42 the location ends in "?projectId=42".
        location.setQuery(QUrlQuery { { u"projectId"_s, _projectId } });
        pushPage(*router, location.toString());
        return;
    }
    // Any other action stops here, before a quote is looked up.
    if (action != u"collect_deposit" && action != u"create_order")
        return;
    const auto bundle = _scope.read(projectDetailsBundleProvider(_projectId));
    // One flag both narrows the search to quotes owing a deposit and picks the message shown when
    // none is found.
    const bool deposit = action == u"collect_deposit";
    const auto quote
        = newestAcceptedQuote(bundle.hasValue() ? bundle.value().quotes : QList<Quote> {}, deposit);
    if (!quote) {
        const AppLocalizations l10n = pageTexts(this);
        SnackBarHelper::showInfo(
            this, deposit ? texts::depositPending(l10n) : texts::noQuotesYet(l10n));
        return;
    }
    pushPage(*router, locationOf(routeids::quoteDetail, { { u"id", quote->id } }));
}

void StageWarningsBanner::override(const StageWarning &warning, std::optional<QString> mode)
{
    // Taken by value because the work below may outlive `warning`. The leading :: on the call is
    // needed: inside the class the plain name finds the member runAction(), which takes an action
    // string.
    const QString key = *warning.reqKey;
    // The warnings, the project and the board's warnings follow the write's change notice.
    ::runAction(this,
        [scope = &_scope, projectId = _projectId, key, mode] {
            return skipStageRequirement(*scope, projectId, key, mode);
        },
        { .done = [this] {
            SnackBarHelper::showSuccess(this, texts::stageRequirementOverridden(pageTexts(this)));
        } });
}
