/*
 * Sends the decisions of a quote's internal approval: submitting, approving and rejecting. Each
 * entry point shows its dialog, stops when that was dismissed or the page has gone, and packs one
 * notifier call into a task that runDecision runs under the loading overlay. Success shows a
 * notice, while failure makes the quote and its approval history load afresh. Submitting has a
 * step before its dialog: it loads the team and narrows it to the possible approvers.
 */
#include "presentation/features/quotes/quote_page/decisions/quote_approval_flows.h"

#include "core/errors/error_messages.h"
#include "core/utils/provider_future.h"
#include "data/models/team/team_member.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "l10n/texts/quote_approval_sending_lines.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/quotes/quote_lookups_provider.h"
#include "presentation/common/session/signed_in_user_provider.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/status/loading_overlay.h"
#include "presentation/features/quotes/quote_list/quotes_notifier.h"
#include "presentation/features/quotes/quote_page/decisions/quote_approval_request_dialog.h"
#include "presentation/features/quotes/quote_page/decisions/quote_decision_dialogs.h"

#include "state/container.h"

#include <QPointer>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {

/// Runs the decision under the loading overlay and tells how it went while the page is shown.
/// A decision that went through reloaded the quote and its history already.
void runDecision(QWidget *page, state::Scope &scope, QString quoteId,
    std::function<QCoro::Task<void>()> decide, QString success)
{
    // Copied into the task, where a scope guard calls it, so the overlay closes both when the
    // decision returns and when it throws.
    const auto closeOverlay = showLoadingOverlay(page);
    const QPointer<QWidget> alive(page);
    // The failure handler holds the scope by reference, so the scope must outlive the running
    // decision. The success notice reaches the page through `alive` instead.
    runAction(page,
        [decide = std::move(decide), closeOverlay]() -> QCoro::Task<void> {
            const auto closing = qScopeGuard(closeOverlay);
            co_await decide();
        },
        { .done = [alive, success] { SnackBarHelper::showSuccess(alive, success); },
            .failed =
                [&scope, quoteId](const std::exception_ptr &) {
                    // Kept: a refused decision sends no change notice, and the refusal mostly
                    // means the quote moved on elsewhere (decided by someone else); the page
                    // shows where it stands.
                    scope.invalidate(quoteDetailProvider(quoteId));
                    scope.invalidate(quoteApprovalHistoryProvider(quoteId));
                } });
}

// Makes a field left blank an absent comment. Callers have already stopped on a dismissed dialog,
// so the two cases do not mix here.
std::optional<QString> givenComment(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

/// The signed-in company's possible approvers; none when the team cannot be read.
QCoro::Task<QList<TeamMember>> loadApprovers(state::Scope &scope)
{
    // Both ids are read as they stand, without waiting. If either is missing the list stays empty,
    // and the request dialog then offers only its choice for all approvers.
    const std::optional<QString> company = scope.read(currentCompanyIdProvider);
    const std::optional<QString> user = scope.read(signedInUserIdProvider);
    if (!company || !user)
        co_return {};
    try {
        const QList<TeamMember> team
            = co_await readProviderFuture(scope, teamMembersProvider(*company));
        co_return quoteApprovers(team, *user);
    } catch (const std::exception &) {
        // A team that fails to load does not stop the submission; it only takes away the choice of
        // a particular person.
        co_return {};
    }
}

// Owners and admins pass by role before their permissions are looked at; other members need the
// permission itself.
bool mayApprove(const TeamMember &member)
{
    if (member.role == TeamRole::Owner || member.role == TeamRole::Admin)
        return true;
    if (!member.permissions)
        return false;
    const nlohmann::ordered_json &right = member.permissions->at("crm.approve_quotes");
    // The type is checked first because get<bool> throws on a value that is not a boolean. A 1 or
    // the string "true" therefore does not grant the right.
    return right.is_boolean() && right.get<bool>();
}

} // namespace

QList<TeamMember> quoteApprovers(const QList<TeamMember> &team, const QString &signedInUserId)
{
    QList<TeamMember> approvers;
    for (const TeamMember &member : team) {
        // `user` must be present because the request dialog reads its name and e-mail without
        // checking again.
        if (mayApprove(member) && member.user && member.userId != signedInUserId)
            approvers.append(member);
    }
    return approvers;
}

QCoro::Task<void> submitQuoteFromPage(QWidget *page, state::Scope &scope, QString quoteId)
{
    const QPointer<QWidget> alive(page);
    const AppLocalizations l10n = pageTexts(page);
    // Loaded first because the dialog takes the finished list in its constructor. The page may
    // close during this wait, hence the check before it is used as the dialog's context.
    const QList<TeamMember> approvers = co_await loadApprovers(scope);
    if (!alive)
        co_return;
    const std::optional<QuoteApprovalRequest> request
        = co_await QuoteApprovalRequestDialog::ask(page, scope, quoteId, approvers);
    if (!alive || !request)
        co_return;
    // The task captures the notifier and copies of its arguments, so it needs neither the page nor
    // the scope to make the call.
    const auto quotes = scope.notifier(quotesProvider);
    runDecision(
        page, scope, quoteId,
        [quotes, quoteId, approverId = request->approverId,
            comment = givenComment(request->comment)]() -> QCoro::Task<void> {
            co_await quotes->submitForApproval(quoteId, approverId, comment);
        },
        texts::quoteSubmittedForApproval(l10n));
}

QCoro::Task<void> approveQuoteFromPage(QWidget *page, state::Scope &scope, QString quoteId)
{
    const QPointer<QWidget> alive(page);
    const AppLocalizations l10n = pageTexts(page);
    const std::optional<QString> comment = co_await askApproveComment(page);
    // An empty optional means the dialog was dismissed, and nothing is sent. A confirmed dialog
    // without a comment goes on, and givenComment turns its empty text into nullopt.
    if (!alive || !comment)
        co_return;
    const auto quotes = scope.notifier(quotesProvider);
    runDecision(
        page, scope, quoteId,
        [quotes, quoteId, given = givenComment(*comment)]() -> QCoro::Task<void> {
            co_await quotes->approveQuote(quoteId, given);
        },
        texts::quoteApproved(l10n));
}

QCoro::Task<void> rejectQuoteFromPage(QWidget *page, state::Scope &scope, QString quoteId)
{
    const QPointer<QWidget> alive(page);
    const AppLocalizations l10n = pageTexts(page);
    const std::optional<QString> reason = co_await askRejectionReason(page);
    if (!alive || !reason)
        co_return;
    const auto quotes = scope.notifier(quotesProvider);
    // Unlike the comment of the other two decisions, the reason is passed on as the dialog
    // returned it, without turning an empty text into nullopt.
    runDecision(
        page, scope, quoteId,
        [quotes, quoteId, given = *reason]() -> QCoro::Task<void> {
            co_await quotes->rejectQuote(quoteId, given);
        },
        texts::quoteRejected(l10n));
}
