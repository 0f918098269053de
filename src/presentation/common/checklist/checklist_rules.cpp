/*
 * Holds the checklist's wording and ordering rules as functions without state, which the category
 * strip and the history section draw on. Category functions go through checklistCategoryKey(), so
 * an item without a category and one filed under "other" are treated alike. Time functions take
 * the current moment as an argument instead of reading the clock, and its time zone decides the
 * hour shown for done items and history entries. Fixed items are known by their text keys, which
 * must match between the labels and the pending list.
 */
#include "presentation/common/checklist/checklist_rules.h"

#include "template_text/qstring_text.h"

#include "core/theme/hex_color.h"
#include "core/utils/time/clock_preference.h"
#include "core/utils/time/date_format_context.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/checklist_history.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/project_client_sections.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/project_types.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/settings/user_units.h"

#include <QTimeZone>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kSecondsPerDay = 24 * 60 * 60;
constexpr qint64 kListedCategoryBase = 10000;
constexpr qint64 kUnlistedCategory = 99999;
const QString kOtherCategory = u"other"_s;

// Ranks a category in three bands: a stage's sortOrder, then 10000 plus the place in the company's
// list, then 99999. With a stage of order 2 the key is 2, the second listed category gets 10001
// and an unknown one 99999. The bands stay apart only while sortOrder is below 10000 and the list
// is shorter than 89999.
qint64 categorySortKey(
    const QString &key, const JobWorkflowSettings &settings, const QList<KanbanStage> &stages)
{
    if (const QString *stageId = settings.checklistCategoryStages.value(key)) {
        for (const KanbanStage &stage : stages) {
            if (stage.id == *stageId)
                return stage.sortOrder;
        }
    }
    // Also reached when the category is tied to a stage that is not among the given stages.
    const qsizetype listed = settings.checklistCategoryOrder.indexOf(key);
    return listed >= 0 ? kListedCategoryBase + listed : kUnlistedCategory;
}

// Formats the date in the zone the moment carries; a caller that wants the user's zone converts
// first with onClockOf().
QString catalogueDate(const QDateTime &moment, const AppLocalizations &l10n)
{
    return DateFormatContext::fromLocale({ l10n.languageCode(), l10n.countryCode() })
        .formatDate(moment);
}

// The moment on the clock `now` is read on: the user's, whatever the machine's zone.
QDateTime onClockOf(const DateTime &moment, const QDateTime &now)
{
    return moment.toQDateTime().toTimeZone(now.timeZone());
}

// Counts full spans of 24 hours, not changes of date: 30 hours ago gives 1, and 50 hours ago gives
// 2.
qint64 wholeDaysSince(const QDateTime &moment, const QDateTime &now)
{
    return moment.secsTo(now) / kSecondsPerDay;
}

} // namespace

QString checklistCategoryKey(const CustomChecklistItem &item)
{
    const QString key = item.category.value_or(QString());
    return key.isEmpty() ? kOtherCategory : key;
}

// Ignored items still bring their category in here, although categoryCount() leaves them out of
// its numbers.
QStringList checklistCategoryKeys(const QList<CustomChecklistItem> &items,
    const JobWorkflowSettings &settings, const QList<KanbanStage> &stages)
{
    QStringList keys;
    bool hasOther = false;
    for (const CustomChecklistItem &item : items) {
        const QString key = checklistCategoryKey(item);
        // Kept out of the sort, so "other" ends up last even if the company lists it or ties it to
        // a stage.
        if (key == kOtherCategory)
            hasOther = true;
        else if (!keys.contains(key))
            keys.append(key);
    }
    // Unlisted categories all share the key 99999; the stable sort is what keeps them in the order
    // they first occur.
    std::stable_sort(keys.begin(), keys.end(), [&](const QString &a, const QString &b) {
        return categorySortKey(a, settings, stages) < categorySortKey(b, settings, stages);
    });
    if (hasOther)
        keys.append(kOtherCategory);
    return keys;
}

std::optional<QString> fixedChecklistItemLabel(const QString &key, const AppLocalizations &l10n)
{
    if (key == u"deposit_received"_s)
        return texts::depositReceived(l10n);
    if (key == u"material_ordered"_s)
        return texts::materialOrdered(l10n);
    if (key == u"material_received"_s)
        return texts::materialReceived(l10n);
    if (key == u"tearout_completed"_s)
        return texts::removeExistingCounter(l10n);
    return std::nullopt;
}

QString checklistHistoryText(const ChecklistHistoryEntry &entry, const AppLocalizations &l10n)
{
    // A key that is not a fixed item's gives none, and the label stored with the entry is used
    // instead.
    const QString item = fixedChecklistItemLabel(entry.fieldName, l10n).value_or(entry.fieldLabel);
    const QString verb = entry.newValue ? texts::checklistHistoryTicked(l10n)
                                        : texts::checklistHistoryCleared(l10n);
    // The history section shows this as rich text, so each inserted text is escaped; otherwise a
    // "<" in a name would be read as a tag.
    return u"<b>"_s + templatetext::escapedHtml(entry.changedByName) + u"</b> "_s
        + templatetext::escapedHtml(verb) + u" <b>"_s + templatetext::escapedHtml(item) + u"</b>"_s;
}

QString customItemCategoryLabel(const QString &key, const AppLocalizations &l10n)
{
    if (key == u"template"_s)
        return texts::template_(l10n);
    if (key == u"fabrication"_s)
        return texts::fabrication(l10n);
    if (key == u"installation"_s)
        return texts::installation(l10n);
    if (key == kOtherCategory)
        return texts::accountTypeOther(l10n);
    // A key such as "edge_polish" becomes "Edge Polish". Doubled or outer underscores yield empty
    // words, which have no first letter to raise and are skipped.
    QStringList words = key.split(u'_');
    for (QString &word : words) {
        if (!word.isEmpty())
            word[0] = word[0].toUpper();
    }
    return words.join(u' ');
}

std::optional<QColor> checklistColor(const std::optional<QString> &text)
{
    return parseHexColor(text);
}

QString checklistRelativeTime(
    const QString &moment, const QDateTime &now, const AppLocalizations &l10n)
{
    const std::optional<DateTime> read = DateTime::parse(moment);
    if (!read)
        return {};
    const QDateTime at = read->toQDateTime();
    // The units are tried from the largest down, each division dropping the remainder: 7500
    // seconds give "2h", 90 seconds "1m". Thirty days still read "30d" and 31 turn into the date.
    // A moment after now gives a negative number, falls through to the minutes and reads as just
    // now.
    const qint64 seconds = at.secsTo(now);
    const qint64 days = seconds / kSecondsPerDay;
    if (days > 30)
        return catalogueDate(at, l10n);
    if (days >= 1)
        return QString::number(days) + u'd';
    if (seconds / 3600 >= 1)
        return QString::number(seconds / 3600) + u'h';
    if (seconds / 60 < 1)
        return texts::justNow(l10n);
    return QString::number(seconds / 60) + u'm';
}

QString checklistDate(const DateTime &moment, const AppLocalizations &l10n)
{
    return catalogueDate(moment.toQDateTime(), l10n);
}

QString checklistDoneTime(
    const DateTime &moment, const QDateTime &now, const AppLocalizations &l10n)
{
    // Converted before the hour, the minute and the date are read, since all three depend on the
    // zone.
    const QDateTime at = onClockOf(moment, now);
    const qint64 days = wholeDaysSince(at, now);
    const QString clock = ClockPreference::fromParts(at.time().hour(), at.time().minute());
    if (days == 0)
        return clock;
    if (days == 1)
        return texts::yesterday(l10n) + u' ' + clock;
    // Covers two to six full days; from the seventh on the date is shown, here without the clock.
    if (days < 7)
        return QString::number(days) + u"d "_s + texts::daysAgo(l10n);
    return catalogueDate(at, l10n);
}

// Uses the same day steps as checklistDoneTime(), but names today and keeps the clock beside the
// date, so older entries still show their hour.
QString checklistHistoryTime(
    const DateTime &moment, const QDateTime &now, const AppLocalizations &l10n)
{
    const QDateTime at = onClockOf(moment, now);
    const qint64 days = wholeDaysSince(at, now);
    const QString clock = ClockPreference::fromParts(at.time().hour(), at.time().minute());
    if (days == 0)
        return texts::today(l10n) + u' ' + clock;
    if (days == 1)
        return texts::yesterday(l10n) + u' ' + clock;
    if (days < 7)
        return QString::number(days) + u"d "_s + texts::daysAgo(l10n);
    return catalogueDate(at, l10n) + u' ' + clock;
}

// A fixed item is reported when it is open and not ignored under its key. Stock material lifts the
// wait for receipt but not the check on ordering, and the tearout counts only when the job
// requires one. A checklist with nothing open gives an empty list.
QStringList checklistPendingItems(const ProjectChecklist &checklist, const AppLocalizations &l10n)
{
    QStringList pending;
    if (!checklist.depositReceived && !checklist.isFixedItemIgnored(u"deposit_received"_s))
        pending.append(texts::depositPending(l10n));
    if (!checklist.materialOrdered && !checklist.isFixedItemIgnored(u"material_ordered"_s))
        pending.append(texts::materialNotOrdered(l10n));
    if (!checklist.materialReceived && !checklist.stockMaterial
        && !checklist.isFixedItemIgnored(u"material_received"_s))
        pending.append(texts::materialNotReceived(l10n));
    if (checklist.tearoutRequired && !checklist.tearoutCompleted
        && !checklist.isFixedItemIgnored(u"tearout_completed"_s))
        pending.append(texts::tearoutPending(l10n));
    return pending;
}

QString checklistArea(
    double sqft, const std::optional<UserSettings> &settings, const AppLocalizations &l10n)
{
    // Only the exact text "metric" selects square metres; any other unit is shown in square feet.
    const bool metric = settings.value_or(UserSettings()).measurementUnit == u"metric"_s;
    return areaText(sqft, metric, l10n, { .squareFeet = 1, .squareMetres = 1 });
}
