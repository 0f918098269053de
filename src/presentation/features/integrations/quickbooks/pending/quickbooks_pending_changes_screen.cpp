/*
 * Lists the changes waiting for a decision and sends the user's approvals and rejections to the
 * provider's notifier. A change in the watched provider leads to render(), which picks the
 * not-connected view, the empty view or the list from buildList(). Each action sets the busy state
 * before it starts and clears it on success and on failure alike. That state lives in the screen
 * and not in the list, so a list rebuilt in the middle of an action starts with its buttons off.
 */
#include "presentation/features/integrations/quickbooks/pending/quickbooks_pending_changes_screen.h"

#include "core/navigation/pop_or_go.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/quickbooks/state/quickbooks_not_connected_error.h"
#include "presentation/common/quickbooks/state/quickbooks_pending_changes_provider.h"
#include "presentation/common/quickbooks/views/quickbooks_not_connected_view.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/features/integrations/quickbooks/pending/pending_changes_list.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QuickBooksPendingChangesScreen::QuickBooksPendingChangesScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new HolderArea(u"pendingChanges"_s))
{
    setObjectName(u"quickBooksPendingChangesScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *header = new ListPageHeader(u"pendingChanges"_s, texts::quickbooksPendingChanges(l10n));
    // The page's column brings the margin, so the header's own is dropped.
    header->layout()->setContentsMargins({});
    auto *back = new ui::IconButton(u"arrow_back"_s);
    back->setObjectName(u"pendingChangesBack"_s);
    back->setToolTip(texts::back(l10n));
    header->setLeading(back);
    connect(back, &ui::IconButton::clicked, this,
        [this] { popOrGo(this, routeids::quickbooks.path.toString()); });
    // Stays on while an action runs: reading the list again changes nothing on the backend.
    ui::IconButton *refresh
        = header->addAction(u"refresh"_s, u"pendingChangesRefresh"_s, texts::refresh(l10n));
    connect(refresh, &ui::IconButton::clicked, this,
        [this] { _scope.invalidate(quickBooksPendingChangesProvider); });
    ui::column(this, theme.spacing.sm, { header, _body }, theme.spacing.page)
        ->setStretchFactor(_body, 1);
    // Set once here, and used when the emptiness test given to show() in render() says there is
    // nothing to list.
    _body->setEmpty({ .icon = u"check_circle"_s,
        .title = texts::noPendingChanges(l10n),
        .iconSize = 80,
        .iconColor = argb(fixedcolors::kForest) });
    // Watching starts after the body and its empty view are set up, as render() relies on both.
    _changes = state::watch(
        scope, quickBooksPendingChangesProvider, this, [this](const auto &) { render(); });
}

// Runs on each change of the provider and reads the value afresh. A missing QuickBooks connection
// gets a view of its own; any other state, loading and other failures included, goes to the body
// area.
void QuickBooksPendingChangesScreen::render()
{
    const auto retry = [this] { _scope.invalidate(quickBooksPendingChangesProvider); };
    const auto changes = _scope.read(quickBooksPendingChangesProvider);
    // A failure seen while loading belongs to the read before, so the special view waits until the
    // new read has ended.
    if (changes.hasError() && !changes.isLoading()
        && isQuickBooksNotConnectedError(changes.error())) {
        _body->showContent(new QuickBooksNotConnectedView(retry));
        return;
    }
    _body->show<QList<QuickBooksPendingChange>>(
        changes, retry,
        [](const QList<QuickBooksPendingChange> &changes) { return changes.isEmpty(); },
        [this](const QList<QuickBooksPendingChange> &changes) { return buildList(changes); });
}

// Makes the "approve all" button and the list under it, and points the members at the new widgets
// so that setBusy() reaches those now on screen.
QWidget *QuickBooksPendingChangesScreen::buildList(const QList<QuickBooksPendingChange> &changes)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *content = new QWidget;
    _approveAll = new ui::Button(texts::approveAll(l10n), ui::Button::Variant::Filled);
    _approveAll->setObjectName(u"pendingChangesApproveAll"_s);
    _approveAll->setIconName(u"done_all"_s);
    _approveAll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The ring is the button's child and is deleted with it. It shows for as long as the page is
    // busy, during a single approval or rejection too.
    _approveAllRing = new ui::CircularProgress(_approveAll);
    _approveAllRing->setObjectName(u"pendingChangesApproveAllLoader"_s);
    _approveAllRing->setDiameter(20);
    _approveAllRing->setStrokeWidth(2);
    _approveAll->setIconCover(_approveAllRing);
    connect(_approveAll, &ui::Button::clicked, this,
        &QuickBooksPendingChangesScreen::confirmApproveAll);

    // The time zone is read once for this list; a later change of it shows when the list is next
    // built.
    _list = new PendingChangesList(l10n, changes, _scope.read(companyTimezoneProvider), _busy);
    connect(_list, &PendingChangesList::approveRequested, this,
        &QuickBooksPendingChangesScreen::approve);
    connect(
        _list, &PendingChangesList::rejectRequested, this, &QuickBooksPendingChangesScreen::reject);
    ui::column(content, theme.spacing.sm, { _approveAll, _list })->setStretchFactor(_list, 1);
    // The list got the busy state in its constructor, but the new button and its ring still need
    // it.
    setBusy(_busy);
    return content;
}

// Takes the notifier now and leaves the call to decide(), so the page is already busy when the
// request starts.
void QuickBooksPendingChangesScreen::approve(const QString &changeId)
{
    const auto changes = _scope.notifier(quickBooksPendingChangesProvider);
    decide(
        [changes, changeId] { return changes->approve(changeId); }, texts::changeApprovedSuccess);
}

void QuickBooksPendingChangesScreen::reject(const QString &changeId)
{
    const auto changes = _scope.notifier(quickBooksPendingChangesProvider);
    decide([changes, changeId] { return changes->reject(changeId); }, texts::changeRejectedSuccess);
}

// The shared course of a single approval or rejection. The success message comes as a function,
// not as a text, so it is looked up only when the work is done and in the page's texts at that
// time.
void QuickBooksPendingChangesScreen::decide(
    std::function<QCoro::Task<>()> work, QString (*told)(const AppLocalizations &))
{
    // Comes before the work starts, so that a second click can't send another decision while this
    // one runs.
    setBusy(true);
    runAction(this, std::move(work),
        { .done =
                [this, told] {
                    // The busy state is cleared for failures as well, below; otherwise the buttons
                    // would stay off for good.
                    setBusy(false);
                    SnackBarHelper::showSuccess(this, told(pageTexts(this)));
                },
            .failed = [this](std::exception_ptr) { setBusy(false); } });
}

// One click here decides every waiting change, so it asks first, unlike the approval of a single
// card.
void QuickBooksPendingChangesScreen::confirmApproveAll()
{
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialog::askThen(this, texts::approveAll(l10n),
        texts::approveAllPendingChangesConfirm(l10n), { .confirmLabel = texts::approveAll(l10n) },
        [this] { approveAll(); });
}

// Differs from decide() in that the work returns counts: it can finish without an exception and
// still have changes that failed.
void QuickBooksPendingChangesScreen::approveAll()
{
    setBusy(true);
    const auto changes = _scope.notifier(quickBooksPendingChangesProvider);
    runAction<PendingChangesApproval>(
        this, [changes] { return changes->approveAll(); },
        [this](PendingChangesApproval counts) {
            setBusy(false);
            const AppLocalizations l10n = pageTexts(this);
            // With 5 applied and 0 failed the success message shows; with 4 applied and 1 failed
            // it is a warning that names both numbers.
            if (counts.failed < 1)
                SnackBarHelper::showSuccess(this, texts::allChangesApprovedSuccess(l10n));
            else
                SnackBarHelper::showWarning(
                    this, texts::someChangesFailedToApply(l10n, counts.applied, counts.failed));
        },
        [this](std::exception_ptr) { setBusy(false); });
}

// The one place where the busy state changes. It is stored first, so a list built later starts
// from it.
void QuickBooksPendingChangesScreen::setBusy(bool busy)
{
    _busy = busy;
    // These widgets don't exist until buildList() has run, hence the checks here and for the list.
    if (_approveAll) {
        _approveAll->setEnabled(!busy);
        _approveAllRing->setVisible(busy);
    }
    if (_list)
        _list->setBusy(busy);
}
