/*
 * Decides what one project card shows before anything is drawn, turning a project, the user's
 * field preferences, the caller's options and the current time into a KanbanCardLayout.
 * layoutKanbanCard drives the work: it asks kanbanOrderedZone for the keys of a zone, then drops
 * keys that are unknown, have no content or are hidden. The content checks double as a contract
 * with the painting code, which dereferences optional project fields for a listed key without
 * testing them again. The deadline and value texts are stored in the layout first, because the
 * footer check reads them from there.
 */
#include "presentation/common/projects/kanban_card/kanban_card_layout.h"

#include "core/theme/fixed_colors.h"
#include "presentation/common/projects/kanban_card/project_fulfillment_mark.h"

#include "core/utils/icu_text.h"
#include "data/labels/project_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"

#include <QDateTime>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr quint32 kDeadlineRed = fixedcolors::kBrick;
constexpr quint32 kDeadlineAmber = fixedcolors::kAmber500;
constexpr quint32 kDeadlineDarkAmber = fixedcolors::kUmber;
// The LL suffix makes the whole product 64-bit; 86,400,000,000 would overflow a 32-bit int.
constexpr qint64 kMicrosPerDay = 24LL * 3600 * 1000 * 1000;

// Serves twice: as the order used when no preference names the header zone, and, with
// "salesperson" added, as the set of header keys the layout accepts.
const QStringList &defaultHeaderKeys()
{
    static const QStringList keys { u"name"_s, u"code"_s, u"client"_s, u"billToAccount"_s,
        u"location"_s };
    return keys;
}

// Also the complete set of accepted footer keys: a preference with another key in the footer zone
// is skipped by layoutKanbanCard.
const QStringList &defaultFooterKeys()
{
    static const QStringList keys { u"value"_s, u"daysInStage"_s, u"deadline"_s, u"counts"_s,
        u"pendingTasks"_s, u"checklist"_s };
    return keys;
}

// Treats an absent text and an empty one alike, so neither leaves a blank line or a stray
// separator.
bool hasCardText(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

// Answers whether the key has something to draw. The header painter dereferences the code, client,
// bill-to name and salesperson on the strength of this answer, so loosening a test here needs a
// matching check there. An unknown key has no content.
bool hasHeaderContent(const Project &project, const QString &key)
{
    if (key == u"name"_s)
        return true;
    if (key == u"code"_s)
        return hasCardText(project.code);
    if (key == u"client"_s)
        return project.client.has_value();
    if (key == u"billToAccount"_s)
        return project.billToAccountName.has_value();
    if (key == u"salesperson"_s)
        return project.salesperson && !project.salesperson->name.isEmpty();
    if (key == u"location"_s)
        return kanbanCardLocation(project).has_value();
    return false;
}

// Reads the value and deadline from the layout, not the project, so both must be filled in before
// this is called. A checklist that is absent or at 0 percent counts as empty, which also
// guarantees the painter a value to dereference.
bool hasFooterContent(const Project &project, const KanbanCardLayout &layout, const QString &key)
{
    if (key == u"value"_s)
        return layout.value.has_value();
    if (key == u"daysInStage"_s)
        return project.daysInStage > 0;
    if (key == u"deadline"_s)
        return layout.deadline.has_value();
    if (key == u"counts"_s)
        return project.drawingsCount > 0 || project.quotesCount > 0;
    if (key == u"pendingTasks"_s)
        return project.pendingTasksCount > 0;
    if (key == u"checklist"_s)
        return project.checklistCompletion.value_or(0) > 0;
    return false;
}

// The caller's options act as a fallback here: a stored preference for the same key overrides them
// in kanbanFieldVisible, in either direction.
bool footerDefault(const QString &key, const KanbanCardOptions &options)
{
    if (key == u"daysInStage"_s)
        return options.showDaysInStage;
    if (key == u"counts"_s)
        return options.showCounts;
    return true;
}

/// With a bill-to account the title always comes before the client line.
QStringList withTitleFirst(QStringList keys, const Project &project)
{
    if (!project.billToAccountName)
        return keys;
    // The two keys trade places and the rest stay put: client, code, name becomes name, code,
    // client. indexOf gives -1 for a key that is not in the list, and then nothing moves.
    const qsizetype name = keys.indexOf(u"name"_s);
    const qsizetype client = keys.indexOf(u"client"_s);
    if (name >= 0 && client >= 0 && client < name)
        keys.swapItemsAt(name, client);
    return keys;
}

QString monthDay(const DateTime &date, const AppLocalizations &l10n)
{
    // The moment is converted to local time first, so the day shown is the viewer's day. The "Md"
    // skeleton lets the language choose the order of month and day.
    return icutext::formatSkeleton(l10n.languageCode(), u"Md"_s, date.toQDateTime().toLocalTime());
}

// Chooses between four outcomes for a positive value. With quotes it shows the amount, or "***"
// when money is hidden from this user; without quotes it shows the amount behind a "~", or nothing
// when money is hidden. The company rule hideProjectValues and a zero, negative or absent value
// remove the chip altogether.
std::optional<KanbanValueChip> valueChip(const Project &project, const KanbanCardPreferences &prefs)
{
    const std::optional<double> value = kanbanCardValue(project);
    if (!value || *value <= 0 || prefs.hideProjectValues)
        return std::nullopt;
    if (project.quotesCount > 0) {
        if (!prefs.moneyVisible)
            return KanbanValueChip { u"***"_s, KanbanValueKind::Masked };
        return KanbanValueChip { prefs.money.format(*value), KanbanValueKind::Quoted };
    }
    if (!prefs.moneyVisible)
        return std::nullopt;
    return KanbanValueChip { u"~"_s + prefs.money.format(*value), KanbanValueKind::Estimate };
}

} // namespace

QString kanbanCardTitle(const Project &project, const AppLocalizations &l10n)
{
    const QString title = getLocalizedTitle(project, l10n);
    if (project.activePhase)
        return title + u" · "_s + project.activePhase->name;
    return title;
}

// The first source that is present wins, and the list of drawings is consulted last. With none of
// them the card gets no thumbnail strip at all.
std::optional<QString> kanbanCardThumbnailUrl(const Project &project)
{
    if (project.latestDrawingThumbnail)
        return project.latestDrawingThumbnail;
    if (project.drawingUrl)
        return project.drawingUrl;
    if (!project.drawingUrls.isEmpty())
        return project.drawingUrls.first();
    return std::nullopt;
}

// The project's own address wins outright and is never mixed with the client's. From the client,
// missing or empty parts are left out before joining, so a city "Austin" and a state "TX" without
// a street give "Austin, TX".
std::optional<QString> kanbanCardLocation(const Project &project)
{
    if (project.formattedAddress)
        return project.formattedAddress;
    if (std::optional<QString> full = project.fullAddress())
        return full;
    if (!project.client)
        return std::nullopt;
    QStringList parts;
    for (const auto &part :
        { project.client->address, project.client->city, project.client->state })
        if (hasCardText(part))
            parts << *part;
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(u", "_s);
}

// A phase card stays with its phase's total; the project-wide figures are not used as a fallback
// for it.
std::optional<double> kanbanCardValue(const Project &project)
{
    if (project.activePhase)
        return project.activePhase->total;
    if (project.totalValue)
        return project.totalValue;
    return project.estimatedValue;
}

std::optional<KanbanDeadlineLabel> kanbanDeadlineLabel(
    const Project &project, const DateTime &now, const AppLocalizations &l10n)
{
    if (!project.deadline)
        return std::nullopt;
    // A closed project has no urgency, so it shows the plain date even when the deadline has
    // passed. The invalid colour tells the painter to use its secondary text colour.
    if (project.isClosed())
        return KanbanDeadlineLabel { monthDay(*project.deadline, l10n), QColor() };
    // Truncated toward zero: a deadline passed less than a day ago still reads "Today".
    const qint64 days = (project.deadline->microsecondsSinceEpoch() - now.microsecondsSinceEpoch())
        / kMicrosPerDay;
    // Thirty hours late gives -1 and reads as overdue, while twenty hours late gives 0 and falls
    // to the next case.
    if (days < 0)
        return KanbanDeadlineLabel { texts::overdue(l10n), QColor::fromRgba(kDeadlineRed) };
    if (days == 0)
        return KanbanDeadlineLabel { texts::today(l10n), QColor::fromRgba(kDeadlineDarkAmber) };
    const QString inDays = QString::number(days) + u' ' + texts::days(l10n);
    // The steps are 1 to 3 days in dark amber, 4 to 7 in amber, and from 8 on the date without a
    // warning colour. Sixty hours ahead truncates to 2 and takes the first of these.
    if (days <= 3)
        return KanbanDeadlineLabel { inDays, QColor::fromRgba(kDeadlineDarkAmber) };
    if (days <= 7)
        return KanbanDeadlineLabel { inDays, QColor::fromRgba(kDeadlineAmber) };
    return KanbanDeadlineLabel { monthDay(*project.deadline, l10n), QColor() };
}

// Looks the key up across all zones, and with several entries for one key the first in the list
// decides.
bool kanbanFieldVisible(const QList<KanbanCardFieldPref> &fields, const QString &key, bool fallback)
{
    const auto found = std::find_if(fields.cbegin(), fields.cend(),
        [&key](const KanbanCardFieldPref &pref) { return pref.key == key; });
    return found == fields.cend() ? fallback : found->visible;
}

QStringList kanbanOrderedZone(
    const QList<KanbanCardFieldPref> &fields, const QString &zone, const QStringList &defaults)
{
    QList<KanbanCardFieldPref> inZone;
    for (const KanbanCardFieldPref &pref : fields)
        if (pref.zone == zone)
            inZone << pref;
    // The defaults apply as a whole or not at all. One preference in the zone is enough to replace
    // them, so a default field without its own entry then disappears from that zone.
    if (inZone.isEmpty())
        return defaults;
    // The stable sort keeps entries with equal order in the sequence the preferences list them.
    std::stable_sort(inZone.begin(), inZone.end(),
        [](const KanbanCardFieldPref &a, const KanbanCardFieldPref &b) {
            return a.order < b.order;
        });
    QStringList keys;
    for (const KanbanCardFieldPref &pref : inZone)
        keys << pref.key;
    return keys;
}

// Builds the layout in a fixed sequence: the thumbnail, header, activities and marks stand alone,
// but the deadline and value must come before the footer loop that tests them. Both are stored
// even when their footer field ends up hidden, so a filled value does not mean that its key is in
// a footer list.
KanbanCardLayout layoutKanbanCard(const Project &project, const KanbanCardPreferences &prefs,
    const KanbanCardOptions &options, const DateTime &now, const AppLocalizations &l10n)
{
    // A salesperson is accepted in the header but is not among the defaults, so it appears when a
    // preference puts it there.
    static const QStringList headerKnown = defaultHeaderKeys() + QStringList { u"salesperson"_s };
    static const QStringList leftGroup { u"value"_s, u"daysInStage"_s };
    KanbanCardLayout layout;
    if (kanbanFieldVisible(prefs.fields, u"thumbnail"_s, true))
        layout.thumbnailUrl = kanbanCardThumbnailUrl(project);
    const QStringList header = withTitleFirst(
        kanbanOrderedZone(prefs.fields, u"header"_s, defaultHeaderKeys()), project);
    for (const QString &key : header)
        if (headerKnown.contains(key) && hasHeaderContent(project, key)
            && kanbanFieldVisible(prefs.fields, key, true))
            layout.headerKeys << key;
    layout.showActivities = !project.scheduledActivities.isEmpty()
        && kanbanFieldVisible(prefs.fields, u"activities"_s, true);
    // A project without an entry in the map passes nullopt on, which yields an empty list of
    // marks.
    const auto fulfillment = prefs.fulfillment.constFind(project.id);
    layout.fulfillmentMarks = ProjectFulfillmentMark(
        fulfillment == prefs.fulfillment.cend() ? std::nullopt : std::optional(*fulfillment), l10n)
                                  .marks();
    layout.deadline = kanbanDeadlineLabel(project, now, l10n);
    layout.value = valueChip(project, prefs);
    for (const QString &key : kanbanOrderedZone(prefs.fields, u"footer"_s, defaultFooterKeys())) {
        // The cheap key test, the content test and the visibility test must all pass. The last
        // takes its fallback from the options, unlike the header, where a field without a
        // preference is visible.
        if (!defaultFooterKeys().contains(key) || !hasFooterContent(project, layout, key)
            || !kanbanFieldVisible(prefs.fields, key, footerDefault(key, options)))
            continue;
        (leftGroup.contains(key) ? layout.footerLeft : layout.footerRight) << key;
    }
    // The name is required as well as the flag, because the painter dereferences it whenever
    // showEditing is set.
    layout.showEditing = project.isBeingEdited && project.editingUserName.has_value();
    // Looks at the activities themselves, so the pickup badge still shows when the user has hidden
    // the activities section.
    layout.showPickup = std::any_of(project.scheduledActivities.cbegin(),
        project.scheduledActivities.cend(), [](const ProjectActivitySummary &activity) {
            return activity.type == ScheduledActivityType::Pickup;
        });
    layout.showPriorityBar
        = project.priority == ProjectPriority::Urgent || project.priority == ProjectPriority::High;
    return layout;
}

// Returns nullopt for a field without a style, which callers take as the theme's own look.
std::optional<KanbanFieldStyle> KanbanCardPreferences::styleOf(const QString &key) const
{
    const auto found = styles.constFind(key);
    if (found == styles.cend())
        return std::nullopt;
    return *found;
}
