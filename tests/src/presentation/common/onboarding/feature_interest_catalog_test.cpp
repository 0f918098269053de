/*
 * Pins the catalog of feature interests: its keys, groups, order, recommendations and texts. The
 * first test sorts the English catalog into its groups and compares the keys; the second walks the
 * English and Spanish catalogs side by side to separate what a language may change from what it
 * may not.
 */
#include "presentation/common/onboarding/feature_interest_catalog.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Reduces entries to their keys in the order given, so that whole lists can be compared at once.
QStringList keysOf(const QList<FeatureInterest> &entries)
{
    QStringList keys;
    for (const FeatureInterest &entry : entries)
        keys << entry.key;
    return keys;
}

TEST(FeatureInterestCatalog, HoldsTheStoredKeysByGroupInOrder)
{
    const QList<FeatureInterest> catalog = featureInterestCatalog(AppLocalizations(u"en"_s));
    // The group lists below hold 7, 3, 2, 1 and 2 keys, 15 together, so this size leaves no room
    // for an entry outside the listed groups. It also makes the index 7 used further down valid.
    ASSERT_EQ(catalog.size(), 15);
    QList<QStringList> byGroup;
    for (const FeatureInterestGroup group : kFeatureInterestGroups) {
        QList<FeatureInterest> members;
        // copy_if keeps the relative order, so each group's keys are expected in catalog order.
        std::copy_if(catalog.begin(), catalog.end(), std::back_inserter(members),
            [group](const FeatureInterest &entry) { return entry.group == group; });
        byGroup << keysOf(members);
    }
    EXPECT_EQ(byGroup,
        (QList<QStringList> {
            { u"chat_widget"_s, u"quote_widget"_s, u"visualizer"_s, u"lead_sources"_s,
                u"google_reviews"_s, u"client_portal"_s, u"sms"_s },
            { u"workflow"_s, u"calendar"_s, u"google_calendar"_s },
            { u"document_templates"_s, u"contracts"_s }, { u"quickbooks"_s },
            { u"import_data"_s, u"webhooks"_s } }));
    QList<FeatureInterest> recommended;
    std::copy_if(catalog.begin(), catalog.end(), std::back_inserter(recommended),
        [](const FeatureInterest &entry) { return entry.recommended; });
    // Recommended entries are gathered across the whole catalog, again in its order.
    EXPECT_EQ(keysOf(recommended),
        (QStringList { u"workflow"_s, u"calendar"_s, u"document_templates"_s, u"import_data"_s }));
    EXPECT_EQ(catalog.at(7).route, u"/settings/kanban-workflow-designer"_s);
    EXPECT_EQ(toString(FeatureInterestGroup::documents), u"FeatureInterestGroup.documents"_s);
}

TEST(FeatureInterestCatalog, ALanguageChangesOnlyTheTranslatedTexts)
{
    const QList<FeatureInterest> english = featureInterestCatalog(AppLocalizations(u"en"_s));
    const QList<FeatureInterest> spanish = featureInterestCatalog(AppLocalizations(u"es"_s));
    // The loop pairs entries by index, so unequal sizes must stop the test here.
    ASSERT_EQ(english.size(), spanish.size());
    for (qsizetype index = 0; index < english.size(); ++index) {
        const FeatureInterest &en = english.at(index);
        const FeatureInterest &es = spanish.at(index);
        EXPECT_EQ(es.key, en.key);
        EXPECT_EQ(es.group, en.group);
        EXPECT_EQ(es.route, en.route);
        EXPECT_EQ(es.icon, en.icon);
        EXPECT_EQ(es.recommended, en.recommended);
        EXPECT_NE(es.description, en.description) << en.key.toStdString();
        // Titles expected to read the same in both languages. The comparison below works both
        // ways: a listed title that differs fails, and so does an unlisted one that stays the
        // same.
        const bool fixedTitle
            = QStringList { u"visualizer"_s, u"google_calendar"_s, u"quickbooks"_s, u"webhooks"_s }
                  .contains(en.key);
        EXPECT_EQ(es.title == en.title, fixedTitle) << en.key.toStdString();
    }
    EXPECT_EQ(featureInterestGroupLabel(FeatureInterestGroup::customers, AppLocalizations(u"en"_s)),
        u"Win customers"_s);
    EXPECT_EQ(featureInterestGroupLabel(FeatureInterestGroup::data, AppLocalizations(u"es"_s)),
        u"Tus datos e IA"_s);
}

} // namespace
