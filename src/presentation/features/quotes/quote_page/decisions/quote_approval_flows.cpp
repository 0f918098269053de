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

using namespace Qt::StringLiterals;

namespace {

/// Tells the outcome while the page is shown: the API's own message, or `prefix` and the
/// friendly one. A decision that went through reloaded the quote and its history already.
void settleDecision(QPointer<QWidget> page, state::Scope &scope, const QString &quoteId,
    const std::exception_ptr &failure, const QString &success, const QString &prefix)
{
    if (failure) {
        // Kept: a refused decision sends no change notice, and the refusal mostly means the
        // quote moved on elsewhere (decided by someone else); the page shows where it stands.
        scope.invalidate(quoteDetailProvider(quoteId));
        scope.invalidate(quoteApprovalHistoryProvider(quoteId));
    }
    if (!page)
        return;
    if (!failure)
        SnackBarHelper::showSuccess(page, success);
    else if (prefix.isEmpty())
        SnackBarHelper::showApiError(page, failure);
    else
        SnackBarHelper::showError(page, prefix + u": "_s + friendlyErrorMessage(failure));
}

std::optional<QString> givenComment(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

/// The signed-in company's possible approvers; none when the team cannot be read.
QCoro::Task<QList<TeamMember>> loadApprovers(state::Scope &scope)
{
    const std::optional<QString> company = scope.read(currentCompanyIdProvider);
    const std::optional<QString> user = scope.read(signedInUserIdProvider);
    if (!company || !user)
        co_return {};
    try {
        const QList<TeamMember> team
            = co_await readProviderFuture(scope, teamMembersProvider(*company));
        co_return quoteApprovers(team, *user);
    } catch (const std::exception &) {
        co_return {};
    }
}

bool mayApprove(const TeamMember &member)
{
    if (member.role == TeamRole::Owner || member.role == TeamRole::Admin)
        return true;
    if (!member.permissions)
        return false;
    const nlohmann::ordered_json &right = member.permissions->at("crm.approve_quotes");
    return right.is_boolean() && right.get<bool>();
}

} // namespace

QList<TeamMember> quoteApprovers(const QList<TeamMember> &team, const QString &signedInUserId)
{
    QList<TeamMember> approvers;
    for (const TeamMember &member : team) {
        if (mayApprove(member) && member.user && member.userId != signedInUserId)
            approvers.append(member);
    }
    return approvers;
}

QCoro::Task<void> submitQuoteFromPage(QWidget *page, state::Scope &scope, QString quoteId)
{
    const QPointer<QWidget> alive(page);
    const AppLocalizations l10n = pageTexts(page);
    const QList<TeamMember> approvers = co_await loadApprovers(scope);
    if (!alive)
        co_return;
    const std::optional<QuoteApprovalRequest> request
        = co_await QuoteApprovalRequestDialog::ask(page, scope, quoteId, approvers);
    if (!alive || !request)
        co_return;
    const auto closeOverlay = showLoadingOverlay(page);
    std::exception_ptr failure;
    try {
        co_await scope.notifier(quotesProvider)
            ->submitForApproval(quoteId, request->approverId, givenComment(request->comment));
    } catch (...) {
        failure = std::current_exception();
    }
    closeOverlay();
    settleDecision(alive, scope, quoteId, failure, texts::quoteSubmittedForApproval(l10n), {});
}

QCoro::Task<void> approveQuoteFromPage(QWidget *page, state::Scope &scope, QString quoteId)
{
    const QPointer<QWidget> alive(page);
    const AppLocalizations l10n = pageTexts(page);
    const std::optional<QString> comment = co_await askApproveComment(page);
    if (!alive || !comment)
        co_return;
    const auto closeOverlay = showLoadingOverlay(page);
    std::exception_ptr failure;
    try {
        co_await scope.notifier(quotesProvider)->approveQuote(quoteId, givenComment(*comment));
    } catch (...) {
        failure = std::current_exception();
    }
    closeOverlay();
    settleDecision(alive, scope, quoteId, failure, texts::quoteApproved(l10n),
        texts::errorApprovingQuote(l10n));
}

QCoro::Task<void> rejectQuoteFromPage(QWidget *page, state::Scope &scope, QString quoteId)
{
    const QPointer<QWidget> alive(page);
    const AppLocalizations l10n = pageTexts(page);
    const std::optional<QString> reason = co_await askRejectionReason(page);
    if (!alive || !reason)
        co_return;
    const auto closeOverlay = showLoadingOverlay(page);
    std::exception_ptr failure;
    try {
        co_await scope.notifier(quotesProvider)->rejectQuote(quoteId, *reason);
    } catch (...) {
        failure = std::current_exception();
    }
    closeOverlay();
    settleDecision(alive, scope, quoteId, failure, texts::quoteRejected(l10n), {});
}
