#include "presentation/features/quotes/quote_page/lines/quote_line_groups.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quotelinegroupstest {

struct LineSpec {
    const char *name;
    const char *areaName = nullptr;
    const char *areaId = nullptr;
    qint64 units = 1;
    const char *type = nullptr;
};

QuoteLineItem lineOf(const LineSpec &spec)
{
    QuoteLineItem line;
    line.name = QString::fromUtf8(spec.name);
    if (spec.areaName)
        line.areaName = QString::fromUtf8(spec.areaName);
    if (spec.areaId)
        line.areaId = QString::fromUtf8(spec.areaId);
    if (spec.type)
        line.type = QString::fromUtf8(spec.type);
    line.areaUnits = spec.units;
    return line;
}

/// An entry written short: "---" a separator, "# Label xN" a header, "Shown" a line under a
/// header, "=Name" a line shown under its own name.
QString describe(const QuoteLineListEntry &entry)
{
    switch (entry.kind) {
    case QuoteLineListEntry::Kind::Separator:
        return u"---"_s;
    case QuoteLineListEntry::Kind::Header:
        return u"# "_s + entry.label + u" x"_s + QString::number(entry.units);
    case QuoteLineListEntry::Kind::Line:
        return entry.displayName ? *entry.displayName : u"="_s + entry.item.name;
    }
    return {};
}

struct GroupCase {
    const char *name;
    std::vector<LineSpec> lines;
    QStringList entries;
};

class QuoteLineGrouping : public testing::TestWithParam<GroupCase> { };

TEST_P(QuoteLineGrouping, GroupsByAreaInFirstSeenOrder)
{
    QList<QuoteLineItem> lines;
    for (const LineSpec &spec : GetParam().lines)
        lines.append(lineOf(spec));
    QStringList entries;
    for (const QuoteLineListEntry &entry : groupQuoteLines(lines))
        entries.append(describe(entry));
    EXPECT_EQ(entries, GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuoteLineGrouping,
    testing::Values(GroupCase { "noLines", {}, {} },
        GroupCase { "sharedPrefixGroupsAndSingleStaysWhole",
            { { "Kitchen - Base 30" }, { "Kitchen - Wall 30" }, { "Pantry - Tall 84" } },
            { u"# Kitchen x1"_s, u"Base 30"_s, u"Wall 30"_s, u"=Pantry - Tall 84"_s } },
        GroupCase { "nothingRecognisedKeepsStoredOrder", { { "Pantry - Tall 84" }, { "Install" } },
            { u"=Pantry - Tall 84"_s, u"=Install"_s } },
        GroupCase { "areaNameWithoutPrefixKeepsFullName",
            { { "Base 30", "Kitchen" }, { "Wall 30", "Kitchen" } },
            { u"# Kitchen x1"_s, u"Base 30"_s, u"Wall 30"_s } },
        GroupCase { "sameLabelDifferentIdsAreTwoGroups",
            { { "Base", "Kitchen", "a1" }, { "Wall", "Kitchen", "a2" } },
            { u"# Kitchen x1"_s, u"Base"_s, u"---"_s, u"# Kitchen x1"_s, u"Wall"_s } },
        GroupCase { "sharedIdTakesFirstName",
            { { "Base", "Kitchen", "a1" }, { "Wall", "Cozinha", "a1" } },
            { u"# Kitchen x1"_s, u"Base"_s, u"Wall"_s } },
        GroupCase { "ungroupedStandWhereTheFirstOfThemIs",
            { { "Delivery" }, { "Base", "Kitchen" }, { "Install" }, { "Tall", "Pantry" } },
            { u"=Delivery"_s, u"=Install"_s, u"---"_s, u"# Kitchen x1"_s, u"Base"_s, u"---"_s,
                u"# Pantry x1"_s, u"Tall"_s } },
        GroupCase { "ungroupedAfterAGroupHaveNoSeparator",
            { { "Base", "Kitchen" }, { "Install" }, { "Tall", "Pantry" } },
            { u"# Kitchen x1"_s, u"Base"_s, u"=Install"_s, u"---"_s, u"# Pantry x1"_s,
                u"Tall"_s } },
        GroupCase { "emptyAreaNeverOpensAGroup",
            { { "Base", "Kitchen" }, { "Laundry", "Laundry", nullptr, 1, "area_empty" } },
            { u"# Kitchen x1"_s, u"Base"_s, u"=Laundry"_s } },
        GroupCase { "unitsFromTheFirstLineAboveOne",
            { { "Base", "Kitchen", nullptr, 1 }, { "Wall", "Kitchen", nullptr, 3 } },
            { u"# Kitchen x3"_s, u"Base"_s, u"Wall"_s } },
        GroupCase { "prefixAtTheStartIsNoPrefix", { { " - Base" }, { " - Wall" } },
            { u"= - Base"_s, u"= - Wall"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace quotelinegroupstest
