/*
 * Turns the result of one stage action into a text for the user. The result's code picks the text:
 * codes without parameters are looked up in a table, the others read their values from the params
 * map, mail and deposit results by way of their own helpers. A code found nowhere falls back to
 * the message the result brings along. A missing parameter reads as an empty text, zero or false,
 * which the helpers use to choose a shorter or more general wording.
 */
#include "presentation/common/projects/stage_move/action_result_text.h"

#include "core/utils/icu_text.h"
#include "data/models/projects/stage_update_result.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/pipeline_contract_dashboard_quickbooks_texts.h"
#include "l10n/texts/quote_page_project_form.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

using Text = QString (*)(const AppLocalizations &);

// The project field an "Update field" action sets, by the name the result gives it.
QString fieldName(const QString &field, const AppLocalizations &l10n)
{
    // Only these four names have a label; "stage" goes under the status label. Any other name is
    // shown as received, so "budget" stays "budget".
    if (field == u"priority")
        return texts::priority(l10n);
    if (field == u"stage")
        return texts::status(l10n);
    if (field == u"deadline")
        return texts::deadline(l10n);
    if (field == u"internal_notes")
        return texts::internalNotes(l10n);
    return field;
}

// A mail's outcome: to whom it went (named, else counted), to whom not, and the text messages
// it could not send.
QString mailText(const ActionResult &result, const AppLocalizations &l10n)
{
    const QVariantMap &p = result.params;
    const QString recipients = p.value(u"recipients"_s).toString();
    const qint64 count = p.value(u"count"_s).toLongLong();
    // Parts are gathered in order and joined with a space. For "mail_queued" with a count of 3, no
    // recipients, a failed_count of 1 and `failed` "Ann", the counted text comes first and the one
    // naming Ann second.
    QStringList parts;
    if (result.code == u"mail_queued")
        parts.append(recipients.isEmpty() ? texts::stageResultMailQueuedCount(l10n, count)
                                          : texts::stageResultMailQueued(l10n, recipients));
    else if (result.code == u"mail_outbox_only")
        parts.append(recipients.isEmpty() ? texts::stageResultMailOutboxOnlyCount(l10n, count)
                                          : texts::stageResultMailOutboxOnly(l10n, recipients));
    // Read for each mail code; "mail_not_sent" matches neither branch above, so its text starts
    // here. The count decides whether failures are told, the names only how.
    const QString failed = p.value(u"failed"_s).toString();
    if (const qint64 failedCount = p.value(u"failed_count"_s).toLongLong(); failedCount > 0)
        parts.append(failed.isEmpty() ? texts::stageResultMailNotSentCount(l10n, failedCount)
                                      : texts::stageResultMailNotSent(l10n, failed));
    if (p.value(u"no_texts"_s).toBool())
        parts.append(texts::stageResultNoTextSent(l10n));
    return parts.join(u' ');
}

QString depositText(const ActionResult &result, const AppLocalizations &l10n)
{
    const QVariantMap &p = result.params;
    const QString currency = p.value(u"currency"_s).toString();
    // Without a currency the amount is in USD; a code such as "eur" is put in capitals first. The
    // language and country settle how the number is written.
    const QString amount
        = icutext::formatCurrency(icutext::languageTag({ l10n.languageCode(), l10n.countryCode() }),
            currency.isEmpty() ? u"USD"_s : currency.toUpper(), p.value(u"amount"_s).toDouble());
    // The request itself is always told; each flag that is set adds its sentence.
    QStringList parts { texts::stageResultDepositRequested(l10n, amount) };
    if (p.value(u"receivable"_s).toBool())
        parts.append(texts::stageResultDepositReceivable(l10n));
    if (p.value(u"task"_s).toBool())
        parts.append(texts::stageResultDepositTask(l10n));
    if (p.value(u"mailed"_s).toBool())
        parts.append(texts::stageResultDepositMailed(l10n));
    return parts.join(u' ');
}

} // namespace

QString actionResultText(const ActionResult &result, const AppLocalizations &l10n)
{
    // Built once, on the first call. It holds functions rather than finished texts, so each call
    // gets its wording from the l10n given to it.
    static const QList<std::pair<QString, Text>> kPlain {
        { u"skipped_for_move"_s, texts::stageResultSkippedForMove },
        { u"unknown_action"_s, texts::stageResultUnknownAction },
        { u"activities_already_scheduled"_s, texts::stageResultActivitiesAlreadyScheduled },
        { u"texts_not_set_up"_s, texts::stageResultTextsNotSetUp },
        { u"no_client_email"_s, texts::stageResultNoClientEmail },
        { u"no_member_email"_s, texts::stageResultNoMemberEmail },
        { u"no_team_member"_s, texts::stageResultNoTeamMember },
        { u"no_contract_template"_s, texts::stageResultNoContractTemplate },
        { u"no_quote"_s, texts::stageResultNoQuote },
        { u"no_deposit"_s, texts::stageResultNoDeposit },
        { u"review_queued"_s, texts::stageResultReviewQueued },
        { u"review_queued_now"_s, texts::stageResultReviewQueuedNow },
        { u"review_already_asked"_s, texts::stageResultReviewAlreadyAsked },
        { u"reviews_turned_off"_s, texts::stageResultReviewsTurnedOff },
    };
    // A table hit ends the search, so a code listed there never reaches the parameter cases below.
    for (const auto &[code, text] : kPlain) {
        if (result.code == code)
            return text(l10n);
    }
    const QVariantMap &p = result.params;
    const QString &code = result.code;
    if (code == u"activities_scheduled")
        return texts::stageResultActivitiesScheduled(l10n, p.value(u"count"_s).toLongLong());
    if (code == u"tasks_created")
        return texts::stageResultTasksCreated(l10n, p.value(u"count"_s).toLongLong());
    if (code == u"team_notified")
        return texts::stageResultTeamNotified(l10n, p.value(u"count"_s).toLongLong());
    // Both codes name the field in the same way and differ only in the text around it.
    if (code == u"field_set" || code == u"field_without_value") {
        const QString field = fieldName(p.value(u"field"_s).toString(), l10n);
        return code == u"field_set" ? texts::stageResultFieldSet(l10n, field)
                                    : texts::stageResultFieldWithoutValue(l10n, field);
    }
    if (code == u"mail_queued" || code == u"mail_outbox_only" || code == u"mail_not_sent")
        return mailText(result, l10n);
    if (code == u"contract_sent") {
        const QString number = p.value(u"number"_s).toString();
        const QString to = p.value(u"recipients"_s).toString();
        // Without named recipients the contract is told as sent to the client.
        return to.isEmpty() ? texts::stageResultContractSentToClient(l10n, number)
                            : texts::stageResultContractSent(l10n, number, to);
    }
    if (code == u"deposit_requested")
        return depositText(result, l10n);
    return result.message;
}
