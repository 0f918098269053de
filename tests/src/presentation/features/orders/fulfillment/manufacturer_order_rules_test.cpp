/*
 * Checks which problems of a delivery still lack a claim, what the claim button and menu offer,
 * what the order fields send, and when the manufacturer picker keeps or drops the user's choice.
 * The rules are plain functions, called on small records from the helpers below, often through
 * tables whose loops print the failing case. The form tests work on a real ManufacturerOrderForm:
 * present hands it an order, setting the picker's index stands for the user choosing, and the
 * signals are collected in local variables. Their steps depend on each other, because what present
 * shows depends on the choice made before it.
 */
#include "presentation/features/orders/fulfillment/manufacturer_order_form.h"
#include "presentation/features/orders/fulfillment/manufacturer_order_rules.h"

#include "ui/dropdown.h"

#include <gtest/gtest.h>

#include <QComboBox>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// A null catalogItem leaves the field unset, which stands for a line without a catalog item.
DeliveryItem problemItem(const char *catalogItem, const char *status, qint64 box = 0)
{
    DeliveryItem made;
    made.box = box;
    if (catalogItem)
        made.catalogItemId = QString::fromLatin1(catalogItem);
    made.status = QString::fromLatin1(status);
    return made;
}

// Sets no box, so the result is a claim that does not name its line; onLine adds one. sent fills
// sentAt with a fixed time, and the tests depend only on whether it is there.
ClaimRecord claim(
    const char *delivery, const char *catalogItem, const char *status, bool sent = false)
{
    ClaimRecord made;
    made.id = u"c"_s;
    made.deliveryId = QString::fromLatin1(delivery);
    if (catalogItem)
        made.catalogItemId = QString::fromLatin1(catalogItem);
    made.status = QString::fromLatin1(status);
    if (sent)
        made.sentAt = DateTime::parse(u"2026-03-05T10:00:00Z");
    return made;
}

// Box 0 is a real line, so a claim put on it differs from one that names no line at all.
ClaimRecord onLine(ClaimRecord made, qint64 box)
{
    made.box = box;
    return made;
}

// One delivery "d1": box 0 of item 5 damaged, box 1 without an item missing, box 2 of item 6
// fine, box 3 of item 5 again (its other hinge) damaged.
DeliveryRecord delivery()
{
    DeliveryRecord made;
    made.id = u"d1"_s;
    // Three of the four lines are problems, the count the noClaims case expects. Item 5 stands on
    // two lines and one line has no item, so matching claims by item alone would give wrong
    // counts.
    made.items = { problemItem("5", "damaged", 0), problemItem(nullptr, "missing", 1),
        problemItem("6", "ok", 2), problemItem("5", "damaged", 3) };
    return made;
}

// unclaimed is the number of problem lines no claim covers, and name is printed when the case
// fails.
struct ClaimsCase {
    const char *name;
    QList<ClaimRecord> claims;
    int unclaimed;
    ClaimButton button;
};

TEST(ManufacturerOrderRules, UnclaimedProblemsAndTheClaimButton)
{
    // An unclaimed problem decides first: the button is open even if other claims exist. With
    // every problem claimed it is send while one claim is still open, otherwise none. In
    // storedWithoutTheLine the claim on item 5 takes box 0 and the one without an item takes box
    // 1, so box 3 remains and the count is 1.
    const ClaimsCase cases[] = {
        { "noClaims", {}, 3, ClaimButton::open },
        // A claim on one line of item 5 leaves its other line unclaimed.
        { "oneLineOfTheItemClaimed", { onLine(claim("d1", "5", "submitted"), 0) }, 2,
            ClaimButton::open },
        { "everyLineClaimedNoneOpen",
            { onLine(claim("d1", "5", "submitted"), 0), onLine(claim("d1", nullptr, "resolved"), 1),
                onLine(claim("d1", "5", "submitted"), 3) },
            0, ClaimButton::none },
        { "everyLineClaimedOneOpen",
            { onLine(claim("d1", "5", "resolved"), 0), onLine(claim("d1", nullptr, "submitted"), 1),
                onLine(claim("d1", "5", "open"), 3) },
            0, ClaimButton::send },
        // Claims stored before they named their line are on the first problem line of their
        // item; two absent items are the same item.
        { "storedWithoutTheLine",
            { claim("d1", "5", "submitted"), claim("d1", nullptr, "resolved") }, 1,
            ClaimButton::open },
        // A claim of another delivery, or on the box that was fine, covers nothing here.
        { "otherDelivery",
            { onLine(claim("d2", "5", "open"), 0), onLine(claim("d2", nullptr, "open"), 1) }, 3,
            ClaimButton::open },
        { "theFineBox", { onLine(claim("d1", "6", "open"), 2) }, 3, ClaimButton::open },
    };
    for (const ClaimsCase &c : cases) {
        EXPECT_EQ(unclaimedProblems(delivery(), c.claims).size(), c.unclaimed) << c.name;
        EXPECT_EQ(claimButtonOf(delivery(), c.claims), c.button) << c.name;
    }
    // With no problems there is nothing unclaimed and no claim to send, so no button is offered.
    DeliveryRecord allFine;
    allFine.id = u"d3"_s;
    allFine.items = { problemItem("6", "ok") };
    EXPECT_EQ(claimButtonOf(allFine, {}), ClaimButton::none);
}

TEST(ManufacturerOrderRules, TheClaimsSectionShowsForAClaimOrAnUnclaimedProblem)
{
    OrderFulfillment fulfillment;
    EXPECT_FALSE(showsClaims(fulfillment));
    fulfillment.deliveries = { delivery() };
    EXPECT_TRUE(showsClaims(fulfillment));
    fulfillment.deliveries.first().items = { problemItem("6", "ok") };
    EXPECT_FALSE(showsClaims(fulfillment));
    // The claim names a delivery the order does not hold and is already closed, yet the section
    // shows: a claim counts here without its delivery being looked up.
    fulfillment.claims = { claim("d9", "1", "closed") };
    EXPECT_TRUE(showsClaims(fulfillment));
}

TEST(ManufacturerOrderRules, TheClaimMenuResolvesOrReopens)
{
    // Only resolved and closed claims reopen, and sentAt decides to what: a claim that was sent
    // goes back to submitted, one that was not goes back to open. The other statuses, pending
    // included, lead to resolved.
    const struct {
        const char *status;
        bool sent;
        const char *next;
    } cases[] = {
        { "open", false, "resolved" },
        { "submitted", true, "resolved" },
        { "pending", false, "resolved" },
        { "resolved", false, "open" },
        { "resolved", true, "submitted" },
        { "closed", false, "open" },
        { "closed", true, "submitted" },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(nextClaimStatus(claim("d1", "5", c.status, c.sent)), QString::fromLatin1(c.next))
            << c.status << (c.sent ? " sent" : " not sent");
    }
}

TEST(ManufacturerOrderRules, WhatTheFieldsSend)
{
    // The dealer PO goes with the status only when the user changed it.
    EXPECT_EQ(markOrderedChanges(u"   "_s, u"PO 9"_s),
        (Json { { "order_status", "ordered" }, { "dealer_po", nullptr } }));
    // The text is trimmed before it is compared and sent. Blank text over a stored PO sends null
    // to clear it, while " PO 12 " over a stored "PO 12" is no change and leaves the key out.
    EXPECT_EQ(markOrderedChanges(u" PO 12 "_s, std::nullopt),
        (Json { { "order_status", "ordered" }, { "dealer_po", "PO 12" } }));
    EXPECT_EQ(
        markOrderedChanges(u" PO 12 "_s, u"PO 12"_s), (Json { { "order_status", "ordered" } }));
    EXPECT_EQ(markOrderedChanges(u""_s, std::nullopt), (Json { { "order_status", "ordered" } }));
    EXPECT_FALSE(differsFromStored(u" PO 12"_s, u"PO 12"_s));
    // Blank text and no stored value count as equal, so an untouched empty field is not sent as a
    // change.
    EXPECT_FALSE(differsFromStored(u"  "_s, std::nullopt));
    EXPECT_TRUE(differsFromStored(u""_s, u"PO 12"_s));
    EXPECT_EQ(trimmedOrNull(u""_s), Json(nullptr));

    // Blank is accepted because the address may be left out, and spaces around an address do not
    // matter. A space inside, a missing @, a domain without a dot, or "@." with nothing around its
    // signs is refused.
    const struct {
        const char *email;
        bool accepted;
    } emails[] = { { "", true }, { "  ", true }, { "orders@oak.example", true },
        { " orders@oak.example ", true }, { "@.", false }, { "orders.oak.example", false },
        { "orders@oak", false }, { "a b@oak.example", false } };
    for (const auto &c : emails)
        EXPECT_EQ(isAcceptedSupplierEmail(QString::fromLatin1(c.email)), c.accepted) << c.email;
}

TEST(ManufacturerOrderRules, TheHeadlineNamesWhatTheOrderHas)
{
    FulfillmentOrder order;
    // Qt compares a null and an empty QString as equal, so this does not tell the two apart. The
    // separator appears only when both number and title are there.
    EXPECT_EQ(orderHeadline(order), QString());
    order.number = u"O-2026-0007"_s;
    EXPECT_EQ(orderHeadline(order), u"O-2026-0007"_s);
    order.projectTitle = u"Miller kitchen"_s;
    EXPECT_EQ(orderHeadline(order), u"O-2026-0007 · Miller kitchen"_s);
    order.number.reset();
    EXPECT_EQ(orderHeadline(order), u"Miller kitchen"_s);
}

TEST(ManufacturerOrderForm, IsNarrowBelow560Wide)
{
    ManufacturerOrderForm form;
    // Qt holds back the resize event of a hidden widget until it is shown, so the form is shown
    // first for each resize to take effect at once.
    form.show();
    form.resize(559, 300);
    EXPECT_TRUE(form.isNarrow());
    form.resize(560, 300);
    EXPECT_FALSE(form.isNarrow());
}

Manufacturer maker(const QString &id, const QString &name)
{
    Manufacturer manufacturer;
    manufacturer.id = id;
    manufacturer.name = name;
    return manufacturer;
}

// A reload answered for a save made before the user chose a manufacturer shows the choice
// still; the order that names it, or a failed save, hands the picker back to the order.
TEST(ManufacturerOrderForm, AChoiceOutlivesAReloadAnsweredForAnEarlierSave)
{
    ManufacturerOrderForm form;
    auto *picker = form.findChild<ui::Dropdown *>(u"manufacturerOrderMaker"_s);
    QStringList saved;
    QObject::connect(&form, &ManufacturerOrderForm::manufacturerChosen,
        [&saved](const QString &id) { saved << id; });
    const Manufacturer oak = maker(u"m1"_s, u"Oak Works"_s);
    const Manufacturer elm = maker(u"m2"_s, u"Elm Cabinets"_s);
    FulfillmentOrder order;
    order.id = u"o1"_s;
    order.dealerPo = u"PO 4471"_s;
    form.present(order, { oak, elm }, u"—"_s, false);
    picker->setCurrentIndex(1);
    EXPECT_EQ(saved, QStringList { u"m2"_s });

    // The order still names no manufacturer, as a reload for an earlier save would, so the picker
    // must stay on the user's choice.
    form.present(order, { oak, elm }, u"—"_s, false);
    EXPECT_EQ(picker->currentText(), u"Elm Cabinets"_s) << "the earlier save's reload";
    // Once an order names m2 the choice is settled and no longer held, so the next order, naming
    // m1, moves the picker to Oak Works.
    order.manufacturerId = u"m2"_s;
    form.present(order, { oak, elm }, u"—"_s, false);
    order.manufacturerId = u"m1"_s;
    form.present(order, { oak, elm }, u"—"_s, false);
    EXPECT_EQ(picker->currentText(), u"Oak Works"_s) << "another's change, once the order named it";

    picker->setCurrentIndex(1);
    // Drops the held choice, so the next present shows the order's own m1 and not the m2 just
    // picked.
    form.forgetChoice();
    form.present(order, { oak, elm }, u"—"_s, false);
    EXPECT_EQ(picker->currentText(), u"Oak Works"_s) << "a failed save";
    // The two entries come from the two setCurrentIndex calls. The five calls of present add none,
    // though one of them moves the picker from Elm to Oak.
    EXPECT_EQ(saved, (QStringList { u"m2"_s, u"m2"_s })) << "a reload saves nothing";
}

// The entry that makes a manufacturer is offered only to whom may keep the catalog, last; it is
// an action: choosing it asks for the new manufacturer, saves no choice and leaves the picker on
// the manufacturer it showed.
TEST(ManufacturerOrderForm, TheNewManufacturerEntryAsksAndIsNoChoice)
{
    ManufacturerOrderForm form;
    auto *picker = form.findChild<ui::Dropdown *>(u"manufacturerOrderMaker"_s);
    int asked = 0;
    QStringList saved;
    QObject::connect(&form, &ManufacturerOrderForm::newManufacturerAsked, [&asked] { ++asked; });
    QObject::connect(&form, &ManufacturerOrderForm::manufacturerChosen,
        [&saved](const QString &id) { saved << id; });
    const Manufacturer oak = maker(u"m1"_s, u"Oak Works"_s);
    FulfillmentOrder order;
    order.id = u"o1"_s;
    order.manufacturerId = u"m1"_s;
    // The last argument says whether the user may add a manufacturer: false gives just the one
    // maker, true adds the entry after it, at index 1.
    form.present(order, { oak }, u"—"_s, false);
    EXPECT_EQ(picker->comboBox()->count(), 1);
    form.present(order, { oak }, u"—"_s, true);
    ASSERT_EQ(picker->comboBox()->count(), 2);
    EXPECT_EQ(picker->comboBox()->itemText(1), u"New manufacturer…"_s);
    EXPECT_EQ(picker->currentText(), u"Oak Works"_s);

    picker->setCurrentIndex(1);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(saved.isEmpty());
    // The picker has gone back from the entry to Oak Works by itself, and the empty list above
    // shows that this was not reported as a choice either.
    EXPECT_EQ(picker->currentText(), u"Oak Works"_s);
}

} // namespace
