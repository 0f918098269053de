/*
 * Turns an audit log entry into the words, icon and colour a reader sees. The functions build on
 * each other: auditTitle takes its word from auditSubjectWord, auditChangeText joins
 * auditFieldName with two values read through auditValueText, and auditByline ends with
 * logMomentText. Backend keys are matched in static tables that pair a key with a text function,
 * so the tables hold no language and the AppLocalizations passed in decides it at each call. A key
 * missing from its table falls back to other text instead of failing. Nothing is kept between
 * calls apart from those constant tables and two compiled patterns.
 */
#include "presentation/common/audit/audit_log_words.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/json/json_io.h"
#include "core/utils/time/date_format_context.h"
#include "data/labels/calendar_labels.h"
#include "data/models/administration/audit_log.h"
#include "data/models/calendar/scheduled_activity_enums.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activity_types_back_office.h"
#include "l10n/texts/audit_trail_words.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/order_payment_plan_report_texts.h"
#include "l10n/texts/pipeline_contract_dashboard_quickbooks_texts.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/preferences_profile.h"
#include "l10n/texts/project_client_sections.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/support_reviews_reports.h"

#include "ui/theme.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// The user's date form and clock, as every page writes them.
DateFormatContext logDates(const AppLocalizations &l10n)
{
    // Built anew for each date from the language and country of the catalogue passed in, so a
    // change of language needs no reset here.
    return DateFormatContext::fromLocaleAndClock({ l10n.languageCode(), l10n.countryCode() });
}

using Word = QString (*)(const AppLocalizations &);
using WordTable = QList<std::pair<QString, Word>>;

// Finds the word by an exact, case-sensitive match and returns the first hit. nullopt means that
// the key is not in the table, which leaves the caller to choose its own fallback: the event
// itself, a spaced-out field name or the word for a record.
std::optional<QString> wordFor(
    const WordTable &table, const AppLocalizations &l10n, const QString &key)
{
    for (const auto &[name, word] : table) {
        if (name == key)
            return word(l10n);
    }
    return std::nullopt;
}

// The steps the backend records on a scheduled activity, by the word it records them with.
const WordTable &stepWords()
{
    // Filled once, on the first call, and shared afterwards. The entries are function pointers,
    // not finished strings, because a stored string would stay in the language of the first
    // caller.
    static const WordTable kWords {
        { u"start"_s, texts::auditStepStart },
        { u"undo-start"_s, texts::auditStepUndoStart },
        { u"travel"_s, texts::auditStepTravel },
        { u"check-in"_s, texts::auditStepCheckIn },
        { u"check-out"_s, texts::auditStepCheckOut },
        { u"pause"_s, texts::auditStepPause },
        { u"resume"_s, texts::auditStepResume },
        { u"complete"_s, texts::auditStepComplete },
        { u"reopen"_s, texts::auditStepReopen },
        { u"cancel"_s, texts::auditStepCancel },
        { u"confirm"_s, texts::auditStepConfirm },
        { u"unconfirm"_s, texts::auditStepUnconfirm },
        { u"signature"_s, texts::auditStepSignature },
        { u"notes"_s, texts::auditStepNotes },
        { u"rescheduled"_s, texts::auditStepRescheduled },
    };
    return kWords;
}

// One table serves every record kind, so "status" gets the same label whatever the subject is.
// Keys must be spelled as recorded, underscores included. A field without an entry still shows,
// but through the fallback in auditFieldName and so untranslated.
const WordTable &fieldWords()
{
    static const WordTable kWords {
        { u"title"_s, texts::auditFieldTitle },
        { u"type"_s, texts::auditFieldType },
        { u"status"_s, texts::auditFieldStatus },
        { u"scheduled_date"_s, texts::auditFieldScheduledDate },
        { u"scheduled_time"_s, texts::auditFieldScheduledTime },
        { u"end_date"_s, texts::auditFieldEndDate },
        { u"end_time"_s, texts::auditFieldEndTime },
        { u"duration_minutes"_s, texts::auditFieldDurationMinutes },
        { u"assigned_to"_s, texts::auditFieldAssignedTo },
        { u"participant_ids"_s, texts::auditFieldParticipantIds },
        { u"project_id"_s, texts::auditFieldProjectId },
        { u"client_id"_s, texts::auditFieldClientId },
        { u"address"_s, texts::auditFieldAddress },
        { u"notes"_s, texts::auditFieldNotes },
        { u"internal_notes"_s, texts::auditFieldInternalNotes },
        { u"area_ids"_s, texts::auditFieldAreaIds },
        { u"started_at"_s, texts::auditFieldStartedAt },
        { u"started_by_name"_s, texts::auditFieldStartedByName },
        { u"travel_started_at"_s, texts::auditFieldTravelStartedAt },
        { u"travel_duration_minutes"_s, texts::auditFieldTravelDurationMinutes },
        { u"checked_in_at"_s, texts::auditFieldCheckedInAt },
        { u"arrived_at"_s, texts::auditFieldArrivedAt },
        { u"check_in_latitude"_s, texts::auditFieldCheckInLatitude },
        { u"check_in_longitude"_s, texts::auditFieldCheckInLongitude },
        { u"checked_out_at"_s, texts::auditFieldCheckedOutAt },
        { u"check_out_latitude"_s, texts::auditFieldCheckOutLatitude },
        { u"check_out_longitude"_s, texts::auditFieldCheckOutLongitude },
        { u"paused_at"_s, texts::auditFieldPausedAt },
        { u"total_paused_seconds"_s, texts::auditFieldTotalPausedSeconds },
        { u"actual_duration_minutes"_s, texts::auditFieldActualDurationMinutes },
        { u"completed_at"_s, texts::auditFieldCompletedAt },
        { u"completed_by_name"_s, texts::auditFieldCompletedByName },
        { u"cancelled_at"_s, texts::auditFieldCancelledAt },
        { u"cancelled_by"_s, texts::auditFieldCancelledBy },
        { u"cancellation_reason"_s, texts::auditFieldCancellationReason },
        { u"confirmed_at"_s, texts::auditFieldConfirmedAt },
        { u"customer_signature"_s, texts::auditFieldCustomerSignature },
        { u"customer_signature_name"_s, texts::auditFieldCustomerSignatureName },
        { u"signed_at"_s, texts::auditFieldSignedAt },
        { u"change_reason"_s, texts::auditFieldChangeReason },
        { u"name"_s, texts::auditFieldName },
        { u"email"_s, texts::auditFieldEmail },
        { u"phone"_s, texts::auditFieldPhone },
        { u"role"_s, texts::auditFieldRole },
        { u"permissions"_s, texts::auditFieldPermissions },
        { u"is_blocked"_s, texts::auditFieldIsBlocked },
        { u"deleted_at"_s, texts::auditFieldDeletedAt },
        { u"is_active"_s, texts::auditFieldIsActive },
        { u"last_used_at"_s, texts::auditFieldLastUsedAt },
    };
    return kWords;
}

// The fields whose values are user ids, one or a list.
bool holdsPeople(const QString &field)
{
    // Only these fields have their values looked up as ids in auditChangeText. A field of free
    // text added here would read as unknown people, since any text passes as an id.
    return field == u"participant_ids" || field == u"assigned_to" || field == u"cancelled_by";
}

// An id as the backend writes it, a number or its text.
std::optional<QString> auditIdText(const nlohmann::ordered_json &value)
{
    // The number 7 and the text " 7 " both become "7", the form in which AuditPeople is looked up.
    // A fraction, a boolean, null or a nested object is no id and gives nullopt.
    if (value.is_number_integer())
        return QString::number(value.get<qint64>());
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>()).trimmed();
    return std::nullopt;
}

// The people a value points at, by name, joined as a list reads; nothing when it holds no id.
std::optional<QString> peopleText(
    const AppLocalizations &l10n, const nlohmann::ordered_json &value, const AuditPeople &people)
{
    // An empty list means that nobody is set, so it reads as the dash used for empty values.
    // Without this case it would leave the names empty and end as the raw text of the value.
    if (value.is_array() && value.empty())
        return u"—"_s;
    // A single value and a list are brought to one form, so that the loop below serves both. null
    // adds nothing, leaves the names empty and ends in nullopt, which auditChangeText then turns
    // into a dash through auditValueText.
    QList<nlohmann::ordered_json> items;
    if (value.is_array()) {
        for (const nlohmann::ordered_json &item : value)
            items.append(item);
    } else if (!value.is_null()) {
        items.append(value);
    }
    QStringList names;
    for (const nlohmann::ordered_json &item : items) {
        // A list kept as text, "1,2", names each of its ids.
        const std::optional<QString> text = auditIdText(item);
        // One item that is no id gives up the whole list, so the raw value is shown rather than a
        // row of names with a silent gap.
        if (!text)
            return std::nullopt;
        // With people 1 = Ann and 2 = Ben, the text "1, 2,9" gives Ann, Ben and the word for
        // unknown. Trimming is needed for the blank after a comma, and SkipEmptyParts keeps a
        // trailing comma from adding an unknown person of its own.
        for (const QString &id : text->split(u',', Qt::SkipEmptyParts)) {
            const QString name = people.value(id.trimmed());
            // QHash::value answers an empty string for an absent id, so a user listed with an
            // empty name reads as unknown too.
            names.append(name.isEmpty() ? texts::unknown(l10n) : name);
        }
    }
    // Reached by null, by empty text and by text made of commas alone.
    if (names.isEmpty())
        return std::nullopt;
    return names.join(u", "_s);
}

} // namespace

AuditEventLook auditEventLook(const AppLocalizations &l10n, const AuditLog &log)
{
    // The look takes its colours by value, so one built earlier does not follow a later change of
    // theme.
    const ui::ColorScheme &colors = ui::theme().colors;
    // Without an event the description becomes the label as it stands, untranslated, and the label
    // is empty when that is missing too.
    if (!log.event)
        return { u"edit"_s, colors.primary, log.description.value_or(QString()) };
    const QString &event = *log.event;
    if (event == u"created")
        return { u"add_circle_outline"_s, argb(fixedcolors::kGreen600), texts::created(l10n) };
    if (event == u"updated")
        return { u"edit"_s, colors.primary, texts::updated(l10n) };
    // Both events share one look, so the trail does not tell them apart.
    if (event == u"deleted" || event == u"soft_deleted")
        return { u"delete_outline"_s, colors.error, texts::deleted(l10n) };
    if (event == u"stage_move_refused")
        return { u"block"_s, colors.error, texts::auditStageMoveRefused(l10n) };
    if (event == u"impersonated")
        return { u"admin_panel_settings"_s, colors.primary, texts::auditEventImpersonated(l10n) };
    // The steps of an activity share the edit look and differ only by word: "check-in" is found in
    // stepWords, while an event in no table shows its own name.
    return { u"edit"_s, colors.primary, wordFor(stepWords(), l10n, event).value_or(event) };
}

QString auditSubjectWord(const AppLocalizations &l10n, const QString &subjectType)
{
    // Singular class names, compared whole: "Client" matches here, while "clients" and
    // "clients/contacts" fall through to the collections below.
    static const WordTable kWords {
        { u"Client"_s, texts::client },
        { u"Project"_s, texts::project },
        { u"Quote"_s, texts::quote },
        { u"Order"_s, texts::order },
        { u"Invoice"_s, texts::invoice },
        { u"Payment"_s, texts::qbRecEntityPayment },
        { u"Contract"_s, texts::contractLabel },
        { u"ClientReview"_s, texts::clientReviewLabel },
        { u"ScheduledActivity"_s, texts::activity },
        { u"CountertopDrawing"_s, texts::elementDrawing },
        { u"User"_s, texts::auditSubjectUser },
        { u"Company"_s, texts::auditSubjectCompany },
        { u"ApiToken"_s, texts::auditSubjectApiToken },
        { u"Webhook"_s, texts::auditSubjectWebhook },
        { u"Task"_s, texts::auditSubjectTask },
    };
    // What an operator wrote for a user is kept under the record's collection
    // ("clients/contacts", "cc.consent_states"), read by its last word.
    static const WordTable kCollections {
        { u"clients"_s, texts::client },
        { u"projects"_s, texts::project },
        { u"quotes"_s, texts::quote },
        { u"orders"_s, texts::order },
        { u"invoices"_s, texts::invoice },
        { u"payments"_s, texts::qbRecEntityPayment },
        { u"activities"_s, texts::activity },
        { u"tasks"_s, texts::auditSubjectTask },
        { u"accounts"_s, texts::account },
        { u"contacts"_s, texts::contact },
        { u"addresses"_s, texts::address },
        { u"notes"_s, texts::auditSubjectNote },
        { u"internal-notes"_s, texts::auditSubjectNote },
        { u"files"_s, texts::file },
        { u"folders"_s, texts::auditSubjectFolder },
        { u"document-folders"_s, texts::auditSubjectFolder },
        { u"documents"_s, texts::auditSubjectDocument },
        { u"phases"_s, texts::auditSubjectPhase },
        { u"reminders"_s, texts::auditSubjectReminder },
        { u"commissions"_s, texts::auditSubjectCommission },
        { u"contracts"_s, texts::contractLabel },
        { u"conversations"_s, texts::auditSubjectConversation },
        { u"messages"_s, texts::auditSubjectMessage },
        { u"notifications"_s, texts::auditSubjectNotification },
        { u"daily-routes"_s, texts::auditSubjectDailyRoute },
        { u"drawings"_s, texts::elementDrawing },
        { u"pieces"_s, texts::auditSubjectPiece },
        { u"suppliers"_s, texts::auditSubjectSupplier },
        { u"estimates"_s, texts::auditSubjectEstimate },
        { u"project-estimates"_s, texts::auditSubjectEstimate },
        { u"payment-plans"_s, texts::auditSubjectPaymentPlan },
        { u"installments"_s, texts::installment },
        { u"install-sign-offs"_s, texts::auditSubjectInstallSignOff },
        { u"punch-items"_s, texts::auditSubjectPunchItem },
        { u"comments"_s, texts::comment },
        { u"email-logs"_s, texts::auditSubjectEmail },
        { u"consent_states"_s, texts::auditSubjectConnection },
    };
    if (const std::optional<QString> word = wordFor(kWords, l10n, subjectType))
        return *word;
    // Takes what follows the last slash, then what follows the last dot: "clients/contacts" gives
    // "contacts", "cc.consent_states" gives "consent_states", and a name with neither stays whole.
    // The innermost collection names the record, so a client's contact reads as a contact and not
    // as a client.
    const QString collection = subjectType.section(u'/', -1).section(u'.', -1);
    // A kind this build does not know reads as a record, never as the backend's own name.
    return wordFor(kCollections, l10n, collection).value_or(texts::auditSubjectRecord(l10n));
}

QString auditTitle(const AppLocalizations &l10n, const AuditLog &log)
{
    const QString word = auditSubjectWord(l10n, log.subjectType);
    // A missing label gives the word alone, with no blank left at its end. The label is the
    // record's own text and is not translated.
    return log.subjectLabel ? word + u' ' + *log.subjectLabel : word;
}

QString auditFieldName(const AppLocalizations &l10n, const QString &name)
{
    if (const std::optional<QString> word = wordFor(fieldWords(), l10n, name))
        return *word;
    // An empty name must leave here, because spaced[0] below needs at least one character.
    if (name.isEmpty())
        return name;
    QString spaced = name;
    spaced.replace(u'_', u' ');
    // Only the first letter is raised and the rest stays as recorded: "customer_po_number" becomes
    // "Customer po number".
    spaced[0] = spaced[0].toUpper();
    return spaced;
}

QString auditValueText(const nlohmann::ordered_json &value)
{
    // The is_string test must come before get<std::string>(), which throws on any other type. Only
    // null and empty text read as a dash; 0, false and an empty list go on to textForm.
    if (value.is_null() || (value.is_string() && value.get<std::string>().empty()))
        return u"—"_s;
    return jsonio::textForm(value);
}

QString auditValueText(
    const AppLocalizations &l10n, const nlohmann::ordered_json &value, const QTimeZone &zone)
{
    // Days and moments the backend keeps in ISO form read as the other dates of the trail.
    if (value.is_string()) {
        const QString text = QString::fromStdString(value.get<std::string>());
        // Both patterns are compiled once. The day must fill the whole text, while the moment need
        // only begin this way, which lets seconds, fractions and an offset follow.
        static const QRegularExpression kDay(u"^\\d{4}-\\d{2}-\\d{2}$"_s);
        static const QRegularExpression kMoment(u"^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}"_s);
        if (kDay.match(text).hasMatch()) {
            // The pattern checks digits only. "2026-02-30" passes it but is no real date, so it
            // drops to the end and is shown as it came.
            const QDate day = QDate::fromString(text, Qt::ISODate);
            // Noon keeps clear of clock changes around midnight, which in some zones skip the
            // first hour of a day.
            if (day.isValid())
                return logDates(l10n).formatDate(QDateTime(day, QTime(12, 0)));
        } else if (kMoment.match(text).hasMatch()) {
            const QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
            // A moment without an offset is parsed as local time and names no definite instant, so
            // it is shown as recorded instead of being moved to the zone by a guess.
            // "2026-03-05T12:07:00Z" is converted; "2026-03-05T12:07:00" is not.
            if (moment.isValid() && moment.timeSpec() != Qt::LocalTime)
                return logMomentText(l10n, moment, zone);
        }
    }
    // Numbers, booleans, lists, plain text and the dates turned away above all end here.
    return auditValueText(value);
}

QString auditChangeText(const AppLocalizations &l10n, const AuditLog &log,
    const AuditChange &change, const QTimeZone &zone, const AuditPeople *people)
{
    // An activity's status reads as the calendar names it.
    const bool activityStatus
        = change.fieldName == u"status" && log.subjectType.endsWith(u"ScheduledActivity");
    // Without a directory of people the ids stay as recorded.
    const bool named = people && holdsPeople(change.fieldName);
    // Tries the most specific reading first: names, then an activity's status, then the general
    // form. Old and new value go through it separately, so a change from null to a list of ids
    // shows a dash on the left and names on the right.
    const auto shown = [&](const nlohmann::ordered_json &value) {
        if (named) {
            if (const std::optional<QString> names = peopleText(l10n, value, *people))
                return *names;
        }
        if (activityStatus && value.is_string()) {
            // Goes from the recorded word to the enum value that the label function needs. A
            // status missing from the table is not lost, as it drops to the general reading below.
            for (const auto &[status, wire] : kScheduledActivityStatusNames) {
                if (value.get_ref<const std::string &>() == wire)
                    return activityStatusLabel(l10n, status);
            }
        }
        return auditValueText(l10n, value, zone);
    };
    // A field "due_on" that goes from null to "2026-03-05" reads "Due on: — → " followed by the
    // day in the catalogue's language.
    return auditFieldName(l10n, change.fieldName) + u": "_s + shown(change.oldValue) + u" → "_s
        + shown(change.newValue);
}

QString logMomentText(const AppLocalizations &l10n, const QDateTime &moment, const QTimeZone &zone)
{
    // The moment is first moved to the zone, then its date and clock reading are stamped as UTC,
    // so the formatter receives exactly those digits. 12:07 UTC in a zone two hours ahead is
    // passed on as 14:07 UTC. UTC has no skipped hours, so each reading stays valid.
    const QDateTime local = moment.toTimeZone(zone);
    return logDates(l10n).formatDateTime(QDateTime(local.date(), local.time(), QTimeZone::utc()));
}

QString auditByline(const AppLocalizations &l10n, const AuditLog &log, const QTimeZone &zone)
{
    const QString who = log.causerName ? *log.causerName : texts::themeSystem(l10n);
    // The one who acted stays in the text either way; when the change was made for another person,
    // both names are given.
    const QString by = log.onBehalfOfName ? texts::auditByOnBehalfOf(l10n, who, *log.onBehalfOfName)
                                          : texts::activityBy(l10n, who);
    return by + u" · "_s + logMomentText(l10n, log.createdAt.toQDateTime(), zone);
}
