/*
 * Builds an alert from the session's company and rebuilds it only when its content or the theme
 * changes. A session update goes through `shownFor`, which reduces it to a small `Shown` value,
 * and `render` compares that with the last one before it replaces the alert. A rejected company
 * gets buttons to edit and resubmit; any other unapproved one gets buttons to check again and to
 * list the blocked features. The check and the resubmission are coroutines that report through
 * snack bars and leave the alert alone: a new status comes back through the session watch.
 */
#include "presentation/common/company/approval_status_banner.h"

#include "core/enums/approval_status.h"
#include "core/errors/error_messages.h"
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activity_types_back_office.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/company_profile_team_approval.h"
#include "l10n/texts/company_roles_schedules.h"
#include "presentation/common/company/company_approval_holder.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/colors/alert_colors.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/glass_alert.h"

#include "router/router.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/dialog.h"
#include "ui/flow_layout.h"
#include "ui/icons.h"
#include "ui/snack_bar.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Used for the in-progress messages of both the status check and the resubmission; the messages
// about the outcome pass no duration of their own.
constexpr std::chrono::seconds kProgressDuration { 10 };

ui::Button *bannerButton(const QString &text, const QString &icon, const AlertColors &colors,
    bool filled, const QString &name)
{
    auto *button = new ui::Button(
        text, filled ? ui::Button::Variant::Filled : ui::Button::Variant::Outlined);
    button->setObjectName(name);
    button->setIconName(icon);
    // Only an outlined button takes the alert's foreground colour; a filled one keeps the content
    // colour of its variant.
    if (!filled)
        button->setContentColor(colors.foreground);
    return button;
}

QWidget *blockedFeatureItem(const QString &icon, const QString &text)
{
    const ui::Theme &theme = ui::theme();
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, ui::theme().spacing.xs, 0, ui::theme().spacing.xs);
    layout->setSpacing(ui::theme().spacing.sm);
    auto *block = new QLabel;
    block->setPixmap(ui::icon(u"block"_s, theme.colors.error, 16).pixmap(16, 16));
    auto *feature = new QLabel;
    QColor iconColor = theme.colors.onSurface;
    // 153 of 255 is 60 % opacity, which keeps the feature's icon fainter than the error-coloured
    // block icon beside it.
    iconColor.setAlpha(153);
    feature->setPixmap(ui::icon(icon, iconColor, 18).pixmap(18, 18));
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    layout->addWidget(block);
    layout->addWidget(feature);
    layout->addWidget(label, 1);
    return row;
}

} // namespace

ApprovalStatusBanner::ApprovalStatusBanner(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"approvalStatusBanner"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm,
        ui::theme().spacing.lg, ui::theme().spacing.sm);
    _session = state::watch(
        scope, authProvider, this, [this](const AuthState &session) { render(shownFor(session)); });
    // The alert's colours are the theme's: a new theme draws it again.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this, [this] {
        if (!_shown)
            return;
        // The value is copied before the reset because `render` takes a reference, and resetting
        // `_shown` destroys what it holds. Without the reset, `render` would find an equal value
        // and return with the old colours still in place.
        const Shown shown = *_shown;
        _shown.reset();
        render(shown);
    });
}

ApprovalStatusBanner::Shown ApprovalStatusBanner::shownFor(const AuthState &session)
{
    // Without a user or a company the default `Shown` comes back, whose `visible` is false.
    if (!session.user || !session.user->company)
        return {};
    const AuthCompany &company = *session.user->company;
    if (company.approvalStatus == ApprovalStatus::Approved)
        return {};
    // Any status other than approved is shown, and only `Rejected` sets the flag, so every
    // remaining status reads as pending.
    return { .visible = true,
        .rejected = company.approvalStatus == ApprovalStatus::Rejected,
        .rejectionReason = company.rejectionReason,
        .companyId = company.id };
}

void ApprovalStatusBanner::render(const Shown &shown)
{
    // Session updates that change nothing shown here end at this test, which spares the widgets a
    // rebuild. `_shown` starts empty, so the first call gets past it even for a hidden banner and
    // does hide the widget.
    if (_shown == shown)
        return;
    _shown = shown;
    delete _content;
    // The pointer must be cleared here, because a hidden banner returns below without building a
    // new alert and the next `render` deletes `_content` again.
    _content = nullptr;
    setVisible(shown.visible);
    if (!shown.visible)
        return;

    const AppLocalizations l10n = pageTexts(this);
    const AlertTone tone = shown.rejected ? AlertTone::danger : AlertTone::warning;
    // The colours are fixed for the brightness at this moment and copied into the widgets, which
    // is why a theme change has to build the alert anew.
    const AlertColors colors = AlertColors::resolve(ui::theme().brightness(), tone);
    const QColor accent = colors.foreground;

    auto *inner = new QWidget;
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.md);
    auto *head = new QHBoxLayout;
    head->setSpacing(ui::theme().spacing.md);
    auto *iconBox = new QLabel;
    iconBox->setObjectName(u"approvalStatusIcon"_s);
    QColor iconFill = accent;
    iconFill.setAlphaF(0.15);
    // `HexArgb` keeps the transparency that the plain colour name would drop: 0.15 of full alpha
    // is written as 26 in hex, so the style sheet gets "#26" followed by the six colour digits.
    iconBox->setStyleSheet(
        u"background: %1; border-radius: 8px; padding: 8px;"_s.arg(iconFill.name(QColor::HexArgb)));
    iconBox->setPixmap(
        ui::icon(shown.rejected ? u"error_outline"_s : u"schedule"_s, accent, 20).pixmap(20, 20));
    auto *title = new QLabel(
        shown.rejected ? texts::companyRejected(l10n) : texts::companyPendingApproval(l10n));
    title->setObjectName(u"approvalStatusTitle"_s);
    title->setWordWrap(true);
    QFont semiBold = ui::theme().font(ui::theme().text.titleSmall);
    semiBold.setWeight(QFont::DemiBold);
    title->setFont(semiBold);
    // A pending company gets the pending text even if it carries a reason. A rejected one gets its
    // reason, or the general rejection text when the reason is absent or empty.
    const QString descriptionText = !shown.rejected ? texts::companyPendingDescription(l10n)
        : shown.rejectionReason && !shown.rejectionReason->isEmpty()
        ? *shown.rejectionReason
        : texts::companyRejectedDescription(l10n);
    auto *description = new QLabel(descriptionText);
    description->setObjectName(u"approvalStatusDescription"_s);
    description->setWordWrap(true);
    description->setFont(ui::theme().font(ui::theme().text.bodySmall));
    // This variable has the same name as the `texts` namespace. Calls such as `texts::editCompany`
    // further down still compile, because a name before `::` is looked up among namespaces and
    // types, not variables.
    auto *texts = new QVBoxLayout;
    texts->setSpacing(ui::theme().spacing.xxs);
    texts->addWidget(title);
    texts->addWidget(description);
    head->addWidget(iconBox, 0, Qt::AlignTop);
    head->addLayout(texts, 1);
    column->addLayout(head);

    // The buttons go below one another where a narrow window cannot hold them side by side.
    auto *buttons = new ui::FlowLayout(nullptr, ui::theme().spacing.sm);
    if (shown.rejected) {
        auto *edit = bannerButton(
            texts::editCompany(l10n), u"edit"_s, colors, false, u"approvalEditCompany"_s);
        auto *resubmit = bannerButton(
            texts::resubmitForApproval(l10n), u"refresh"_s, colors, true, u"approvalResubmit"_s);
        connect(edit, &QAbstractButton::clicked, this, [this] {
            if (router::Router *router = routerOf(this))
                pushPage(*router, locationOf(routeids::companyEdit));
        });
        // The click comes after `render` has returned, when the `shown` reference may no longer be
        // valid, so the handler captures its own copy of the id.
        const QString companyId = shown.companyId;
        connect(resubmit, &QAbstractButton::clicked, this,
            [this, companyId] { showResubmitDialog(companyId); });
        buttons->addWidget(edit);
        buttons->addWidget(resubmit);
    } else {
        auto *check = bannerButton(
            texts::checkAgain(l10n), u"refresh"_s, colors, false, u"approvalCheckAgain"_s);
        auto *blocked = bannerButton(texts::viewBlockedFeatures(l10n), u"info_outline"_s, colors,
            false, u"approvalBlockedFeatures"_s);
        connect(
            check, &QAbstractButton::clicked, this, &ApprovalStatusBanner::refreshApprovalStatus);
        connect(blocked, &QAbstractButton::clicked, this,
            &ApprovalStatusBanner::showBlockedFeaturesDialog);
        buttons->addWidget(check);
        buttons->addWidget(blocked);
    }
    // The buttons were created without a parent; adding their layout to the column, which is
    // installed on `inner`, makes them children of `inner`.
    column->addLayout(buttons);

    _content = new GlassAlert(inner, accent, tone, QMargins(16, 16, 16, 16), 12);
    _content->setObjectName(u"approvalStatusAlert"_s);
    setTextColor(title, accent);
    setTextColor(description, accent);
    layout()->addWidget(_content);
}

void ApprovalStatusBanner::refreshApprovalStatus()
{
    runForOwner(this, [this] { return checkStatus(); });
}

QCoro::Task<> ApprovalStatusBanner::checkStatus()
{
    // The banner can be destroyed while the check is awaited. `QPointer` then turns null, and that
    // has to be tested before `this` is used again.
    QPointer<ApprovalStatusBanner> self(this);
    SnackBarHelper::showInfo(this, texts::checkingStatus(pageTexts(this)), kProgressDuration);
    const auto session = _scope.notifier(authProvider);
    std::exception_ptr failure;
    try {
        co_await session->checkAuthStatus();
    } catch (...) {
        // The exception is kept instead of reported here, so that the single test of `self` below
        // covers success and failure alike before a message needs the banner.
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    const AppLocalizations l10n = pageTexts(this);
    if (failure) {
        SnackBarHelper::showError(this, texts::errorChecking(l10n, friendlyErrorMessage(failure)));
        co_return;
    }
    // The status is read from the session after the check rather than from `_shown`, so the
    // message rests on what the check left there. A missing user or company counts as not
    // approved.
    const AuthState &state = session->state();
    const bool approved = state.user && state.user->company
        && state.user->company->approvalStatus == ApprovalStatus::Approved;
    if (approved)
        SnackBarHelper::showSuccess(this, texts::companyApproved(l10n));
    else
        SnackBarHelper::showInfo(this, texts::stillAwaitingApproval(l10n));
}

void ApprovalStatusBanner::showBlockedFeaturesDialog()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    ui::Dialog dialog(texts::pendingApprovalTitle(l10n), window());
    dialog.setObjectName(u"blockedFeaturesDialog"_s);
    // Falls back to the secondary colour for a theme that defines no valid tertiary one.
    dialog.setIconName(u"hourglass_empty"_s,
        theme.colors.tertiary.isValid() ? theme.colors.tertiary : theme.colors.secondary);
    dialog.setMessage(texts::pendingApprovalExplanation(l10n));
    QVBoxLayout *content = dialog.contentLayout();
    auto *heading = new QLabel(texts::blockedFeatures(l10n));
    QFont semiBold = theme.font(theme.text.titleSmall);
    semiBold.setWeight(QFont::DemiBold);
    heading->setFont(semiBold);
    content->addSpacing(ui::theme().spacing.lg);
    content->addWidget(heading);
    content->addSpacing(ui::theme().spacing.sm);
    content->addWidget(blockedFeatureItem(u"public"_s, texts::publicProfileAndClientPortal(l10n)));
    content->addWidget(blockedFeatureItem(u"star"_s, texts::receiveFabricatorRatings(l10n)));
    content->addSpacing(ui::theme().spacing.lg);
    auto *note = new QLabel(texts::approvalOnlyAffectsTheseFeatures(l10n));
    note->setWordWrap(true);
    note->setFont(theme.font(theme.text.bodySmall));
    content->addWidget(note);
    dialog.addAction(texts::close(l10n), ui::Dialog::ActionRole::Primary, QDialog::Accepted)
        ->setObjectName(u"blockedFeaturesClose"_s);
    // `exec` runs its own event loop and returns once the dialog closes, so the dialog can live on
    // the stack.
    dialog.exec();
}

void ApprovalStatusBanner::showResubmitDialog(const QString &companyId)
{
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialog::askThen(this, texts::resubmitForApproval(l10n),
        texts::resubmitConfirmation(l10n),
        { .confirmLabel = texts::resubmit(l10n),
            .type = ConfirmationDialogType::warning,
            .iconName = u"refresh"_s },
        [this, companyId] {
            // The lambda isn't a coroutine itself: it only calls one that takes the id by value,
            // so the suspended task has its own copy and doesn't depend on the lambda's captures.
            runForOwner(this, [this, companyId] { return resubmitForApproval(companyId); });
        });
}

QCoro::Task<> ApprovalStatusBanner::resubmitForApproval(QString companyId)
{
    QPointer<ApprovalStatusBanner> self(this);
    SnackBarHelper::showInfo(this, texts::resubmitting(pageTexts(this)), kProgressDuration);
    const auto approval = _scope.notifier(companyApprovalProvider);
    std::exception_ptr failure;
    try {
        auto resubmitting = approval->resubmitForApproval(companyId);
        co_await std::move(resubmitting);
    } catch (...) {
        failure = std::current_exception();
    }
    // As in `checkStatus`, nothing of the banner may be used after the wait until this test has
    // passed. The resubmission itself isn't undone when the banner is gone; only its message is
    // skipped.
    if (!self)
        co_return;
    const AppLocalizations l10n = pageTexts(this);
    if (failure) {
        SnackBarHelper::showError(
            this, texts::resubmitError(l10n) + u": "_s + friendlyErrorMessage(failure));
        co_return;
    }
    // Only the message is shown here. `CompanyApprovalHolder` has reloaded the session by now, and
    // that update is what takes the banner from the rejected to the pending state through
    // `render`.
    SnackBarHelper::showSuccess(this, texts::resubmitSuccess(l10n));
}
