/*
 * Covers the layout and the styles of kanban cards, first as a pure list operation and then
 * through providers that talk to a backend. The table tests move a field inside its zone and
 * compare the order of the whole list. The live tests sign in, keep a provider subscribed, change
 * it through its notifier, and compare both the provider's value and what the API returns
 * afterwards. Signing in has to come before the first read of a provider, and the tasks returned
 * by the notifiers are awaited before stored data is checked.
 */
#include "presentation/common/projects/kanban_card_field_order.h"
#include "presentation/common/projects/kanban_card_fields_provider.h"
#include "presentation/common/projects/kanban_card_styles_provider.h"

#include "core/errors/app_exception.h"
#include "core/errors/error_messages.h"

#include "../../features/settings/settings_screen_fixture.h"

#include "support/wait.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kanbancardholderstest {

using settingstest::Json;
using testsupport::awaitTask;
using testsupport::waitUntil;

KanbanCardFieldPref cardField(const char *key, const char *zone, qint64 order)
{
    return KanbanCardFieldPref { .key = QString::fromLatin1(key),
        .zone = QString::fromLatin1(zone),
        .visible = true,
        .order = order };
}

// Joins key and order as "name:0", so one comparison covers both the position in the list and the
// renumbering.
QStringList keysOf(const QList<KanbanCardFieldPref> &fields)
{
    QStringList keys;
    for (const KanbanCardFieldPref &field : fields)
        keys.append(field.key + u':' + QString::number(field.order));
    return keys;
}

struct MoveCase {
    const char *name;
    QList<KanbanCardFieldPref> fields;
    // Position within the zone sorted by order, not an index into fields.
    int oldIndex;
    // Counted before the field is taken out, so with three fields 3 means the end, and larger
    // values are treated as the end too.
    int newIndex;
    // key:order of every field in list order; empty when nothing may change.
    QStringList expected;
};

class CardFieldMoves : public testing::TestWithParam<MoveCase> { };

TEST_P(CardFieldMoves, AFieldMovesInItsZoneWhichKeepsItsPlacesAndIsNumberedAgain)
{
    const MoveCase &c = GetParam();
    const auto moved = withFieldMovedInZone(c.fields, u"header"_s, c.oldIndex, c.newIndex);
    // A refused move is reported as nullopt and not as an unchanged list, so an empty expectation
    // stands for that result.
    if (c.expected.isEmpty()) {
        EXPECT_EQ(moved, std::nullopt);
        return;
    }
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(keysOf(*moved), c.expected);
}

// The footer field sits between header fields on purpose. The header owns list places 1, 2 and 4,
// and a move may only refill those. Moving name from 0 to 3 gives code, client, name in these
// places, while thumbnail and value stay where they were.
const QList<KanbanCardFieldPref> kCardFields { cardField("thumbnail", "thumbnail", 0),
    cardField("name", "header", 0), cardField("code", "header", 1), cardField("value", "footer", 0),
    cardField("client", "header", 2) };

INSTANTIATE_TEST_SUITE_P(KanbanCardFields, CardFieldMoves,
    testing::Values(
        MoveCase { "first_to_the_end", kCardFields, 0, 3,
            { u"thumbnail:0"_s, u"code:0"_s, u"client:1"_s, u"value:0"_s, u"name:2"_s } },
        MoveCase { "last_to_the_top", kCardFields, 2, 0,
            { u"thumbnail:0"_s, u"client:0"_s, u"name:1"_s, u"value:0"_s, u"code:2"_s } },
        MoveCase { "a_place_past_the_end_is_the_end", kCardFields, 1, 40,
            { u"thumbnail:0"_s, u"name:0"_s, u"client:1"_s, u"value:0"_s, u"code:2"_s } },
        // The reply listed the zone out of its order: the move follows what the designer shows.
        MoveCase { "the_zone_is_taken_in_its_order",
            { cardField("client", "header", 2), cardField("name", "header", 0),
                cardField("code", "header", 1) },
            0, 3, { u"code:0"_s, u"client:1"_s, u"name:2"_s } },
        MoveCase { "an_index_at_the_count_changes_nothing", kCardFields, 3, 0, {} },
        MoveCase { "a_negative_index_changes_nothing", kCardFields, -1, 0, {} }),
    [](const auto &info) { return std::string(info.param.name); });

class KanbanCardHoldersLive : public settingstest::SettingsScreenTest {
protected:
    // Waits for a value that is not being reloaded, since a provider can hold an old value while
    // loading. If there is still no value after a failed wait, the result is an empty list, so the
    // caller's own checks fail without a crash.
    QList<KanbanCardFieldPref> loadedFields()
    {
        EXPECT_TRUE(waitUntil([this] {
            const auto fields = container.read(kanbanCardFieldsProvider);
            return fields.hasValue() && !fields.isLoading();
        }));
        return container.read(kanbanCardFieldsProvider).valueOr({});
    }

    Json storedFields()
    {
        // Asks the API directly and goes past the provider, so a change that exists only in local
        // state does not pass as stored.
        return awaitTask(container.read(apiClientProvider)->get(u"/me/preferences/kanban-card"_s))
            .data["data"]["fields"];
    }

    // Held as a member so the provider stays subscribed through the whole test body. It is
    // released before the inherited container, because members of a derived class are destroyed
    // first.
    state::Subscription keep;
};

TEST_F(KanbanCardHoldersLive, FieldChangesShowAtOnceAndAreStored)
{
    signInToBackend(true);
    keep = container.listen(kanbanCardFieldsProvider, [](const auto &, const auto &) {});
    QList<KanbanCardFieldPref> fields = loadedFields();
    ASSERT_EQ(fields.size(), 14);
    const auto notifier = container.notifier(kanbanCardFieldsProvider);

    // The task is kept and not awaited yet, so the loop below sees the state while the request is
    // open. Awaiting it here would only prove the final state.
    auto hiding = notifier->toggleVisibility(u"value"_s);
    // Hidden before the backend answers.
    for (const KanbanCardFieldPref &field : container.read(kanbanCardFieldsProvider).value())
        EXPECT_EQ(field.visible, field.key != u"value"_s) << field.key.toStdString();
    awaitTask(std::move(hiding));
    for (const Json &field : storedFields())
        EXPECT_EQ(field["visible"], field["key"] != "value");

    // The header has six fields, so 6 is the place after the last one and name goes from first to
    // last.
    awaitTask(notifier->reorderInZone(u"header"_s, 0, 6));
    QStringList header;
    for (const KanbanCardFieldPref &field :
        fieldsOfZone(container.read(kanbanCardFieldsProvider).value(), u"header"_s))
        header.append(field.key);
    EXPECT_EQ(header,
        (QStringList { u"code"_s, u"client"_s, u"billToAccount"_s, u"salesperson"_s, u"location"_s,
            u"name"_s }));
    EXPECT_EQ(container.read(kanbanCardFieldsProvider).value(), loadedFields());

    awaitTask(notifier->resetToDefaults());
    for (const Json &field : storedFields())
        EXPECT_TRUE(field["visible"].get<bool>());
    // The reset brings visibility back but leaves the order alone: name, first before the move, is
    // still last.
    EXPECT_EQ(fieldsOfZone(loadedFields(), u"header"_s).constLast().key, u"name"_s);
}

TEST_F(KanbanCardHoldersLive, AStyleIsStoredWholeADefaultOneRemovedAndARefusalPutsThePreviousBack)
{
    signInToBackend(true);
    keep = container.listen(kanbanCardStylesProvider, [](const auto &, const auto &) {});
    ASSERT_TRUE(waitUntil([this] { return container.read(kanbanCardStylesProvider).hasValue(); }));
    const auto styles = container.notifier(kanbanCardStylesProvider);
    KanbanFieldStyle bold;
    bold.weight = u"bold"_s;
    awaitTask(styles->saveField(u"name"_s, bold));
    const QString company = container.read(authProvider).user->company->id;
    const Json stored
        = awaitTask(container.read(apiClientProvider)
                        ->get(u"/companies/"_s + company + u"/settings/kanban-card-styles"_s))
              .data["data"]["card_field_styles"];
    // The style is stored with all four properties although only the weight was set: the size
    // scale is written as "default" and the missing colours as null.
    EXPECT_EQ(stored,
        (Json { { "name",
            Json { { "sizeScale", "default" }, { "colorHex", nullptr }, { "weight", "bold" },
                { "bgHex", nullptr } } } }));

    KanbanFieldStyle red;
    red.colorHex = u"red"_s;
    try {
        awaitTask(styles->saveField(u"code"_s, red));
        // Reached only if the save did not throw. Without it the test would pass when the bad
        // colour is accepted.
        ADD_FAILURE() << "a colour not written as #RRGGBB was stored";
    } catch (const AppException &) {
        // std::current_exception is only set while the exception is being handled, so the message
        // has to be built inside the catch block.
        EXPECT_EQ(friendlyErrorMessage(std::current_exception()),
            u"The colorHex of code must be written as #RRGGBB."_s);
    }
    // The refused style for code is gone again, and the style saved earlier for name has survived
    // the rollback.
    EXPECT_EQ(container.read(kanbanCardStylesProvider).value(),
        (KanbanCardStyles::Styles { { u"name"_s, bold } }));

    // A style with nothing set removes the entry. As name was the only one, the map ends up empty.
    awaitTask(styles->saveField(u"name"_s, KanbanFieldStyle {}));
    EXPECT_TRUE(container.read(kanbanCardStylesProvider).value().isEmpty());
}

} // namespace kanbancardholderstest
