/*
 * Checks how audit log entries are put into words and shown in a tile. Entries are built from JSON
 * through one helper, so the model's parsing is exercised along with the wording. Some tests call
 * the wording functions directly for icons, titles, fields, values and moments; the others build
 * tiles and read their lines back by object name. The clock preference is shared state, which the
 * last test changes and then sets to the 24-hour clock again.
 */
#include "presentation/common/audit/audit_log_tile.h"

#include "presentation/common/audit/audit_log_words.h"
#include "presentation/common/audit/elided_line.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/time/clock_preference.h"
#include "data/models/administration/audit_log.h"
#include "l10n/app_localizations.h"
#include "presentation/common/widgets/images/icon_view.h"

#include "ui/theme.h"

#include <QTimeZone>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace audittiletest {

// Lays `extra` over a minimal Project entry, key by key, so that a test names only what matters to
// it. A key given again replaces the default, null included: a null "subject_type" leaves the
// entry with no kind rather than with "Project".
AuditLog entry(const Json &extra)
{
    Json json { { "id", "a1" }, { "subject_type", "Project" },
        { "created_at", "2026-12-01T10:00:00Z" } };
    for (const auto &[key, value] : extra.items())
        json[key] = value;
    return AuditLog::fromJson(json);
}

// The event and the description are JSON values rather than strings so that a row can hold null
// for either.
struct EventCase {
    Json event;
    Json description;
    QString icon;
    QColor color;
    QString label;
};

TEST(AuditLogWords, EventDecidesIconColourAndLabel)
{
    const AppLocalizations l10n(u"en"_s);
    const ui::ColorScheme &colors = ui::theme().colors;
    // An event outside the known ones gets the edit icon and the primary colour and is shown as
    // written: "restored" wins over its description "Put back". The description becomes the label
    // only when the event is null, and with both null the label is empty.
    const QList<EventCase> cases {
        { "created", nullptr, u"add_circle_outline"_s, argb(fixedcolors::kGreen600), u"Created"_s },
        { "updated", nullptr, u"edit"_s, colors.primary, u"Updated"_s },
        { "deleted", nullptr, u"delete_outline"_s, colors.error, u"Deleted"_s },
        { "soft_deleted", nullptr, u"delete_outline"_s, colors.error, u"Deleted"_s },
        { "impersonated", nullptr, u"admin_panel_settings"_s, colors.primary, u"Impersonated"_s },
        { "restored", "Put back", u"edit"_s, colors.primary, u"restored"_s },
        { nullptr, "Stage moved", u"edit"_s, colors.primary, u"Stage moved"_s },
        { nullptr, nullptr, u"edit"_s, colors.primary, QString() },
    };
    for (const EventCase &item : cases) {
        const AuditEventLook look = auditEventLook(
            l10n, entry({ { "event", item.event }, { "description", item.description } }));
        // Names the row in a failure, as the same three checks run for every event.
        SCOPED_TRACE(item.event.dump());
        EXPECT_EQ(look.icon, item.icon);
        EXPECT_EQ(look.color, item.color);
        EXPECT_EQ(look.label, item.label);
    }
}

TEST(AuditLogWords, TitleNamesTheRecordKindExactly)
{
    const AppLocalizations l10n(u"en"_s);
    // Case counts in matching a kind: "Payment" gives "Payment #12" while "payment" falls to
    // "Record #12". With a null label the title is the kind's word alone, with no blank after it.
    const QList<std::tuple<Json, Json, QString>> cases {
        { "Payment", "#12", u"Payment #12"_s },
        { "Payment", nullptr, u"Payment"_s },
        { "ScheduledActivity", "Install", u"Activity Install"_s },
        { "CountertopDrawing", nullptr, u"Drawing"_s },
        { "ClientReview", nullptr, u"Review"_s },
        // What an operator wrote for the user is kept under the record's collection.
        { "clients/contacts", "Tom Reis", u"Contact Tom Reis"_s },
        { "projects/notes", nullptr, u"Note"_s },
        { "cc.consent_states", nullptr, u"Connection to a service"_s },
        // A kind this build does not know is a record, never the backend's own word.
        { "payment", "#12", u"Record #12"_s },
        { "Warehouse", "North", u"Record North"_s },
        { nullptr, "North", u"Record North"_s },
    };
    for (const auto &[type, label, title] : cases) {
        SCOPED_TRACE(type.dump());
        EXPECT_EQ(auditTitle(l10n, entry({ { "subject_type", type }, { "subject_label", label } })),
            title);
    }
    EXPECT_EQ(auditSubjectWord(AppLocalizations(u"pt"_s), u"Client"_s), u"Cliente"_s);
    // The team's and the company's own entries read in the user's language too.
    EXPECT_EQ(auditSubjectWord(AppLocalizations(u"es"_s), u"User"_s), u"Miembro del equipo"_s);
    EXPECT_EQ(auditSubjectWord(AppLocalizations(u"pt"_s), u"Company"_s), u"Empresa"_s);
    EXPECT_EQ(auditSubjectWord(AppLocalizations(u"pt"_s), u"email-logs"_s), u"E-mail"_s);
    EXPECT_EQ(auditSubjectWord(AppLocalizations(u"es"_s), u"projects/notes"_s), u"Nota"_s);
    EXPECT_EQ(auditSubjectWord(AppLocalizations(u"pt"_s), u"Warehouse"_s), u"Registro"_s);
}

TEST(AuditLogWords, FieldNamesAndValuesRead)
{
    const AppLocalizations english(u"en"_s);
    // Underscores become spaces and only the first character is raised: "_hidden" turns into "
    // hidden", keeping the blank in front, and "clientID" keeps its inner capitals.
    // "participant_ids" has a wording of its own, so it reads "Participants" and not "Participant
    // ids".
    const QList<std::pair<QString, QString>> names { { u"total_amount"_s, u"Total amount"_s },
        { u"status"_s, u"Status"_s }, { u"_hidden"_s, u" hidden"_s }, { QString(), QString() },
        { u"clientID"_s, u"ClientID"_s }, { u"participant_ids"_s, u"Participants"_s } };
    for (const auto &[name, shown] : names)
        EXPECT_EQ(auditFieldName(english, name), shown) << name.toStdString();
    // A field the catalogue names reads in the user's language; another keeps its spaced name.
    const AppLocalizations portuguese(u"pt"_s);
    EXPECT_EQ(auditFieldName(portuguese, u"participant_ids"_s), u"Participantes"_s);
    EXPECT_EQ(auditFieldName(portuguese, u"total_amount"_s), u"Total amount"_s);
    EXPECT_EQ(auditFieldName(portuguese, u"is_blocked"_s), u"Bloqueado"_s);
    EXPECT_EQ(auditFieldName(portuguese, u"deleted_at"_s), u"Excluído em"_s);
    // Null and the empty string both show as a dash. Strings within a list or an object lose their
    // quotes, so ["a", 2] reads "[a, 2]", unlike its JSON text.
    const QList<std::pair<Json, QString>> values { { nullptr, u"—"_s }, { "", u"—"_s },
        { "Draft", u"Draft"_s }, { 1500, u"1500"_s }, { 99.5, u"99.5"_s }, { true, u"true"_s },
        { Json::array({ "a", 2 }), u"[a, 2]"_s }, { Json { { "k", "v" } }, u"{k: v}"_s } };
    for (const auto &[value, shown] : values)
        EXPECT_EQ(auditValueText(value), shown) << value.dump();
    // Days and moments read as dates of the user's language and zone; other text stays.
    const QTimeZone newYork("America/New_York");
    // New York is four hours behind UTC in July, so 16:30 becomes 12:30, with or without a
    // fraction of a second. A bare day gets no time. "2026-13-40" is shaped like a date but is
    // none, so it stays, as does the number 20260302. The expected times count on the 24-hour
    // clock.
    const QList<std::pair<Json, QString>> dates { { "2026-03-02", u"3/2/2026"_s },
        { "2026-07-01T16:30:00Z", u"7/1/2026 12:30"_s },
        { "2026-07-01T16:30:00.000000Z", u"7/1/2026 12:30"_s }, { "2026-13-40", u"2026-13-40"_s },
        { "10:30", u"10:30"_s }, { 20260302, u"20260302"_s } };
    for (const auto &[value, shown] : dates)
        EXPECT_EQ(auditValueText(english, value, newYork), shown) << value.dump();
}

// Reads the full text of each change line rather than what is painted, so a line cut short in a
// narrow tile still compares whole. The tests compare the order of the lines as well as their
// words.
QStringList changeLines(const AuditLogTile &tile)
{
    QStringList lines;
    for (const ElidedLine *line : tile.findChildren<ElidedLine *>(u"auditChange"_s))
        lines.append(line->fullText());
    return lines;
}

TEST(AuditLogTileView, ShowsOneLinePerChangedFieldExceptOnCreation)
{
    // "stage" is the same on both sides and so must give no line. The null total and the emptied
    // notes show as dashes: "Total: — → 1200" and "Notes: Call first → —".
    const Json properties {
        { "old", { { "total", nullptr }, { "notes", "Call first" }, { "stage", "lead" } } },
        { "attributes", { { "total", 1200 }, { "notes", "" }, { "stage", "lead" } } }
    };
    const AuditLogTile updated(entry({ { "event", "updated" }, { "properties", properties } }));
    EXPECT_EQ(
        changeLines(updated), QStringList({ u"Total: — → 1200"_s, u"Notes: Call first → —"_s }));
    // The properties are the same as above, so the event alone accounts for the missing lines.
    const AuditLogTile created(entry({ { "event", "created" }, { "properties", properties } }));
    EXPECT_TRUE(changeLines(created).isEmpty());
}

// An activity's status reads as the calendar names it, in the user's language; another
// record's status, or a status the calendar does not know, stays as recorded.
TEST(AuditLogTileView, AnActivitysStatusReadsAsTheCalendarNamesIt)
{
    const Json properties { { "old", { { "status", "scheduled" } } },
        { "attributes", { { "status", "in_progress" } } } };
    // The kind with a namespace in front is expected to read like the bare name. The Project row
    // has the very same values and keeps them raw, which shows that the kind of record decides and
    // not the word.
    const QList<std::tuple<QString, QString, QString>> cases {
        { u"ScheduledActivity"_s, u"en"_s, u"Status: Scheduled → In Progress"_s },
        { u"App\\Models\\ScheduledActivity"_s, u"pt"_s, u"Status: Agendada → Em andamento"_s },
        { u"Project"_s, u"en"_s, u"Status: scheduled → in_progress"_s },
    };
    for (const auto &[subject, language, line] : cases) {
        SCOPED_TRACE(subject.toStdString());
        const AuditLogTile tile(
            entry({ { "event", "updated" }, { "subject_type", subject.toStdString() },
                { "properties", properties } }),
            AppLocalizations(language), QTimeZone::utc());
        EXPECT_EQ(changeLines(tile), QStringList { line });
    }
}

// The people a change points at read by name, whichever way the backend wrote their ids; an
// id the team does not know reads as the catalogue's "Unknown", never as the id.
TEST(AuditLogTileView, PeopleReadByTheirNames)
{
    // The names are keyed by ids as text, so an id that comes as the number 1 must still find
    // "Ana".
    const AuditPeople people { { u"1"_s, u"Ana"_s }, { u"2"_s, u"Rui"_s } };
    struct Case {
        const char *field;
        Json before;
        Json after;
        QString language;
        QString line;
    };
    // Ids come as numbers, as strings or joined by commas: "1,2" reads "Ana, Rui", and 9, which is
    // not in the map, reads "Unknown". An empty list shows the same dash as null. The "title" row
    // also holds "1" and "2" but keeps them, so it is the field that decides whether a value is
    // looked up.
    const QList<Case> cases {
        { "participant_ids", Json::array({ 1 }), Json::array({ 1, 2 }), u"en"_s,
            u"Participants: Ana → Ana, Rui"_s },
        { "participant_ids", nullptr, Json::array({ "2", "9" }), u"pt"_s,
            u"Participantes: — → Rui, Desconhecido"_s },
        { "participant_ids", "1,2", Json::array(), u"es"_s, u"Participantes: Ana, Rui → —"_s },
        { "assigned_to", 2, 9, u"en"_s, u"Assigned to: Rui → Unknown"_s },
        { "title", "1", "2", u"en"_s, u"Title: 1 → 2"_s },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        // The doubled braces make each side an object with one member; with a single pair, the
        // field and its value would become a two-element array.
        const Json properties { { "old", { { c.field, c.before } } },
            { "attributes", { { c.field, c.after } } } };
        // The tile is handed a pointer to `people`, which outlives it: each tile is destroyed at
        // the end of its turn of the loop.
        const AuditLogTile tile(
            entry({ { "event", "updated" }, { "subject_type", "ScheduledActivity" },
                { "properties", properties } }),
            AppLocalizations(c.language), QTimeZone::utc(), &people);
        EXPECT_EQ(changeLines(tile), QStringList { c.line });
    }
}

TEST(AuditLogTileView, NamesTheCauserOrTheSystem)
{
    const AuditLogTile nobody(entry({ { "event", "updated" } }));
    const auto *by = nobody.findChild<ElidedLine *>(u"auditBy"_s);
    // Fatal, because the pointer is dereferenced on the next line.
    ASSERT_TRUE(by);
    EXPECT_TRUE(by->fullText().startsWith(u"by System · "_s)) << by->fullText().toStdString();
    const AuditLogTile someone(entry({ { "event", "deleted" }, { "causer_name", "Rita Gomes" } }));
    EXPECT_TRUE(someone.findChild<ElidedLine *>(u"auditBy"_s)
                    ->fullText()
                    .startsWith(u"by Rita Gomes · "_s));
    // Ties the tile to the event's look: a deletion paints its icon in the theme's error colour.
    EXPECT_EQ(
        someone.findChild<IconView *>(u"auditEventIcon"_s)->color(), ui::theme().colors.error);
}

// A change an operator made while signed in as a user names both: who made it, for whom.
TEST(AuditLogTileView, NamesTheUserAnOperatorActedFor)
{
    const AuditLogTile forAna(entry({ { "event", "created" }, { "causer_name", "Olívia Reis" },
        { "on_behalf_of_id", "7" }, { "on_behalf_of_name", "Ana Souza" } }));
    EXPECT_TRUE(forAna.findChild<ElidedLine *>(u"auditBy"_s)
                    ->fullText()
                    .startsWith(u"by Olívia Reis on behalf of Ana Souza · "_s))
        << forAna.findChild<ElidedLine *>(u"auditBy"_s)->fullText().toStdString();
}

// A moment of the log reads in the catalogue's language and the user's zone and clock; New York
// has just moved its clocks forward on that day.
TEST(AuditLogWords, AMomentFollowsTheLanguageTheZoneAndTheClock)
{
    struct Case {
        AppLocalizations l10n;
        const char *zone;
        bool twelveHour;
        QString shown;
    };
    // The moment is 15:07 UTC. New York, already on summer time, is four hours behind and shows
    // 11:07 rather than 10:07; São Paulo is three behind, at 12:07, and Madrid one ahead, at
    // 16:07. The blank before AM is the narrow no-break space U+202F, so a plain space would not
    // match. Portuguese pads the day and month to two digits, Spanish does not.
    const QList<Case> cases {
        { AppLocalizations(u"en"_s, u"US"_s), "America/New_York", false, u"3/8/2026 11:07"_s },
        { AppLocalizations(u"en"_s, u"US"_s), "America/New_York", true,
            u"3/8/2026 11:07\u202fAM"_s },
        { AppLocalizations(u"pt"_s, u"BR"_s), "America/Sao_Paulo", false, u"08/03/2026 12:07"_s },
        { AppLocalizations(u"es"_s), "Europe/Madrid", false, u"8/3/2026 16:07"_s },
    };
    const QDateTime moment(QDate(2026, 3, 8), QTime(15, 7), QTimeZone::utc());
    for (const Case &c : cases) {
        // Set for every row, so that none inherits the clock of the row before it.
        ClockPreference::setUse12HourClock(c.twelveHour);
        EXPECT_EQ(logMomentText(c.l10n, moment, QTimeZone(c.zone)), c.shown) << c.zone;
    }
    // The preference outlives this test, and other expectations in the file, such as "7/1/2026
    // 12:30", need the 24-hour clock.
    ClockPreference::setUse12HourClock(false);
}

} // namespace audittiletest
