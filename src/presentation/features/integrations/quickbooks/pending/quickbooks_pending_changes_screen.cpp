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
#include "presentation/common/quickbooks/state/quickbooks_pending_changes_provider.h"
#include "presentation/common/widgets/batched_build.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/features/integrations/quickbooks/pending/pending_change_card.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The first cards are made at once; the rest follow a few per turn, so a long list shows early.
constexpr int kCardsAtOnce = 20;
constexpr int kCardsPerTurn = 20;

} // namespace

QuickBooksPendingChangesScreen::QuickBooksPendingChangesScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new HolderArea(u"pendingChanges"_s))
{
    setObjectName(u"quickBooksPendingChangesScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *header = new ListPageHeader(u"pendingChanges"_s, texts::quickbooksPendingChanges(l10n));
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
    _body->setEmpty({ .icon = u"check_circle"_s,
        .title = texts::noPendingChanges(l10n),
        .iconSize = 80,
        .iconColor = argb(fixedcolors::kForest) });
    _changes = state::watch(
        scope, quickBooksPendingChangesProvider, this, [this](const auto &) { render(); });
}

void QuickBooksPendingChangesScreen::render()
{
    const auto retry = [this] { _scope.invalidate(quickBooksPendingChangesProvider); };
    _body->show<QList<QuickBooksPendingChange>>(
        _scope.read(quickBooksPendingChangesProvider), retry,
        [](const QList<QuickBooksPendingChange> &changes) { return changes.isEmpty(); },
        [this](const QList<QuickBooksPendingChange> &changes) { return buildList(changes); });
}

QWidget *QuickBooksPendingChangesScreen::buildList(const QList<QuickBooksPendingChange> &changes)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *content = new QWidget;
    _approveAll = new ui::Button(texts::approveAll(l10n), ui::Button::Variant::Filled);
    _approveAll->setObjectName(u"pendingChangesApproveAll"_s);
    _approveAll->setIconName(u"done_all"_s);
    _approveAll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    _approveAllRing = new ui::CircularProgress(_approveAll);
    _approveAllRing->setObjectName(u"pendingChangesApproveAllLoader"_s);
    _approveAllRing->setDiameter(20);
    _approveAllRing->setStrokeWidth(2);
    _approveAll->setIconCover(_approveAllRing);
    connect(_approveAll, &ui::Button::clicked, this,
        &QuickBooksPendingChangesScreen::confirmApproveAll);

    _cards = new QWidget;
    _cards->setObjectName(u"pendingChangesList"_s);
    auto *cards = ui::column(_cards, theme.spacing.sm);
    cards->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(_cards);
    ui::column(content, theme.spacing.sm, { _approveAll, scroll })->setStretchFactor(scroll, 1);

    const QString zone = _scope.read(companyTimezoneProvider);
    QPointer<QWidget> holder = _cards;
    buildInBatches(_cards,
        { .count = static_cast<int>(changes.size()),
            .atOnce = kCardsAtOnce,
            .perTurn = kCardsPerTurn,
            .step = [this, holder, cards, changes, zone, l10n](int index) {
                const QuickBooksPendingChange &change = changes.at(index);
                auto *card = new PendingChangeCard(l10n, change, zone, _busy);
                connect(card, &PendingChangeCard::approveRequested, this,
                    [this, id = change.id] { approve(id); });
                connect(card, &PendingChangeCard::rejectRequested, this,
                    [this, id = change.id] { reject(id); });
                cards->insertWidget(cards->count() - 1, card);
            } });
    setBusy(_busy);
    return content;
}

void QuickBooksPendingChangesScreen::approve(const QString &changeId)
{
    setBusy(true);
    const auto changes = _scope.notifier(quickBooksPendingChangesProvider);
    runAction(this, [changes, changeId] { return changes->approve(changeId); },
        { .done =
                [this] {
                    setBusy(false);
                    SnackBarHelper::showSuccess(
                        this, texts::changeApprovedSuccess(pageTexts(this)));
                },
            .failed = [this](std::exception_ptr) { setBusy(false); } });
}

void QuickBooksPendingChangesScreen::reject(const QString &changeId)
{
    setBusy(true);
    const auto changes = _scope.notifier(quickBooksPendingChangesProvider);
    runAction(this, [changes, changeId] { return changes->reject(changeId); },
        { .done =
                [this] {
                    setBusy(false);
                    SnackBarHelper::showSuccess(
                        this, texts::changeRejectedSuccess(pageTexts(this)));
                },
            .failed = [this](std::exception_ptr) { setBusy(false); } });
}

void QuickBooksPendingChangesScreen::confirmApproveAll()
{
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialog::askThen(this, texts::approveAll(l10n),
        texts::approveAllPendingChangesConfirm(l10n), { .confirmLabel = texts::approveAll(l10n) },
        [this] { approveAll(); });
}

void QuickBooksPendingChangesScreen::approveAll()
{
    setBusy(true);
    const auto changes = _scope.notifier(quickBooksPendingChangesProvider);
    runAction<PendingChangesApproval>(
        this, [changes] { return changes->approveAll(); },
        [this](PendingChangesApproval counts) {
            setBusy(false);
            const AppLocalizations l10n = pageTexts(this);
            if (counts.failed < 1)
                SnackBarHelper::showSuccess(this, texts::allChangesApprovedSuccess(l10n));
            else
                SnackBarHelper::showWarning(
                    this, texts::someChangesFailedToApply(l10n, counts.applied, counts.failed));
        },
        [this](std::exception_ptr) { setBusy(false); });
}

void QuickBooksPendingChangesScreen::setBusy(bool busy)
{
    _busy = busy;
    if (_approveAll) {
        _approveAll->setEnabled(!busy);
        _approveAllRing->setVisible(busy);
    }
    if (_cards) {
        for (auto *card : _cards->findChildren<PendingChangeCard *>(Qt::FindDirectChildrenOnly))
            card->setBusy(busy);
    }
}
