#include "presentation/features/quotes/quote_list/quote_bulk_delete.h"

#include "core/errors/error_messages.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/quote_list_and_editor.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/features/quotes/quote_list/quotes_notifier.h"

#include "state/container.h"

using namespace Qt::StringLiterals;

namespace {

/// One deletion; a failure is thrown on to the runner, which counts it.
QCoro::Task<bool> deleteOneQuote(std::shared_ptr<QuotesNotifier> quotes, QString id)
{
    co_await quotes->deleteQuote(id);
    co_return true;
}

} // namespace

BulkDeleteMessage quoteBulkDeleteMessage(
    const BulkDeleteResult &result, const AppLocalizations &l10n)
{
    if (result.fail == 0)
        return { BulkDeleteMessageKind::success, texts::quoteDeleted(l10n) };
    if (result.ok > 0)
        return { BulkDeleteMessageKind::warning,
            u"%1 ✓  •  %2 ✕"_s.arg(result.ok).arg(result.fail) };
    if (result.lastError)
        return { BulkDeleteMessageKind::error, friendlyErrorMessage(result.lastError) };
    return { BulkDeleteMessageKind::error, texts::failedToDeleteQuotes(l10n) };
}

QCoro::Task<std::optional<BulkDeleteResult>> deleteQuotesInBulk(
    state::Container &container, QPointer<QWidget> screen, QStringList quoteIds)
{
    const auto quotes = container.notifier(quotesProvider);
    const AppLocalizations l10n = screen ? pageTexts(screen) : AppLocalizations(u"en"_s);
    // The work is built before the co_await: a closure made inside a co_await's expression is
    // destroyed twice by this compiler, and its captured pointers with it.
    const std::function<QCoro::Task<bool>(QString)> remove
        = [quotes](QString id) { return deleteOneQuote(quotes, id); };
    const std::function<QString(const QString &)> describe
        = [](const QString &id) { return u"quote "_s + id; };
    auto run = runBulkDeleteWithProgress<QString>(
        screen, texts::deleteSelected(l10n), quoteIds, remove, describe);
    const BulkDeleteResult result = co_await std::move(run);
    if (!screen)
        co_return std::nullopt;
    co_return result;
}
