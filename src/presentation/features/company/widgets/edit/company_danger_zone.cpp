/*
 * Shows either a button to request the company's deletion or a notice with the planned date and a
 * button to withdraw. Each button opens a confirmation whose action starts runDeletionChange(),
 * which marks the screen busy, calls the company manager and reports the outcome in a snack bar.
 * That call does not switch the view: only setPendingSince() does, so the caller has to pass the
 * new request time in. _content holds the visible parts and moves between the card and the bare
 * layout.
 */
#include "presentation/features/company/widgets/edit/company_danger_zone.h"

#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/company_roles_schedules.h"
#include "presentation/common/company/company_manager.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/glass_alert.h"
#include "presentation/features/company/widgets/edit/company_edit_colors.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/card.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// 30 days of 86,400 seconds each.
constexpr qint64 kDeletionDelaySeconds = 2'592'000;

// Gives nothing without a signed-in user or when the user has no company, so callers need a single
// check.
std::optional<QString> membershipIdOf(const AuthState &session)
{
    if (!session.user || !session.user->company)
        return std::nullopt;
    return session.user->company->id;
}

} // namespace

// Adds elapsed seconds rather than calendar months: a request of 2 March 2025 at 10:00 gives
// "04/01/2025", as March has 31 days.
QString companyDeletionDate(const DateTime &requestedAt)
{
    return requestedAt.toQDateTime().addSecs(kDeletionDelaySeconds).toString(u"MM/dd/yyyy"_s);
}

CompanyDangerZone::CompanyDangerZone(
    state::Scope &scope, const AppLocalizations &l10n, Busy busy, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _busy(std::move(busy))
    , _request(new ui::Button(texts::requestCompanyDeletion(l10n), ui::Button::Variant::Outlined))
    , _pending(nullptr)
    , _pendingText(new QLabel)
    , _cancel(new ui::Button(texts::cancelDeletionRequest(l10n), ui::Button::Variant::Outlined))
    , _content(new QWidget)
{
    setObjectName(u"companyDangerZone"_s);
    const QColor red = QColor::fromRgba(companycolors::kDangerRed);
    _request->setObjectName(u"requestCompanyDeletion"_s);
    _request->setIconName(u"schedule_send"_s);
    _request->setContentColor(readableAccent(red));
    _cancel->setObjectName(u"cancelCompanyDeletion"_s);
    _cancel->setIconName(u"undo"_s);
    _pendingText->setObjectName(u"companyDeletionPendingText"_s);
    _pendingText->setWordWrap(true);
    connect(
        _request, &QAbstractButton::clicked, this, &CompanyDangerZone::showRequestDeletionDialog);
    connect(_cancel, &QAbstractButton::clicked, this, &CompanyDangerZone::showCancelDeletionDialog);

    auto *alertContent = new QWidget;
    auto *alertRow = new QHBoxLayout(alertContent);
    alertRow->setContentsMargins(0, 0, 0, 0);
    alertRow->setSpacing(ui::theme().spacing.md);
    auto *warning = new QLabel;
    alertRow->addWidget(warning, 0, Qt::AlignTop);
    alertRow->addWidget(_pendingText, 1);
    auto *alert = new GlassAlert(alertContent, QColor::fromRgba(companycolors::kAlertRed),
        std::nullopt, QMargins(16, 16, 16, 16), 8);
    // Set only after the alert exists, because the icon takes its foreground colour from the
    // alert.
    warning->setPixmap(ui::icon(u"warning_amber"_s, alert->colors().foreground, 20).pixmap(20, 20));
    _pending = new QWidget;
    auto *pendingColumn = new QVBoxLayout(_pending);
    pendingColumn->setContentsMargins(0, 0, 0, 0);
    pendingColumn->setSpacing(ui::theme().spacing.lg);
    pendingColumn->addWidget(alert);
    pendingColumn->addWidget(_cancel, 0, Qt::AlignLeft);

    auto *title = new QLabel(texts::dangerZone(l10n));
    _title = title;
    title->setObjectName(u"dangerZoneTitle"_s);
    QFont semiBold = ui::theme().font(ui::theme().text.titleMedium);
    semiBold.setWeight(QFont::DemiBold);
    title->setFont(semiBold);
    keepAccentText(title, red);

    auto *column = new QVBoxLayout(_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(title);
    column->addSpacing(ui::theme().spacing.lg);
    column->addWidget(_request, 0, Qt::AlignLeft);
    column->addWidget(_pending);

    auto *card = new ui::Card(ui::Card::Variant::Filled);
    _card = card;
    _cardLayout = card->contentLayout();
    _cardLayout->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.lg,
        ui::theme().spacing.lg, ui::theme().spacing.lg);
    _bareLayout = new QVBoxLayout(this);
    _bareLayout->setContentsMargins(0, 0, 0, 0);
    _bareLayout->addWidget(_card);
    // These two calls come last because they need both layouts, _content and _pending. They put
    // the content in its first layout and leave the request button as the visible half.
    setFramed(true);
    setPendingSince(std::nullopt);
}

// Adding a widget to a layout takes it out of the one it was in and gives it the new parent, so
// the same _content moves over with its state intact. The card stays in the bare layout, hidden
// while unused.
void CompanyDangerZone::setFramed(bool framed)
{
    _card->setVisible(framed);
    (framed ? _cardLayout : _bareLayout)->addWidget(_content);
}

// Exactly one of the request button and the pending block is shown. The time is kept so that a
// language change can write the sentence again with the same date.
void CompanyDangerZone::setPendingSince(const std::optional<DateTime> &requestedAt)
{
    _requestedAt = requestedAt;
    _request->setVisible(!requestedAt);
    _pending->setVisible(requestedAt.has_value());
    if (requestedAt)
        _pendingText->setText(texts::companyDeletionPendingBanner(
            pageTexts(this), companyDeletionDate(*requestedAt)));
}

void CompanyDangerZone::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LocaleChange)
        return;
    const AppLocalizations l10n = pageTexts(this);
    _title->setText(texts::dangerZone(l10n));
    _request->setText(texts::requestCompanyDeletion(l10n));
    _cancel->setText(texts::cancelDeletionRequest(l10n));
    // Rebuilds the banner sentence from the stored time; without a pending request it only sets
    // the visibility again.
    setPendingSince(_requestedAt);
}

void CompanyDangerZone::showRequestDeletionDialog()
{
    const AppLocalizations l10n = pageTexts(this);
    // Nothing is sent from here: the call sits in the action handed to the dialog. The flag true
    // stands for requesting, false in the other dialog for withdrawing.
    ConfirmationDialog::askThen(this, texts::requestCompanyDeletion(l10n),
        texts::confirmRequestCompanyDeletion(l10n),
        { .confirmLabel = texts::requestDeletion(l10n),
            .type = ConfirmationDialogType::destructive,
            .iconName = u"schedule_send"_s },
        [this] { runForOwner(this, [this] { return runDeletionChange(true); }); });
}

void CompanyDangerZone::showCancelDeletionDialog()
{
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialog::askThen(this, texts::cancelDeletionRequest(l10n),
        texts::confirmCancelCompanyDeletion(l10n),
        { .confirmLabel = texts::confirm(l10n),
            .type = ConfirmationDialogType::normal,
            .iconName = u"undo"_s },
        [this] { runForOwner(this, [this] { return runDeletionChange(false); }); });
}

// One coroutine serves both directions, so the busy handling and the reporting cannot drift apart.
// It ends without a message when there is no company or the screen is already busy.
QCoro::Task<> CompanyDangerZone::runDeletionChange(bool request)
{
    const std::optional<QString> companyId = membershipIdOf(_scope.read(authProvider));
    // Checked here and not when the button is clicked, since the screen may have become busy while
    // the dialog was open. Nothing suspends between this test and setBusy(true), so two runs on
    // the same thread cannot both get through.
    if (!companyId || _busy.isBusy())
        co_return;
    // The widget may be destroyed while the request is awaited; the QPointer then turns null, and
    // no member may be touched after that.
    QPointer<CompanyDangerZone> self(this);
    const Busy busy = _busy;
    busy.setBusy(true);
    const auto company = _scope.notifier(companyManagerProvider);
    std::exception_ptr failure;
    try {
        // Started inside the try block, so an exception thrown on starting the call is caught like
        // one from the wait.
        auto changing
            = request ? company->requestDeletion(*companyId) : company->cancelDeletion(*companyId);
        co_await std::move(changing);
    } catch (...) {
        // Kept instead of reported here, so that success and failure both pass the check for a
        // destroyed widget and release the busy state first.
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    busy.setBusy(false);
    const AppLocalizations l10n = pageTexts(this);
    if (failure) {
        // The refusal says what was being done before the reason the server gave.
        SnackBarHelper::showError(this,
            (request ? texts::failedToRequestCompanyDeletion(l10n)
                     : texts::failedToCancelCompanyDeletion(l10n))
                + u": "_s + friendlyErrorMessage(failure));
        co_return;
    }
    SnackBarHelper::showSuccess(this,
        request ? texts::companyDeletionRequestedSuccess(l10n)
                : texts::companyDeletionCancelledSuccess(l10n));
}
