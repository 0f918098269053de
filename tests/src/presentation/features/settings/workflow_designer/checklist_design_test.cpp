/*
 * Checks the checklist designer's data rules without a window: how a typed name becomes a key, how
 * a stored colour is read, and how edits change the lists. ChecklistDesign::of takes a working
 * copy from the job settings, its methods edit that copy, and appliedTo writes the result onto a
 * settings record given later. Most tests start from the same sample settings. Item styles are
 * kept by the item's text rather than its position, which explains several results for moves and
 * removals.
 */
#include "presentation/common/checklist/checklist_rules.h"
#include "presentation/features/settings/workflow_designer/checklist/checklist_design.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace checklistdesigntest {

using Json = nlohmann::ordered_json;

struct SlugCase {
    const char *name;
    const char *typed;
    const char *key;
};

class ChecklistCategorySlug : public testing::TestWithParam<SlugCase> { };

TEST_P(ChecklistCategorySlug, KeysATypedName)
{
    EXPECT_EQ(checklistCategorySlug(QString::fromUtf8(GetParam().typed)),
        QString::fromUtf8(GetParam().key));
}

// Runs of spaces and hyphens become one underscore and outer spaces vanish, so "  Site   visit "
// gives "site_visit". Letters outside ASCII are dropped, not replaced by a plain letter: "Ação"
// loses two letters and leaves "ao".
INSTANTIATE_TEST_SUITE_P(Names, ChecklistCategorySlug,
    testing::Values(SlugCase { "hyphenBetweenSpaces", "Final check - Site", "final_check_site" },
        SlugCase { "punctuationDropped", "Final Check!", "final_check" },
        SlugCase { "spacesAroundAndWithin", "  Site   visit ", "site_visit" },
        SlugCase { "lettersOutsideAsciiDropped", "Ação final", "ao_final" },
        SlugCase { "digitsAndUnderscoresKept", "Door_2 fit", "door_2_fit" }),
    [](const auto &info) { return std::string(info.param.name); });

struct ColorCase {
    const char *name;
    // No value means no colour is stored, which is a different input from empty text but reads the
    // same way.
    std::optional<const char *> stored;
    std::optional<QRgb> read; // none: the primary colour is drawn
};

class ChecklistCategoryColor : public testing::TestWithParam<ColorCase> { };

TEST_P(ChecklistCategoryColor, ReadsTheStoredText)
{
    const ColorCase &c = GetParam();
    const std::optional<QColor> color
        = checklistColor(c.stored ? std::optional(QString::fromLatin1(*c.stored)) : std::nullopt);
    // Fatal on purpose, because the next check dereferences the colour.
    ASSERT_EQ(color.has_value(), c.read.has_value());
    if (c.read)
        EXPECT_EQ(color->rgba(), *c.read);
}

// Six digits are read as fully opaque; with eight, the first two are the alpha, so "#801E88E5"
// keeps alpha 0x80. The hash is optional, and colour names such as "red" are refused.
INSTANTIATE_TEST_SUITE_P(Texts, ChecklistCategoryColor,
    testing::Values(ColorCase { "withHash", "#1E88E5", 0xFF1E88E5 },
        ColorCase { "withoutHash", "1E88E5", 0xFF1E88E5 },
        ColorCase { "opaqueAlphaGiven", "#FF1E88E5", 0xFF1E88E5 },
        ColorCase { "halfAlpha", "#801E88E5", 0x801E88E5 },
        ColorCase { "aWord", "red", std::nullopt }, ColorCase { "empty", "", std::nullopt },
        ColorCase { "none", std::nullopt, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

// A shop's stage checklist: four items on the delivery stage, of which the first two share an
// answer style and the last carries its own icon.
JobWorkflowSettings deliveryChecklist()
{
    JobWorkflowSettings settings;
    settings.autoScheduleRules.enabled = true;
    settings.autoScheduleRules.templateToFabricationDays = 9;
    settings.checklistSettings.showDefaultItems = true;
    settings.checklistTemplates
        = { { u"delivery_check"_s,
                { u"Count boxes"_s, u"Check hinges"_s, u"Photo of damage"_s, u"Client signs"_s } },
              { u"template"_s, { u"Measure walls"_s } } };
    settings.checklistCategoryOrder = { u"template"_s, u"delivery_check"_s };
    // "template" belongs to another stage than "delivery_check", which later tests use to tell
    // assigned, unassigned and orphaned categories apart.
    settings.checklistCategoryStages
        = { { u"delivery_check"_s, u"st-delivery"_s }, { u"template"_s, u"st-measure"_s } };
    settings.checklistCategoryColors = { { u"delivery_check"_s, u"#43A047"_s } };
    // Keyed first by category and then by the item's text, so a style follows its item when the
    // order changes.
    settings.checklistItemStyles = { { u"delivery_check"_s,
        OpaqueJson(Json { { "Count boxes", { { "options", { "All there", "Missing" } } } },
            { "Client signs", { { "icon", "draw" } } } }) } };
    return settings;
}

struct MoveCase {
    const char *name;
    int from;
    // Row the item is dropped in front of, counted before the item is taken out; the number of
    // items means after the last one.
    int to;
    std::vector<const char *> order;
};

class ChecklistItemMove : public testing::TestWithParam<MoveCase> { };

TEST_P(ChecklistItemMove, PutsTheItemBeforeTheDropRowAndKeepsItsStyle)
{
    const MoveCase &c = GetParam();
    ChecklistDesign design = ChecklistDesign::of(deliveryChecklist());
    design.moveItem(u"delivery_check"_s, c.from, c.to);
    QStringList expected;
    for (const char *item : c.order)
        expected.append(QString::fromLatin1(item));
    EXPECT_EQ(design.itemsOf(u"delivery_check"_s), expected);
    // The options must still be found after each move, even though "Count boxes" itself changes
    // place.
    EXPECT_EQ(design.optionsOf(u"delivery_check"_s, u"Count boxes"_s),
        QStringList({ u"All there"_s, u"Missing"_s }));
}

// Moving 0 to 3 takes the first item out, which shifts the rest up by one, so it lands at index 2,
// between "Photo of damage" and "Client signs". Moving 3 to 0 needs no such shift, and 1 to 1
// changes nothing.
INSTANTIATE_TEST_SUITE_P(Drops, ChecklistItemMove,
    testing::Values(MoveCase { "firstAfterTheLast", 0, 4,
                        { "Check hinges", "Photo of damage", "Client signs", "Count boxes" } },
        MoveCase { "firstBetweenThirdAndFourth", 0, 3,
            { "Check hinges", "Photo of damage", "Count boxes", "Client signs" } },
        MoveCase { "lastToTheTop", 3, 0,
            { "Client signs", "Count boxes", "Check hinges", "Photo of damage" } },
        MoveCase { "dropOnItsOwnPlace", 1, 1,
            { "Count boxes", "Check hinges", "Photo of damage", "Client signs" } }),
    [](const auto &info) { return std::string(info.param.name); });

struct OptionsCase {
    const char *name;
    const char *item;
    const char *typed;
    Json styles; // the category's item styles after; null: the category has none left
};

class ChecklistItemOptions : public testing::TestWithParam<OptionsCase> { };

TEST_P(ChecklistItemOptions, StoresTheTrimmedLinesAndDropsEmptyStyles)
{
    const OptionsCase &c = GetParam();
    JobWorkflowSettings settings = deliveryChecklist();
    // Leaves a single style in the category, so emptying it also tests what happens to the
    // category's own entry.
    settings.checklistItemStyles = { { u"delivery_check"_s,
        OpaqueJson(Json { { "Count boxes", { { "options", { "All there", "Missing" } } } } }) } };
    ChecklistDesign design = ChecklistDesign::of(settings);
    design.setOptions(
        u"delivery_check"_s, QString::fromLatin1(c.item), QString::fromLatin1(c.typed));
    // The lookup gives a pointer that is null when the category has no entry.
    const OpaqueJson *styles = design.itemStyles.value(u"delivery_check");
    if (c.styles.is_null())
        EXPECT_EQ(styles, nullptr);
    else
        EXPECT_EQ(styles ? styles->json() : Json(), c.styles);
}

// " Yes \n\nNo" becomes "Yes" and "No". Text with nothing but blanks removes the item's style, and
// as that was the last one the category's entry goes as well, rather than staying as an empty
// object.
INSTANTIATE_TEST_SUITE_P(Lines, ChecklistItemOptions,
    testing::Values(OptionsCase { "blankLinesAndSpacesDropped", "Check hinges", " Yes \n\nNo",
                        Json { { "Count boxes", { { "options", { "All there", "Missing" } } } },
                            { "Check hinges", { { "options", { "Yes", "No" } } } } } },
        OptionsCase { "emptiedLastStyleRemovesTheCategory", "Count boxes", "  \n", Json() },
        OptionsCase { "replacesTheOptions", "Count boxes", "Complete\nShort by one",
            Json { { "Count boxes", { { "options", { "Complete", "Short by one" } } } } } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ChecklistDesign, ShowsStageCategoriesUnassignedOnesAndKeysOnlyInTheOrder)
{
    JobWorkflowSettings settings = deliveryChecklist();
    // The order names "final_check", which has no items, and leaves out "delivery_check", which
    // has some.
    settings.checklistCategoryOrder = { u"template"_s, u"final_check"_s };
    settings.checklistCategoryStages.insert(u"final_check"_s, QString());
    settings.checklistTemplates.insert(u"touch_up"_s, { u"Paint edges"_s });
    const ChecklistDesign design = ChecklistDesign::of(settings);

    // Keys from the stored order come first, and categories missing from it follow, so none is
    // lost from view.
    EXPECT_EQ(design.order,
        QStringList({ u"template"_s, u"final_check"_s, u"delivery_check"_s, u"touch_up"_s }));
    EXPECT_EQ(design.categoriesOf(u"st-delivery"_s), QStringList { u"delivery_check"_s });
    // An empty stage id and a missing one both count as unassigned.
    EXPECT_EQ(design.unassigned(), QStringList({ u"final_check"_s, u"touch_up"_s }));
    EXPECT_TRUE(design.itemsOf(u"final_check"_s).isEmpty());
    // An orphan points to a stage that is not in the given list. "template" points to
    // "st-measure", while the unassigned categories have no stage and do not count.
    EXPECT_EQ(design.orphans({ u"st-delivery"_s }), QStringList { u"template"_s });
}

TEST(ChecklistDesign, RemovingOneOfTwoEqualItemsTakesTheirSharedStyle)
{
    JobWorkflowSettings settings = deliveryChecklist();
    settings.checklistTemplates.insert(u"delivery_check"_s, { u"Count boxes"_s, u"Count boxes"_s });
    ChecklistDesign design = ChecklistDesign::of(settings);
    design.removeItem(u"delivery_check"_s, 1);
    EXPECT_EQ(design.itemsOf(u"delivery_check"_s), QStringList { u"Count boxes"_s });
    const OpaqueJson *styles = design.itemStyles.value(u"delivery_check");
    ASSERT_NE(styles, nullptr);
    // Both items shared one style under the same text, so it goes even though an equal item
    // remains; the style of "Client signs" is left alone.
    EXPECT_FALSE(styles->json().contains("Count boxes"));
    EXPECT_TRUE(styles->json().contains("Client signs"));
}

// The section edits on the record it took; the orphan dialog meanwhile gave "template" another
// stage. The section's save must keep that and still bring its own new category.
TEST(ChecklistDesign, SavesOnlyItsOwnCategoriesOverTheNewestRecord)
{
    ChecklistDesign design = ChecklistDesign::of(deliveryChecklist());
    ASSERT_TRUE(design.addCategory(u"site_survey"_s, u"st-delivery"_s, u"architecture"_s));
    design.addItem(u"site_survey"_s, u"Check floor level"_s);
    design.removeCategory(u"delivery_check"_s);
    // A key that is already in use is refused, and the category added earlier keeps its items and
    // icon.
    EXPECT_FALSE(design.addCategory(u"site_survey"_s, u"st-delivery"_s, std::nullopt));

    // Stands for the record as it is at save time, changed in two places since the design was
    // taken.
    JobWorkflowSettings newest = deliveryChecklist();
    newest.checklistCategoryStages.insert(u"template"_s, u"st-install"_s);
    newest.autoScheduleRules.fabricationToInstallDays = 5;
    const JobWorkflowSettings saved = design.appliedTo(newest);

    // The new category goes to the end of the order and the removed one leaves it.
    EXPECT_EQ(saved.checklistCategoryOrder, QStringList({ u"template"_s, u"site_survey"_s }));
    // The design never touched "template", so its own older "st-measure" must not overwrite the
    // newer stage.
    EXPECT_EQ(*saved.checklistCategoryStages.value(u"template"), u"st-install"_s);
    EXPECT_EQ(*saved.checklistCategoryStages.value(u"site_survey"), u"st-delivery"_s);
    EXPECT_EQ(*saved.checklistCategoryIcons.value(u"site_survey"), u"architecture"_s);
    EXPECT_EQ(
        *saved.checklistTemplates.value(u"site_survey"), QStringList { u"Check floor level"_s });
    // A removed category has to leave every map, or its colour or styles would stay behind under a
    // key that no longer exists.
    for (const auto *key : { u"delivery_check" }) {
        EXPECT_FALSE(saved.checklistTemplates.contains(key));
        EXPECT_FALSE(saved.checklistCategoryStages.contains(key));
        EXPECT_FALSE(saved.checklistCategoryColors.contains(key));
        EXPECT_FALSE(saved.checklistItemStyles.contains(key));
    }
    // Settings outside the checklist categories come from the newest record, including the 5 days
    // set after the design was taken.
    EXPECT_EQ(saved.autoScheduleRules, newest.autoScheduleRules);
    EXPECT_EQ(saved.checklistSettings, newest.checklistSettings);
}

} // namespace checklistdesigntest
