/*
 * Builds activities from JSON and checks what the cards and helper functions of the activity page
 * make of them: project rows, area breakdown, header, history, reasons, signature rule and file
 * scopes. Most tests share one path: activityOf turns fields into a ScheduledActivity, an
 * ActivityCardContext wraps it with language, zone and units, and the card built from that context
 * is searched by object name for its labels. An object name is therefore part of what is tested,
 * as much as the text. The history and moment tests wait for TimezoneService::initialize before
 * they resolve a zone, and the clock preference is shared by the whole process, so the test that
 * changes it also puts it back.
 */
#include "presentation/features/calendar/activity_detail/activity_detail_cards.h"
#include "presentation/features/calendar/activity_detail/activity_files_card.h"
#include "presentation/features/calendar/activity_detail/activity_header_card.h"

#include "core/services/timezone_service.h"
#include "core/utils/time/clock_preference.h"
#include "data/models/administration/audit_log.h"
#include "data/models/calendar/scheduled_activity.h"
#include "data/models/team/team_member.h"
#include "l10n/localization_scope.h"
#include "presentation/common/audit/audit_log_words.h"
#include "presentation/common/audit/elided_line.h"
#include "presentation/common/calendar/customer_signature_card.h"
#include "presentation/common/projects/project_code_badge.h"
#include "presentation/common/projects/project_lookups_provider.h"

#include "support/wait.h"
#include "support/windows_shown.h"

#include "state/container.h"

#include "ui/pickers/date_picker.h"

#include <QCalendarWidget>
#include <QLabel>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace activitypagecardstest {

const AppLocalizations kEnglish { u"en"_s };

// Gives each test a valid scheduled installation, so a case spells out just the fields it is
// about. A field passed as null still counts: { "created_by", nullptr } replaces the default
// creator 3 with null.
ScheduledActivity activityOf(Json fields)
{
    Json json { { "id", "7" }, { "company_id", "1" }, { "type", "install" },
        { "status", "scheduled" }, { "scheduled_date", "2026-07-01" }, { "created_by", 3 } };
    // update replaces whole top-level values and does not merge nested objects, so a case that
    // passes "project" must pass the complete project.
    json.update(fields);
    return ScheduledActivity::fromJson(json);
}

// A kitchen with a client of an account, two site contacts shown on activities and one kept
// off them, and a drawing of three areas.
Json kitchenProject()
{
    // Several expectations lean on details here. The spaces around the description and around Rui
    // must be trimmed away, and of the four contacts the blank one and the hidden one must yield
    // no row. The areas add up to the total, 30 + 20.5 + 10 = 60.5, and their order Island, Wall,
    // Bar is the order the breakdown is expected to keep.
    return Json { { "id", "40" }, { "company_id", "1" }, { "code", "K-104" },
        { "title", "Kitchen" }, { "description", "  Dog in the yard  " },
        { "client",
            { { "id", "9" }, { "company_id", "1" }, { "name", "Rita Gomes" },
                { "account_name", "Gomes Build" }, { "account_id", "12" } } },
        { "salesperson", { { "id", 5 }, { "name", "Caio" } } }, { "purchase_order", "PO-88" },
        { "site_contacts",
            Json::array({ { { "name", " Rui " }, { "phone", "4155550100" } },
                { { "name", "" }, { "phone", " " } }, { { "name", "Lia" } },
                { { "name", "Hidden" }, { "show_on_activity", false } } }) },
        { "latest_countertop_drawing",
            { { "total_area_sqft", 60.5 }, { "material_name", "Quartz" },
                { "observations", "Seam left of the sink" },
                { "area_summaries",
                    Json::array({ { { "id", "a1" }, { "name", "Island" },
                                      { "total_area_sqft", 30 } },
                        { { "id", "a2" }, { "name", "Wall" }, { "total_area_sqft", 20.5 } },
                        { { "id", "a3" }, { "name", "Bar" }, { "total_area_sqft", 10 } } }) } } } };
}

// Searches the whole tree below root but not root itself, and takes in labels that are hidden, so
// a text found here is not proof that the user sees it.
QStringList labelTexts(QWidget *root)
{
    QStringList texts;
    for (const QLabel *label : root->findChildren<QLabel *>())
        texts.append(label->text());
    return texts;
}

// A missing label and a label with no text both come back as an empty string. That lets a case
// table use an empty string for "not there"; a test that must tell the two apart looks the widget
// up with findChild instead.
QString textOf(QWidget *root, const QString &name)
{
    const auto *label = root->findChild<QLabel *>(name);
    return label ? label->text() : QString();
}

TEST(ActivityProjectInfo, TheProjectBlockSaysWhatTheProjectHoldsInTheUsersUnits)
{
    using Kind = ActivityProjectInfo::Kind;
    const ScheduledActivity activity = activityOf({ { "project_id", "40" },
        { "address", "1 Elm St" }, { "city", "Austin" }, { "project", kitchenProject() } });
    ActivityCardContext context { .activity = activity, .l10n = kEnglish, .now = {} };
    const QList<ActivityProjectInfo> rows = activityProjectInfo(context);
    QList<Kind> kinds;
    for (const ActivityProjectInfo &row : rows)
        kinds.append(row.kind);
    // The order of the rows is checked as well as their presence. The indexes used below follow
    // from it: address at 0, the two contacts at 1 and 2, notes at 3 and the total area at 7.
    EXPECT_EQ(kinds,
        (QList<Kind> { Kind::Address, Kind::SiteContact, Kind::SiteContact, Kind::Notes,
            Kind::Salesperson, Kind::Account, Kind::PurchaseOrder, Kind::TotalArea,
            Kind::Materials }));
    // Stops the test on a wrong count, since the lines below index into the list.
    ASSERT_EQ(rows.size(), 9);
    EXPECT_EQ(rows[0].value, u"1 Elm St, Austin"_s);
    // The start and the inequality together say that the phone follows the name in some formatted
    // shape, without tying the test to one exact format.
    EXPECT_TRUE(rows[1].value.startsWith(u"Rui · "_s)) << rows[1].value.toStdString();
    EXPECT_NE(rows[1].value, u"Rui · 4155550100"_s) << "the phone is formatted";
    EXPECT_EQ(rows[2].value, u"Lia"_s);
    EXPECT_EQ(rows[3].value, u"Dog in the yard"_s);
    EXPECT_EQ(rows[7].value, u"60.50 sq ft"_s);

    // The same area in a metric shop read in Portuguese; a project without notes offers them.
    context.l10n = AppLocalizations(u"pt"_s, u"BR"_s);
    // The stored area stays in square feet and is converted for display: 60.5 × 0.092903 = 5.6206,
    // shown with two decimals and the Portuguese decimal comma as 5,62.
    context.metric = true;
    EXPECT_EQ(activityAreaText(context, 60.5), u"5,62 m²"_s);
    Json bare = kitchenProject();
    bare["description"] = "   ";
    // This activity has no address, so the contacts take rows 0 and 1 and the notes move from
    // index 3 to 2. The description of blanks counts as no notes, and the row then carries the
    // prompt to add them.
    const ScheduledActivity without = activityOf({ { "project_id", "40" }, { "project", bare } });
    const ActivityCardContext plain { .activity = without, .l10n = kEnglish, .now = {} };
    const QList<ActivityProjectInfo> plainRows = activityProjectInfo(plain);
    ASSERT_GE(plainRows.size(), 2);
    EXPECT_EQ(plainRows[2].kind, Kind::Notes);
    EXPECT_EQ(plainRows[2].value, u"Add notes"_s);
}

// The breakdown is empty in two situations: when the activity has its own phase area, and when the
// drawing holds a single area, where a split would say no more than the total.
TEST(ActivityAreaBreakdown, ListsTheActivitysAreasOnlyWhenTheDrawingHasSeveral)
{
    struct Case {
        const char *name;
        Json fields;
        QStringList lines;
    };
    Json single = kitchenProject();
    single["latest_countertop_drawing"]["area_summaries"]
        = Json::array({ { { "id", "a1" }, { "name", "Island" }, { "total_area_sqft", 30 } } });
    // The second case asks for a3 before a1 and still expects Island before Bar, so the lines
    // follow the drawing's order and not that of area_ids. With no area_ids at all, the three
    // areas are listed.
    const QList<Case> cases {
        { "all areas", Json::object(),
            { u"Island: 30.00 sq ft"_s, u"Wall: 20.50 sq ft"_s, u"Bar: 10.00 sq ft"_s } },
        { "the activity's areas", { { "area_ids", Json::array({ "a3", "a1" }) } },
            { u"Island: 30.00 sq ft"_s, u"Bar: 10.00 sq ft"_s } },
        { "its own phase area", { { "phase_sqft", 12 } }, {} },
        { "a single area", { { "project", single } }, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Json fields { { "project_id", "40" }, { "project", kitchenProject() } };
        // Lays the case over the shared project. For "a single area" this swaps the entire
        // project; the other cases add a field beside it or, with the empty object, change
        // nothing.
        fields.update(c.fields);
        const ScheduledActivity activity = activityOf(fields);
        const ActivityCardContext context { .activity = activity, .l10n = kEnglish, .now = {} };
        EXPECT_EQ(activityAreaBreakdown(context), c.lines);
    }
}

// The areas' chips show or hide themselves as they read the project; over a project read already
// they show at once, in the card, never before as a window of their own.
TEST(ActivityAreasCard, ChipsOverAProjectReadAlreadyShowInTheCard)
{
    state::Container container;
    // Must come before the card is built, because the project reaches the card through this
    // provider. The activity itself holds just the ids 40 and a3, so the chip's text "Bar" has to
    // come from the project put here.
    container.overrideWithValue(
        projectDetailProvider(u"40"_s), Project::fromJson(kitchenProject()));
    const ScheduledActivity activity
        = activityOf({ { "project_id", "40" }, { "area_ids", Json::array({ "a3" }) } });
    const ActivityCardContext context { .activity = activity, .l10n = kEnglish, .now = {} };
    // Declared before the card so that it is destroyed after it. The card then removes itself from
    // its parent on deletion; in the opposite order the page would delete the card first and the
    // unique_ptr would delete it again.
    QWidget page;
    // Has to exist before the card is created, since a child that flashes up as a window would do
    // so during construction.
    const testsupport::WindowsShown windows;
    const std::unique_ptr<QWidget> card(activityAreasCard(context, container, &page));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(windows.names(), QStringList());
    // isHidden rather than isVisible: the page is never shown, so isVisible would be false for
    // every child, while isHidden tells whether the chips themselves were hidden.
    EXPECT_FALSE(card->findChild<QWidget *>(u"activityAreaChips"_s)->isHidden());
    EXPECT_EQ(textOf(card.get(), u"activityAreaChip"_s), u"Bar"_s);
}

TEST(ActivityHeaderCard, TitleBadgesBannersAndWhoCreatedIt)
{
    // Two steps down the title's fallback chain. Without a client name the project's title is used
    // (Kitchen); without that as well, the type's label from the context (Installation). The
    // second project also loses its code, which must make the code badge disappear.
    Json titled = kitchenProject();
    titled["client"]["name"] = "";
    Json untitled = titled;
    untitled["title"] = "";
    untitled.erase("code");
    struct Case {
        const char *name;
        Json fields;
        bool overdue;
        QString title;
        QString status;
        QString confirmation; // empty: no badge
        QString bumped; // empty: no banner
        QString automation; // empty: no tile
        bool projectBlock;
    };
    // Besides the title, the cases pin three choices. The banner's wording changes with the count:
    // bump_count 1 gives "once" and 3 gives "3 times". The automation tile reads "System" when
    // created_by is null, and names the workflow when auto_action_config is filled, even though a
    // creator is set. Work in progress has no confirmation badge.
    const QList<Case> cases {
        { "no project", { { "created_by", nullptr } }, false, u"Installation"_s, u"Scheduled"_s,
            u"Unconfirmed"_s, {}, u"System"_s, false },
        { "the client names it", { { "project_id", "40" }, { "project", kitchenProject() } }, false,
            u"Rita Gomes"_s, u"Scheduled"_s, u"Unconfirmed"_s, {}, {}, true },
        { "the project's title without a client name",
            { { "project_id", "40" }, { "project", titled }, { "status", "confirmed" } }, false,
            u"Kitchen"_s, u"Confirmed"_s, u"Confirmed"_s, {}, {}, true },
        { "neither", { { "project_id", "40" }, { "project", untitled }, { "bump_count", 1 } },
            false, u"Installation"_s, u"Scheduled"_s, u"Unconfirmed"_s,
            u"Automatically rescheduled once"_s, {}, true },
        { "overdue and moved three times", { { "bump_count", 3 } }, true, u"Installation"_s,
            u"Overdue"_s, u"Unconfirmed"_s, u"Automatically rescheduled 3 times"_s, {}, false },
        { "in progress", { { "status", "in_progress" }, { "auto_action_config", { { "a", 1 } } } },
            false, u"Installation"_s, u"In Progress"_s, {}, {},
            u"Created by the job's workflow automation"_s, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ScheduledActivity activity = activityOf(c.fields);
        ActivityCardContext context { .activity = activity, .l10n = kEnglish, .now = {} };
        // The page hands the card its type's look from the company's lookup.
        context.type = ActivityTypeChrome { QColor::fromRgb(0x3B82F6), u"home_repair_service"_s,
            u"Installation"_s };
        // Overdue is handed in by the context rather than worked out from the scheduled date, so
        // the result does not depend on the day the test runs. It replaces the status wording: a
        // scheduled activity then reads "Overdue".
        context.overdue = c.overdue;
        context.onConfirmationSwitched = [](bool) {};
        const std::unique_ptr<QWidget> card(activityHeaderCard(context));
        EXPECT_EQ(textOf(card.get(), u"activityTitle"_s), c.title);
        // Looked up as a widget and not through textOf, because the question is whether the line
        // exists, and an empty text would look the same as none.
        EXPECT_EQ(card->findChild<QWidget *>(u"activityTypeLine"_s) != nullptr, c.projectBlock);
        EXPECT_EQ(card->findChild<QWidget *>(u"activityOverdue"_s) != nullptr, c.overdue);
        EXPECT_EQ(card->findChild<QLabel *>(u"activityStatusBadge"_s)->text(), c.status);
        EXPECT_EQ(textOf(card.get(), u"activityConfirmationBadge"_s), c.confirmation);
        // The switch keeps its place while the job is open, switchable until it is under way.
        const auto *toggle = card->findChild<QWidget *>(u"activityConfirmationSwitch"_s);
        ASSERT_NE(toggle, nullptr);
        // The badge and the switch go together: where no badge is expected, as in progress, the
        // switch must be there but disabled.
        EXPECT_EQ(toggle->isEnabled(), !c.confirmation.isEmpty());
        const auto *bumped = card->findChild<QWidget *>(u"activityAutoBumped"_s);
        EXPECT_EQ(
            bumped ? labelTexts(const_cast<QWidget *>(bumped)).join(u' ').trimmed() : QString(),
            c.bumped);
        EXPECT_EQ(textOf(card.get(), u"activityAutomationTitle"_s), c.automation);
        EXPECT_EQ(card->findChild<QWidget *>(u"activityProjectTitle"_s) != nullptr, c.projectBlock);
        // projectBlock is tested first for a reason: c is const, and operator[] on a const JSON
        // object requires the key to exist, so the cases without a project must not get as far as
        // the lookup.
        EXPECT_EQ(card->findChild<ProjectCodeBadge *>() != nullptr,
            c.projectBlock && c.fields["project"].contains("code"));
    }
}

// Times of the page are read in the user's zone, across the change of the clocks, and in the
// user's language, whatever the machine's zone.
TEST(ActivityHistory, StartsCompletionsAndTheTrailReadInTheUsersLanguageAndZone)
{
    // The zone data must be loaded before the card or getLocation asks for a zone, hence the wait
    // for the task to finish.
    testsupport::awaitTask(TimezoneService::initialize());
    // The two logs spell the subject type differently, one with its namespace and one without, and
    // both must lead to readable event words and field names.
    const AuditLog moved = AuditLog::fromJson(Json { { "id", "1" }, { "event", "updated" },
        { "subject_type", "App\\Models\\ScheduledActivity" }, { "causer_name", "Ana" },
        { "properties",
            { { "old", { { "scheduled_time", "09:00" } } },
                { "attributes", { { "scheduled_time", "10:30" } } } } },
        { "created_at", "2026-01-15T16:30:00Z" } });
    // A field step as the backend records it: its own word and the fields it changed.
    const AuditLog checkedIn = AuditLog::fromJson(Json { { "id", "2" }, { "event", "check-in" },
        { "description", "check-in" }, { "subject_type", "ScheduledActivity" },
        { "properties",
            { { "old", { { "participant_ids", nullptr }, { "checked_in_at", nullptr } } },
                { "attributes",
                    { { "participant_ids", "7" },
                        { "checked_in_at", "2026-01-15T17:00:00Z" } } } } },
        { "created_at", "2026-01-15T17:00:00Z" } });
    struct Case {
        QString language;
        QString zone;
        const char *startedAt;
        QString started; // the started row's label
        QString startTime; // in the row's value
        QString by; // the trail's line of who and when
        QString trailTime;
        QString event;
        QString scheduledTime; // the changed field's name
        QString step; // the check-in's word
        QString participants;
        QString checkedIn; // the check-in's field, then its time in the user's zone
    };
    // Worked times: in New York 16:30 UTC is 12:30 in July (UTC-4) but 11:30 for the January log
    // (UTC-5). São Paulo's start is set in December 2018, when summer time applied (UTC-2), giving
    // 14:30, while its log of January 2026 falls under UTC-3, giving 13:30. A single fixed offset
    // per zone would fail both. The Portuguese and Spanish check-in texts stop at the arrow, as
    // the moment after it is compared separately.
    const QList<Case> cases {
        { u"en"_s, u"America/New_York"_s, "2026-07-01T16:30:00Z", u"Started"_s, u"12:30"_s,
            u"by Ana"_s, u"11:30"_s, u"Updated"_s, u"Scheduled time"_s, u"Checked in"_s,
            u"Participants"_s, u"Checked in at: — → 1/15/2026 12:00"_s },
        { u"pt"_s, u"America/Sao_Paulo"_s, "2018-12-01T16:30:00Z", u"Iniciado"_s, u"14:30"_s,
            u"por Ana"_s, u"13:30"_s, u"Atualizado"_s, u"Horário agendado"_s, u"Check-in feito"_s,
            u"Participantes"_s, u"Check-in em: — → "_s },
        { u"es"_s, u"UTC"_s, "2026-07-01T16:30:00Z", u"Iniciado"_s, u"16:30"_s, u"por Ana"_s,
            u"16:30"_s, u"Actualizado"_s, u"Hora programada"_s, u"Entrada registrada"_s,
            u"Participantes"_s, u"Entrada registrada el: — → "_s },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language.toStdString());
        const ScheduledActivity activity = activityOf({ { "status", "in_progress" },
            { "started_at", c.startedAt }, { "started_by_name", "Ana" } });
        ActivityCardContext context {
            .activity = activity, .l10n = AppLocalizations(c.language), .now = {}
        };
        context.zone = c.zone;
        // Turns the participant id "7" in the check-in log into a name; the change is expected to
        // read "— → Rui", the dash standing for the old null.
        context.people = { { u"7"_s, u"Rui"_s } };
        const std::unique_ptr<QWidget> card(
            activityHistoryCard(context, { moved, checkedIn }, false));
        auto *started = card->findChild<QWidget *>(u"historyStarted"_s);
        ASSERT_NE(started, nullptr);
        EXPECT_TRUE(labelTexts(started).contains(c.started));
        const QString value = textOf(started, u"historyValue"_s);
        EXPECT_TRUE(value.contains(c.startTime)) << value.toStdString();
        // In the form of the trail's moments: one date and clock form on the card.
        EXPECT_TRUE(value.startsWith(logMomentText(context.l10n,
            QDateTime::fromString(QString::fromLatin1(c.startedAt), Qt::ISODate),
            TimezoneService::getLocation(c.zone))))
            << value.toStdString();
        EXPECT_TRUE(value.endsWith(u" · Ana"_s)) << value.toStdString();
        const QString by = textOf(card.get(), u"auditBy"_s);
        EXPECT_TRUE(by.startsWith(c.by + u" · "_s)) << by.toStdString();
        EXPECT_TRUE(by.endsWith(c.trailTime)) << by.toStdString();
        // The tiles are named after the log's id, so each log is found by its own tile and not by
        // its position in the trail.
        auto *movedTile = card->findChild<QWidget *>(u"auditLogTile_1"_s);
        auto *checkInTile = card->findChild<QWidget *>(u"auditLogTile_2"_s);
        ASSERT_TRUE(movedTile && checkInTile);
        EXPECT_EQ(textOf(movedTile, u"auditEvent"_s), c.event);
        EXPECT_EQ(textOf(movedTile, u"auditChange"_s), c.scheduledTime + u": 09:00 → 10:30"_s);
        EXPECT_EQ(textOf(checkInTile, u"auditEvent"_s), c.step);
        QStringList changes;
        // Compares the full text of each line, so the result does not depend on how much of it
        // fits the width of a card that was never laid out on screen.
        for (const ElidedLine *line : checkInTile->findChildren<ElidedLine *>(u"auditChange"_s))
            changes.append(line->fullText());
        // Both changed fields must give a line, participants first; the count is asserted because
        // at() below needs both entries.
        ASSERT_EQ(changes.size(), 2);
        EXPECT_EQ(changes.at(0), c.participants + u": — → Rui"_s);
        // The moment in the user's zone and language, as the byline has it, never in ISO form.
        const QString zoned = logMomentText(context.l10n,
            QDateTime(QDate(2026, 1, 15), QTime(17, 0), QTimeZone::utc()),
            TimezoneService::getLocation(c.zone));
        EXPECT_TRUE(changes.at(1).startsWith(c.checkedIn)) << changes.at(1).toStdString();
        EXPECT_TRUE(changes.at(1).endsWith(zoned)) << changes.at(1).toStdString();
    }
}

// A user reads every moment in one date form and one clock, those of their language and their
// clock setting: the history's own rows as its trail, the signature's day, and the date picker
// starts its weeks on Monday as the calendar does.
TEST(MomentForms, OneDateAndClockFormPerUserOnEveryCard)
{
    testsupport::awaitTask(TimezoneService::initialize());
    struct Case {
        AppLocalizations l10n;
        QString zone;
        bool twelveHour;
        QString date;
        QString time;
    };
    // One moment, 13:09 UTC on 4 January, read at UTC-5, UTC-3 and UTC+1 gives 08:09, 10:09 and
    // 14:09. Day and month are both small, so 1/4 against 4/1 shows which order was used. The
    // twelve-hour form has a narrow no-break space (U+202F) before AM, and an ordinary space there
    // would not match.
    const QList<Case> cases {
        { AppLocalizations(u"en"_s, u"US"_s), u"America/New_York"_s, false, u"1/4/2027"_s,
            u"08:09"_s },
        { AppLocalizations(u"en"_s, u"US"_s), u"America/New_York"_s, true, u"1/4/2027"_s,
            u"8:09\u202fAM"_s },
        { AppLocalizations(u"pt"_s, u"BR"_s), u"America/Sao_Paulo"_s, false, u"04/01/2027"_s,
            u"10:09"_s },
        { AppLocalizations(u"es"_s), u"Europe/Madrid"_s, false, u"4/1/2027"_s, u"14:09"_s },
    };
    const QDateTime moment(QDate(2027, 1, 4), QTime(13, 9), QTimeZone::utc());
    const AuditLog moved = AuditLog::fromJson(Json { { "id", "1" }, { "event", "updated" },
        { "subject_type", "ScheduledActivity" }, { "causer_name", "Ana" },
        { "properties",
            { { "old", { { "notes", "a" } } }, { "attributes", { { "notes", "b" } } } } },
        { "created_at", "2027-01-04T13:09:00Z" } });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.l10n.languageCode().toStdString() + (c.twelveHour ? " 12h" : " 24h"));
        // Set before the cards are built, so that the texts they put together use this case's
        // clock.
        ClockPreference::setUse12HourClock(c.twelveHour);
        const QString shown = c.date + u' ' + c.time;
        ActivityCardContext context { .activity
            = activityOf({ { "status", "in_progress" }, { "started_at", "2027-01-04T13:09:00Z" } }),
            .l10n = c.l10n,
            .now = {} };
        context.zone = c.zone;
        const std::unique_ptr<QWidget> card(activityHistoryCard(context, { moved }, false));
        EXPECT_TRUE(textOf(card->findChild<QWidget *>(u"historyStarted"_s), u"historyValue"_s)
                        .startsWith(shown));
        EXPECT_TRUE(textOf(card.get(), u"auditBy"_s).endsWith(shown))
            << textOf(card.get(), u"auditBy"_s).toStdString();

        QWidget page;
        // Forms a locale name such as en_US, or the bare language when there is no country, as for
        // Spanish.
        const QLocale locale(c.l10n.countryCode().isEmpty()
                ? c.l10n.languageCode()
                : c.l10n.languageCode() + u'_' + c.l10n.countryCode());
        page.setLocale(locale);
        // The page is its parent and deletes it. The scope is set up before the signature card,
        // which receives no language of its own and has just the page to take it from.
        new LocalizationScope(&page, locale);
        CustomerSignatureCard signature(
            { .signature = u"data:image/png;base64,"_s, .signedAt = moment, .zone = c.zone },
            &page);
        const QString signedAt = textOf(&signature, u"signatureSignedAt"_s);
        // Date and time are sought separately because the signature's label may carry words around
        // or between them.
        EXPECT_TRUE(signedAt.contains(c.date) && signedAt.contains(c.time))
            << signedAt.toStdString();

        const ui::DatePicker picker({}, QDate(2027, 1, 4), &page);
        // The US locale starts its weeks on Sunday, so these cases fail if the picker merely
        // follows the page's locale.
        EXPECT_EQ(picker.calendar()->firstDayOfWeek(), Qt::Monday);
    }
    // The setting is static and outlives this test. Others in the same process expect a 24-hour
    // clock, such as the reason card with its 15:00.
    ClockPreference::setUse12HourClock(false);
}

// The history's people are named by the team; someone no longer in it keeps the name the
// activity was saved with.
TEST(ActivityHistory, PeopleAreNamedByTheTeamThenByTheActivity)
{
    const ScheduledActivity activity
        = activityOf({ { "assigned_user", { { "id", "3" }, { "name", "Old Lia" } } },
            { "participants",
                Json::array({ { { "id", "4" }, { "name", "Bia" } },
                    { { "id", "5" }, { "name", "" } } }) } });
    TeamMember lia;
    lia.userId = u"3"_s;
    lia.user = TeamMemberUser { .id = u"3"_s, .name = u"Lia"_s };
    TeamMember nameless;
    nameless.userId = u"6"_s;
    // Id 3 is known to both sides and the team's "Lia" wins over the saved "Old Lia". Id 4 is
    // missing from the team and keeps the activity's "Bia". Ids 5 and 6 have no name on either
    // side and must be left out, rather than mapped to an empty name.
    const AuditPeople people = activityPeople(activity, { lia, nameless });
    EXPECT_EQ(people, (AuditPeople { { u"3"_s, u"Lia"_s }, { u"4"_s, u"Bia"_s } }));
}

TEST(ActivityReasonCards, ShowTheReasonWithItsDateWhenThereIsOne)
{
    const ScheduledActivity activity = activityOf({ { "change_reason", "Client asked" },
        { "last_changed_at", "2026-03-02T15:00:00Z" }, { "cancellation_reason", "Rain" } });
    // With the zone at UTC the expected 15:00 is the stored hour itself.
    ActivityCardContext context { .activity = activity, .l10n = kEnglish, .now = {} };
    context.zone = u"UTC"_s;
    const std::unique_ptr<QWidget> change(activityReasonCard(context, ActivityReason::Change));
    EXPECT_EQ(textOf(change.get(), u"activityReasonText"_s), u"Client asked"_s);
    EXPECT_TRUE(textOf(change.get(), u"activityReasonDate"_s).endsWith(u"15:00"_s));
    const std::unique_ptr<QWidget> cancelled(
        activityReasonCard(context, ActivityReason::Cancellation));
    EXPECT_EQ(textOf(cancelled.get(), u"activityReasonText"_s), u"Rain"_s);
    // The cancellation has no date of its own here, and the last_changed_at of the change must not
    // be borrowed for it. The label has to be absent, which textOf could not tell from an empty
    // one.
    EXPECT_EQ(cancelled->findChild<QLabel *>(u"activityReasonDate"_s), nullptr);
    const ScheduledActivity none = activityOf({ { "change_reason", "" } });
    // An empty reason counts as no reason: the result is a null pointer and not an empty card, so
    // a caller has to check before placing it.
    EXPECT_EQ(activityReasonCard(
                  { .activity = none, .l10n = kEnglish, .now = {} }, ActivityReason::Change),
        nullptr);
}

TEST(ActivitySignature, IsTakenOnlyOnceANonInstallIsStarted)
{
    struct Case {
        const char *type;
        const char *status;
        bool takes;
    };
    // The type decides first: an installation takes no signature even when completed. For a repair
    // or a delivery the status decides, with in progress and completed accepted, scheduled and
    // cancelled refused.
    for (const Case &c :
        { Case { "install", "in_progress", false }, Case { "install", "completed", false },
            Case { "repair", "scheduled", false }, Case { "repair", "in_progress", true },
            Case { "delivery", "completed", true }, Case { "repair", "cancelled", false } }) {
        SCOPED_TRACE(std::string(c.type) + " " + c.status);
        EXPECT_EQ(
            activityTakesSignature(activityOf({ { "type", c.type }, { "status", c.status } })),
            c.takes);
    }
}

TEST(ActivityFilesPlan, TheScopeShownAndTheSegmentsFollowWhatTheActivityHas)
{
    using S = ActivityFileScope;
    struct Case {
        const char *name;
        S chosen;
        bool project, own, inventory;
        S shown;
        QList<S> segments;
    };
    // A chosen scope is kept while its segment exists and otherwise gives way: Inventory falls
    // back to Project once the last piece is gone, and Project to Activity when there is no
    // project. With a project, the Activity segment appears only if the activity has files of its
    // own; without one it is the sole segment. The order Project, Activity, Inventory is part of
    // the comparison.
    const QList<Case> cases {
        { "no project", S::Project, false, false, false, S::Activity, { S::Activity } },
        { "a project alone", S::Project, true, false, false, S::Project, { S::Project } },
        { "a project with pieces", S::Project, true, false, true, S::Project,
            { S::Project, S::Inventory } },
        { "the pieces chosen", S::Inventory, true, false, true, S::Inventory,
            { S::Project, S::Inventory } },
        { "the last piece gone", S::Inventory, true, false, false, S::Project, { S::Project } },
        { "own files too", S::Activity, true, true, true, S::Activity,
            { S::Project, S::Activity, S::Inventory } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The three flags are plain bools in the order project, own, inventory, so swapping two of
        // them would compile without complaint.
        const ActivityFilesPlan plan = activityFilesPlan(c.chosen, c.project, c.own, c.inventory);
        EXPECT_EQ(plan.shown, c.shown);
        EXPECT_EQ(plan.segments, c.segments);
    }
}

} // namespace activitypagecardstest
