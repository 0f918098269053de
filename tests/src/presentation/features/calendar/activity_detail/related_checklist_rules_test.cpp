/*
 * Checks the rules that pick a project's checklist items for a kind of visit, count their progress
 * and word the line under an item. Small items built by a helper are fed straight to the rule
 * functions, with no widgets involved. The category rules are checked per activity type, the
 * progress rules on lists with ignored items, and the detail line by changing one item step by
 * step, so the order of those changes matters.
 */
#include "presentation/features/calendar/activity_detail/related_checklist_rules.h"

#include "core/utils/time/date_time.h"
#include "l10n/app_localizations.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace relatedchecklistrulestest {

using Type = ScheduledActivityType;

// The name is derived from the id, and the people and times stay unset for a test to fill in.
CustomChecklistItem item(const QString &id, std::optional<QString> category, bool completed = false,
    bool ignored = false)
{
    CustomChecklistItem made;
    made.id = id;
    made.name = u"Item "_s + id;
    made.category = std::move(category);
    made.completed = completed;
    made.ignored = ignored;
    return made;
}

QStringList idsOf(const QList<CustomChecklistItem> &items)
{
    QStringList ids;
    for (const CustomChecklistItem &one : items)
        ids.append(one.id);
    return ids;
}

TEST(RelatedChecklist, EachKindOfVisitSeesItsOwnCategories)
{
    // One item per category, plus one without a category. The invoicing item is ignored, yet it is
    // still expected in the lists below: being ignored affects the counting, not the selection.
    ProjectChecklist checklist;
    checklist.customItems = QList<CustomChecklistItem> { item(u"m"_s, u"template_measurement"_s),
        item(u"t"_s, u"template"_s), item(u"i"_s, u"installation"_s), item(u"n"_s, std::nullopt),
        item(u"v"_s, u"invoicing"_s, false, true) };
    // Measurement and Template share two categories, and Install and Repair share one. Delivery
    // and Custom take the whole list, including the item without a category, and so give a new
    // item none. Inspection and Estimate match nothing here but still name a category for a new
    // item.
    const struct {
        Type type;
        QStringList shown;
        std::optional<QString> newCategory;
    } cases[] = {
        { Type::Measurement, { u"m"_s, u"t"_s }, u"template_measurement"_s },
        { Type::Template, { u"m"_s, u"t"_s }, u"template_measurement"_s },
        { Type::Install, { u"i"_s }, u"installation"_s },
        { Type::Repair, { u"i"_s }, u"installation"_s },
        { Type::Invoice, { u"v"_s }, u"invoicing"_s },
        { Type::Inspection, {}, u"inspection"_s },
        { Type::Estimate, {}, u"customer_site"_s },
        { Type::Delivery, { u"m"_s, u"t"_s, u"i"_s, u"n"_s, u"v"_s }, std::nullopt },
        { Type::Custom, { u"m"_s, u"t"_s, u"i"_s, u"n"_s, u"v"_s }, std::nullopt },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(idsOf(relatedChecklistItems(checklist, c.type)), c.shown) << int(c.type);
        // The first category of the list is the one a new item gets, so the order of the list
        // matters; an empty list means no category.
        const QStringList categories = relatedChecklistCategories(c.type);
        EXPECT_EQ(
            categories.isEmpty() ? std::nullopt : std::optional(categories.first()), c.newCategory)
            << int(c.type);
    }
    // A project without a checklist gives an empty list, even for a type that shows everything.
    EXPECT_TRUE(relatedChecklistItems(std::nullopt, Type::Delivery).isEmpty());
}

TEST(RelatedChecklist, IgnoredItemsCountForNeitherSide)
{
    // With four done and one ignored, the count is 4 of 4 and complete. An item both completed and
    // ignored adds to neither number, and a list with nothing left to count is not complete.
    const struct {
        const char *name;
        QList<CustomChecklistItem> items;
        int done;
        int counted;
        bool complete;
    } cases[] = {
        { "none", {}, 0, 0, false },
        { "all ignored", { item(u"1"_s, {}, true, true), item(u"2"_s, {}, false, true) }, 0, 0,
            false },
        { "four done, one ignored",
            { item(u"1"_s, {}, true), item(u"2"_s, {}, true), item(u"3"_s, {}, true),
                item(u"4"_s, {}, true), item(u"5"_s, {}, false, true) },
            4, 4, true },
        { "some open", { item(u"1"_s, {}, true), item(u"2"_s, {}) }, 1, 2, false },
    };
    for (const auto &c : cases) {
        const RelatedChecklistProgress progress = relatedChecklistProgress(c.items);
        EXPECT_EQ(progress.done, c.done) << c.name;
        EXPECT_EQ(progress.counted, c.counted) << c.name;
        EXPECT_EQ(progress.complete(), c.complete) << c.name;
    }
    // With nothing counted the fraction is zero rather than a division by zero.
    EXPECT_EQ(relatedChecklistProgress({}).fraction(), 0.0);
}

TEST(RelatedChecklist, TheDetailNamesWhoIgnoredOrCompletedAndWhen)
{
    const AppLocalizations en(u"en"_s);
    CustomChecklistItem ignored = item(u"1"_s, {}, true, true);
    ignored.ignoredByName = u"Ana"_s;
    // An unreadable time is dropped from the line while the name stays. The item is also completed
    // by Bo, but the ignoring takes precedence.
    ignored.ignoredAt = u"not a time"_s;
    ignored.completedByName = u"Bo"_s;
    EXPECT_EQ(relatedChecklistDetail(ignored, en), u"Ignored • Ana"_s);

    ignored.ignoredAt = u"2026-03-05T14:30:00Z"_s;
    const QString at = relatedChecklistDetail(ignored, en);
    EXPECT_TRUE(at.startsWith(u"Ignored • Ana • "_s)) << at.toStdString();
    // The expected time is converted to the zone of the machine running the test, so the check
    // holds in any zone.
    const QString localTime = QDateTime(QDate(2026, 3, 5), QTime(14, 30), QTimeZone::utc())
                                  .toLocalTime()
                                  .toString(u"HH:mm"_s);
    EXPECT_TRUE(at.endsWith(localTime)) << at.toStdString();

    // Nobody named for the ignoring: the completion speaks, when someone is named for it.
    ignored.ignoredByName.reset();
    EXPECT_EQ(relatedChecklistDetail(ignored, en), u"Bo"_s);
    // Bo's name is still stored, but without the completed flag it is not shown.
    ignored.completed = false;
    EXPECT_EQ(relatedChecklistDetail(ignored, en), QString());
}

} // namespace relatedchecklistrulestest
