/*
 * Checks which activity types the picker offers, in what order, and with what name, icon and
 * colour. Most tests call the static entries function with a language, a colour lookup, the
 * company's types and the key currently chosen, and need no widget. The last one shows a real
 * field and picks from its overlay with simulated mouse and keyboard input.
 */
#include "presentation/common/calendar/activity_type_field.h"
#include "presentation/common/widgets/fields/dropdown_overlay.h"

#include <QLineEdit>
#include <QListWidget>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace activitytypefieldtest {

// Keeps the order of the items, so comparing the result with a list checks order as well as
// content.
QStringList keysOf(const QList<DropdownItem> &items)
{
    QStringList keys;
    for (const DropdownItem &item : items)
        keys.append(item.value.toString());
    return keys;
}

CompanyActivityType companyType(const QString &key, const QString &name)
{
    CompanyActivityType type;
    type.key = key;
    type.name = name;
    type.colorHex = u"#00796B"_s;
    return type;
}

// The order matters: it is the order in which the picker must list the built-in types.
const QStringList kBuiltIn { u"template"_s, u"fabrication"_s, u"layout"_s, u"install"_s,
    u"invoice"_s, u"repair"_s, u"delivery"_s, u"appointment"_s, u"measurement"_s, u"inspection"_s,
    u"removal"_s, u"pickup"_s, u"estimate"_s };

TEST(ActivityTypeField, CompanyTypesComeFirstThenTheBuiltInOnes)
{
    const AppLocalizations l10n(u"en"_s);
    EXPECT_EQ(
        keysOf(ActivityTypeField::entries(l10n, ActivityTypeLookup(), {}, u"install"_s)), kBuiltIn);
    const auto items = ActivityTypeField::entries(
        l10n, ActivityTypeLookup(), { companyType(u"sealing"_s, u"Sealing"_s) }, u"sealing"_s);
    EXPECT_EQ(keysOf(items), QStringList { u"sealing"_s } + kBuiltIn);
    EXPECT_EQ(items.front().text, u"Sealing"_s);
    // A QColor made from a plain number ignores the alpha bits and is opaque, so 0x00796B equals
    // the "#00796B" set in companyType.
    EXPECT_EQ(items.front().iconColor, QColor(0x00796B));
}

// "Field measure" and "Measurement" are two types: no language may give them one name.
TEST(ActivityTypeField, EveryBuiltInTypeHasItsOwnNameInEveryLanguage)
{
    for (const auto &[language, country] :
        { std::pair { u"en"_s, QString() }, { u"pt"_s, u"BR"_s }, { u"es"_s, QString() } }) {
        const auto items = ActivityTypeField::entries(
            AppLocalizations(language, country), ActivityTypeLookup(), {}, u"install"_s);
        // Ensures a full list first, so a shortfall in the set below can only come from two types
        // sharing a name.
        ASSERT_EQ(keysOf(items), kBuiltIn) << language.toStdString();
        QSet<QString> names;
        for (const DropdownItem &item : items)
            names.insert(item.text);
        EXPECT_EQ(names.size(), kBuiltIn.size()) << language.toStdString();
    }
}

// A key that is neither built in nor among the company's types is added after the others, with the
// key itself as its text. The list therefore has one entry more than kBuiltIn.
TEST(ActivityTypeField, ARetiredKeyStillShowsInBlueGrey)
{
    const auto items = ActivityTypeField::entries(
        AppLocalizations(u"en"_s), ActivityTypeLookup(), {}, u"polishing"_s);
    ASSERT_EQ(items.size(), kBuiltIn.size() + 1);
    EXPECT_EQ(items.last().text, u"polishing"_s);
    EXPECT_EQ(items.last().iconName, u"event"_s);
    EXPECT_EQ(items.last().iconColor, QColor::fromRgba(0xFF607D8B));
}

// The built-in types were offered in their own colours, whatever the company chose for them.
TEST(ActivityTypeField, ABuiltInTypeIsOfferedInTheCompanysColour)
{
    const QColor red(0xE5, 0x39, 0x35);
    // The lookup carries the company's colour for one built-in type; the icon must stay the type's
    // own.
    const ActivityTypeLookup types({ { ScheduledActivityType::Install, red } }, {});
    const auto items
        = ActivityTypeField::entries(AppLocalizations(u"en"_s), types, {}, u"install"_s);
    const auto install = std::ranges::find_if(
        items, [](const DropdownItem &item) { return item.value.toString() == u"install"_s; });
    ASSERT_NE(install, items.end());
    EXPECT_EQ(install->iconColor, red);
    EXPECT_EQ(install->iconName, u"home_repair_service"_s);
}

// With "install" chosen the inactive type is left out. With its own key chosen it appears, but
// last, whereas an active company type comes first.
TEST(ActivityTypeField, ATypeOutOfUseIsOfferedOnlyToTheActivityThatHasIt)
{
    CompanyActivityType retired = companyType(u"sealing"_s, u"Sealing"_s);
    retired.isActive = false;
    const AppLocalizations l10n(u"en"_s);
    EXPECT_EQ(
        keysOf(ActivityTypeField::entries(l10n, ActivityTypeLookup(), { retired }, u"install"_s)),
        kBuiltIn);
    const auto items
        = ActivityTypeField::entries(l10n, ActivityTypeLookup(), { retired }, u"sealing"_s);
    EXPECT_EQ(keysOf(items), kBuiltIn + QStringList { u"sealing"_s });
    EXPECT_EQ(items.last().text, u"Sealing"_s);
}

TEST(ActivityTypeField, PickingReportsTheKey)
{
    QWidget window;
    QStringList picked;
    // The window is its parent and deletes it; picked is declared before the field is created and
    // outlives the clicks that write to it.
    auto *field = new ActivityTypeField(
        AppLocalizations(u"en"_s), u"Type"_s, ActivityTypeLookup(), {}, u"layout"_s,
        [&picked](const QString &key) { picked.append(key); }, &window);
    (new QVBoxLayout(&window))->addWidget(field);
    window.resize(400, 700);
    window.show();
    EXPECT_EQ(field->displayText(), field->selectedItem()->text);
    // The click opens the overlay, which must exist before its search box and list can be used.
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(40, 20));
    ASSERT_NE(field->overlay(), nullptr);
    ASSERT_NE(field->overlay()->searchBox(), nullptr);
    QTest::keyClicks(field->overlay()->searchBox(), u"pickup"_s);
    QListWidget *list = field->overlay()->list();
    // Typing must narrow the list to a single row, so that row 0 is surely the one searched for.
    ASSERT_EQ(list->count(), 1);
    // Item views take mouse events on their viewport, and visualItemRect is in viewport
    // coordinates, so the click goes there and not to the list itself.
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    // Comparing the whole list also shows that the callback ran once, and not for the initial
    // "layout".
    EXPECT_EQ(picked, QStringList({ u"pickup"_s }));
}

} // namespace activitytypefieldtest
