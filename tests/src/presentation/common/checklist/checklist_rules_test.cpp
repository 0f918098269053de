/*
 * Checks the rules that turn checklist data into what the user reads: category order, labels and
 * colours, history lines, times, pending items and areas. Most tests are tables of inputs and
 * expected texts passed to free functions. Times are measured against a fixed moment handed to
 * each function, so results do not depend on the day the tests run. Language comes in through an
 * AppLocalizations object, and the area's unit through optional user settings.
 */
#include "presentation/common/checklist/checklist_rules.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace checklistrulestest {

// Passing no value leaves the item without a category, which is a different input from the key
// "other".
CustomChecklistItem inCategory(std::optional<QString> category)
{
    CustomChecklistItem item;
    item.category = std::move(category);
    return item;
}

KanbanStage stageOf(const QString &id, qint64 sortOrder)
{
    KanbanStage stage;
    stage.id = id;
    stage.sortOrder = sortOrder;
    return stage;
}

TEST(ChecklistRules, CategoriesFollowTheirStagesThenTheCompanysOrderWithOtherLast)
{
    JobWorkflowSettings ordered;
    ordered.checklistCategoryOrder = { u"site_prep"_s, u"fabrication"_s };
    ordered.checklistCategoryStages.insert(u"installation"_s, u"s2"_s);
    ordered.checklistCategoryStages.insert(u"template"_s, u"s1"_s);
    // No stage in the list has this id, so fabrication is placed as if it had no stage and falls
    // back to the listed order.
    ordered.checklistCategoryStages.insert(u"fabrication"_s, u"gone"_s);
    const QList<KanbanStage> stages { stageOf(u"s1"_s, 1), stageOf(u"s2"_s, 2) };
    // Delivery appears twice and must give one key. The item without a category and the one in
    // "other" also share a single key.
    const QList<CustomChecklistItem> items { inCategory({}), inCategory(u"delivery"_s),
        inCategory(u"fabrication"_s), inCategory(u"installation"_s), inCategory(u"other"_s),
        inCategory(u"site_prep"_s), inCategory(u"template"_s), inCategory(u"delivery"_s) };
    struct Case {
        const char *name;
        JobWorkflowSettings settings;
        QList<KanbanStage> stages;
        QStringList keys;
    };
    // In the second case template (stage 1) and installation (stage 2) lead, site_prep and
    // fabrication follow as listed, and delivery, found in neither, comes before "other". Without
    // stages, installation and template lose their lead and join delivery after the listed ones.
    const QList<Case> cases {
        { "no settings: as first met", {}, {},
            { u"delivery"_s, u"fabrication"_s, u"installation"_s, u"site_prep"_s, u"template"_s,
                u"other"_s } },
        { "stages, then the listed order, then the rest", ordered, stages,
            { u"template"_s, u"installation"_s, u"site_prep"_s, u"fabrication"_s, u"delivery"_s,
                u"other"_s } },
        { "stages not loaded: ties fall back to the order", ordered, {},
            { u"site_prep"_s, u"fabrication"_s, u"delivery"_s, u"installation"_s, u"template"_s,
                u"other"_s } },
    };
    for (const Case &each : cases)
        EXPECT_EQ(checklistCategoryKeys(items, each.settings, each.stages), each.keys) << each.name;
    // "other" is not added when each item has a category of its own.
    EXPECT_EQ(checklistCategoryKeys({ inCategory(u"a"_s) }, {}, {}), QStringList { u"a"_s });
}

TEST(ChecklistRules, CategoryLabelsAndColours)
{
    const AppLocalizations l10n(u"en"_s);
    // Known keys have their own wording, such as "Measure" for template. Other keys are made
    // readable: each underscore becomes a space and each word gets a capital, so "a__b" keeps two
    // spaces.
    const QList<std::pair<QString, QString>> labels { { u"template"_s, u"Measure"_s },
        { u"fabrication"_s, u"Manufacturer order"_s }, { u"other"_s, u"Other"_s },
        { u"site_prep"_s, u"Site Prep"_s }, { u"a__b"_s, u"A  B"_s } };
    for (const auto &[key, label] : labels)
        EXPECT_EQ(customItemCategoryLabel(key, l10n), label) << key.toStdString();

    // The leading # is optional. Six digits give an opaque colour, while eight start with the
    // alpha, so 802E7D32 has alpha 0x80. Text that is no colour gives no value.
    const QList<std::pair<std::optional<QString>, std::optional<QRgb>>> colours {
        { u"#1565C0"_s, 0xFF1565C0 }, { u"1565C0"_s, 0xFF1565C0 }, { u"802E7D32"_s, 0x802E7D32 },
        { u"zz"_s, std::nullopt }, { u""_s, std::nullopt }, { std::nullopt, std::nullopt }
    };
    for (const auto &[text, rgba] : colours) {
        const std::optional<QColor> colour = checklistColor(text);
        // Must stop the test on a mismatch, because the colour is dereferenced below whenever one
        // is expected.
        ASSERT_EQ(colour.has_value(), rgba.has_value()) << text.value_or(u"none"_s).toStdString();
        if (rgba)
            EXPECT_EQ(colour->rgba(), *rgba);
    }
}

// A history entry reads in the user's language: a fixed item by its name there, an item of the
// shop's own by the name it was given, every name as plain text.
TEST(ChecklistRules, HistoryEntriesReadInTheUsersLanguage)
{
    // The person's name always carries a tag, so each case also shows that names are escaped
    // before they go inside the bold markup.
    const auto entry = [](const char *field, const char *label, bool ticked) {
        ChecklistHistoryEntry e;
        e.fieldName = QString::fromUtf8(field);
        e.fieldLabel = QString::fromUtf8(label);
        e.newValue = ticked;
        e.changedByName = u"Ana <i>"_s;
        return e;
    };
    // The fixed items have their raw key as label, yet the expected text is the translated name,
    // so it is looked up by the field's name. For c7 the given label is shown, escaped.
    const struct {
        ChecklistHistoryEntry entry;
        const char *language;
        QString shown;
    } cases[] = {
        { entry("material_ordered", "material_ordered", true), "en",
            u"<b>Ana &lt;i&gt;</b> ticked <b>Material Ordered</b>"_s },
        { entry("deposit_received", "deposit_received", false), "pt",
            u"<b>Ana &lt;i&gt;</b> desmarcou <b>Entrada Recebida</b>"_s },
        { entry("c7", "Hang <b>doors</b>", true), "es",
            u"<b>Ana &lt;i&gt;</b> marcó <b>Hang &lt;b&gt;doors&lt;/b&gt;</b>"_s },
    };
    for (const auto &c : cases) {
        const AppLocalizations l10n(QString::fromLatin1(c.language));
        EXPECT_EQ(checklistHistoryText(c.entry, l10n), c.shown) << c.language;
    }
    // A key outside the fixed items gives no value rather than a made-up label.
    EXPECT_EQ(fixedChecklistItemLabel(u"c7"_s, AppLocalizations(u"en"_s)), std::nullopt);
}

TEST(ChecklistRules, TimesReadAsAgesClocksOrDates)
{
    const AppLocalizations l10n(u"en"_s);
    // This is local time, while the moments below are written in UTC. The functions must convert
    // back before they show a clock or a date.
    const QDateTime now(QDate(2026, 6, 20), QTime(14, 30));
    // Gives the moment that many seconds before now as ISO text; a negative number gives one in
    // the future.
    const auto ago
        = [&now](qint64 seconds) { return now.addSecs(-seconds).toUTC().toString(Qt::ISODate); };
    // Ages go from minutes to hours to days, and 45 days back becomes a date, 6 May written month
    // first. A moment ten minutes ahead reads as "Just now", and text that is no time gives an
    // empty string.
    const QList<std::pair<QString, QString>> relative { { ago(45LL * 86400), u"5/6/2026"_s },
        { ago(3 * 86400), u"3d"_s }, { ago(5 * 3600), u"5h"_s }, { ago(30), u"Just now"_s },
        { ago(59 * 60), u"59m"_s }, { ago(-600), u"Just now"_s }, { u"soon"_s, QString() } };
    for (const auto &[moment, text] : relative)
        EXPECT_EQ(checklistRelativeTime(moment, now, l10n), text) << moment.toStdString();

    // The parsed value is dereferenced unchecked, which holds because the text was just written in
    // ISO form from a valid time.
    const auto done = [&now](qint64 seconds) {
        return *DateTime::parse(now.addSecs(-seconds).toUTC().toString(Qt::ISODate));
    };
    // Thirty hours before 14:30 on the 20th is 08:30 on the 19th, hence "Yesterday". Ten days back
    // gives the date alone.
    const QList<std::pair<DateTime, QString>> doneTimes { { done(2 * 3600), u"12:30"_s },
        { done(30 * 3600), u"Yesterday 08:30"_s }, { done(3 * 86400), u"3d days ago"_s },
        { done(10 * 86400), u"6/10/2026"_s } };
    for (const auto &[moment, text] : doneTimes)
        EXPECT_EQ(checklistDoneTime(moment, now, l10n), text);
    EXPECT_EQ(checklistHistoryTime(done(3600), now, l10n), u"Today 13:30"_s);
    // The history keeps the clock beside an old date, where the done time above shows only the
    // date.
    EXPECT_EQ(checklistHistoryTime(done(8 * 86400), now, l10n), u"6/12/2026 14:30"_s);
}

TEST(ChecklistRules, PendingItemsAndTheArea)
{
    const AppLocalizations l10n(u"en"_s);
    ProjectChecklist checklist;
    checklist.depositReceived = true;
    checklist.materialOrdered = true;
    EXPECT_EQ(checklistPendingItems(checklist, l10n), QStringList { u"Material not received"_s });
    // Stock material takes receipt off the pending list although materialReceived was never set.
    checklist.stockMaterial = true;
    EXPECT_TRUE(checklistPendingItems(checklist, l10n).isEmpty());
    ProjectChecklist open;
    open.tearoutRequired = true;
    // Ignoring the order removes that line only; receipt stays pending. Tear-out is listed because
    // it is required and not done.
    TextKeyMap<IgnoredItemInfo> ignored;
    ignored.insert(u"material_ordered"_s, IgnoredItemInfo {});
    open.ignoredItems = ignored;
    // The parentheses keep the commas in the braces from being read as extra macro arguments.
    EXPECT_EQ(checklistPendingItems(open, l10n),
        (QStringList { u"Deposit pending"_s, u"Material not received"_s, u"Tear-out pending"_s }));
}

TEST(ChecklistArea, FollowsTheUsersUnitAndIsImperialWithoutSettings)
{
    const AppLocalizations l10n(u"en"_s);
    UserSettings metric;
    metric.measurementUnit = u"metric"_s;
    UserSettings imperial;
    imperial.measurementUnit = u"imperial"_s;
    // The area is given in square feet: 100 * 0.0929 is 9.29 square metres, shown with one decimal
    // as 9.3.
    EXPECT_EQ(checklistArea(100, metric, l10n), u"9.3 sq m"_s);
    EXPECT_EQ(checklistArea(100, imperial, l10n), u"100.0 sq ft"_s);
    // Settings may be absent altogether, and the area then stays in square feet.
    EXPECT_EQ(checklistArea(100, std::nullopt, l10n), u"100.0 sq ft"_s);
}

} // namespace checklistrulestest
