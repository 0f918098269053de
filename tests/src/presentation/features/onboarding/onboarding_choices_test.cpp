/*
 * Checks the list functions behind the onboarding choices: switching modules on and off, telling
 * whether the set of disabled modules changed, and toggling and listing interests. They take lists
 * and return new values, so the tests need no window or backend. Order matters in some results and
 * not in others, and the cases pin down which.
 */
#include "presentation/features/onboarding/onboarding_choices.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct SwitchCase {
    const char *name;
    // Holds the modules that are off, so switching one on removes its key and switching it off
    // adds it.
    QStringList disabled;
    const char *key;
    bool on;
    QStringList expected;
};

class SwitchedModule : public testing::TestWithParam<SwitchCase> { };

TEST_P(SwitchedModule, KeepsAnOrderedSet)
{
    const SwitchCase &c = GetParam();
    EXPECT_EQ(switchedModule(c.disabled, QString::fromLatin1(c.key), c.on), c.expected);
}

// Repeating a switch changes nothing: a key already in the list is not added twice, and turning on
// a module that isn't listed leaves the others alone.
INSTANTIATE_TEST_SUITE_P(Switches, SwitchedModule,
    testing::Values(SwitchCase { "offAddsAtTheEnd", { u"project_card.notes"_s }, "quotes", false,
                        { u"project_card.notes"_s, u"quotes"_s } },
        SwitchCase { "offTwiceAddsOnce", { u"quotes"_s }, "quotes", false, { u"quotes"_s } },
        SwitchCase { "onRemoves", { u"quotes"_s, u"orders"_s }, "quotes", true, { u"orders"_s } },
        SwitchCase { "onOfAnEnabledModule", { u"orders"_s }, "quotes", true, { u"orders"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

struct ChangeCase {
    const char *name;
    QStringList initial;
    QStringList current;
    bool changed;
};

class ModulesChanged : public testing::TestWithParam<ChangeCase> { };

TEST_P(ModulesChanged, IgnoresTheOrder)
{
    const ChangeCase &c = GetParam();
    EXPECT_EQ(modulesChanged(c.initial, c.current), c.changed);
}

// The swapped case has equal lengths but different keys, so comparing sizes alone would miss it.
INSTANTIATE_TEST_SUITE_P(Changes, ModulesChanged,
    testing::Values(ChangeCase { "same", { u"a"_s, u"b"_s }, { u"a"_s, u"b"_s }, false },
        ChangeCase { "reordered", { u"a"_s, u"b"_s }, { u"b"_s, u"a"_s }, false },
        ChangeCase { "added", { u"a"_s }, { u"a"_s, u"b"_s }, true },
        ChangeCase { "removed", { u"a"_s, u"b"_s }, { u"a"_s }, true },
        ChangeCase { "swapped", { u"a"_s }, { u"b"_s }, true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(InterestPicks, ToggleAtTheEndAndListInCatalogueOrder)
{
    QStringList selected = { u"workflow"_s, u"calendar"_s };
    // The list grows to workflow, calendar, webhooks; the next toggle removes workflow, and the
    // last puts it back at the end.
    selected = toggledKey(selected, u"webhooks"_s);
    selected = toggledKey(selected, u"workflow"_s);
    selected = toggledKey(selected, u"workflow"_s);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(selected, (QStringList { u"calendar"_s, u"webhooks"_s, u"workflow"_s }));

    const QList<FeatureInterest> catalog = {
        { .key = u"workflow"_s, .recommended = true },
        { .key = u"webhooks"_s },
        { .key = u"calendar"_s, .recommended = true },
    };
    EXPECT_EQ(recommendedInterests(catalog), (QStringList { u"workflow"_s, u"calendar"_s }));
    QStringList picked;
    // The keys are passed with calendar first, yet workflow comes out first because the catalogue
    // sets the order.
    for (const FeatureInterest &entry : pickedEntries(catalog, { u"calendar"_s, u"workflow"_s }))
        picked << entry.key;
    EXPECT_EQ(picked, (QStringList { u"workflow"_s, u"calendar"_s }));
}

} // namespace
