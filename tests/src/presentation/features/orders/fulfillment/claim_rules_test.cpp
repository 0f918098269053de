/*
 * Checks the rules that pair a delivery's problem lines with its claims, and the texts and request
 * bodies the claim step derives from them. The cases build an order's fulfillment in memory with
 * itemOf and claimOf, pass it to claims::match with a delivery id, and read the result: the
 * problems with the claim found for each, the lines still to claim, and the ids of claims still
 * open. Lines taken from that result then go through markOf and claimBody, so the matching decides
 * what those two are given. The last case covers the claim e-mail's field checks, which need no
 * fulfillment.
 */
#include "l10n/app_localizations.h"
#include "presentation/features/orders/fulfillment/claim_rules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// An empty catalogId leaves catalogItemId unset, the state of a line that names no catalog item.
// The ordered quantity is fixed at 3, so a claim that falls back on it can be told from one that
// uses an explicit qty.
DeliveryItem itemOf(
    qint64 box, const char *catalogId, const char *status, std::optional<qint64> qty = {})
{
    DeliveryItem item;
    item.box = box;
    if (*catalogId)
        item.catalogItemId = QString::fromLatin1(catalogId);
    item.status = QString::fromLatin1(status);
    item.qty = qty;
    item.orderedQty = 3;
    return item;
}

// The claim's box is left unset, so it can be matched by its catalog item alone; a test that needs
// a claim tied to one line sets box itself.
ClaimRecord claimOf(const char *id, const char *delivery, const char *catalogId, const char *status)
{
    ClaimRecord claim;
    claim.id = QString::fromLatin1(id);
    claim.deliveryId = QString::fromLatin1(delivery);
    claim.catalogItemId = QString::fromLatin1(catalogId);
    claim.status = QString::fromLatin1(status);
    return claim;
}

// Delivery 7: A damaged and claimed (open), B missing and not claimed, C fine, D wrong but
// naming no catalog item; a claim of delivery 8 names B too.
OrderFulfillment shop()
{
    DeliveryRecord seven;
    seven.id = u"7"_s;
    seven.items = { itemOf(0, "A", "damaged", 2), itemOf(1, "B", "missing"), itemOf(2, "C", "ok"),
        itemOf(3, "", "wrong") };
    DeliveryRecord eight;
    eight.id = u"8"_s;
    eight.items = { itemOf(1, "B", "missing") };
    OrderFulfillment fulfillment;
    fulfillment.deliveries = { seven, eight };
    fulfillment.claims = { claimOf("31", "7", "A", "open"), claimOf("32", "8", "B", "submitted") };
    return fulfillment;
}

TEST(ClaimMatching, ClaimsTheUnclaimedProblemsAndOffersTheOpenClaimsFirst)
{
    const DeliveryClaims found = claims::match(shop(), u"7"_s);
    // A, B and D are problems in the order of the delivery's lines; C is "ok" and drops out, which
    // puts D at index 2.
    ASSERT_EQ(found.problems.size(), 3);
    EXPECT_EQ(found.problems[0].claim->id, u"31"_s);
    // Claim 32 names B as well but belongs to delivery 8, so B of delivery 7 stays unclaimed.
    EXPECT_FALSE(found.problems[1].claim);
    EXPECT_FALSE(found.problems[2].claim);
    // D is a problem too, but without a catalog item it is not offered for claiming; A already has
    // claim 31. That leaves B.
    ASSERT_EQ(found.toClaim.size(), 1);
    EXPECT_EQ(found.toClaim[0].catalogItemId, u"B"_s);
    EXPECT_EQ(found.openClaimIds, QStringList { u"31"_s });
    EXPECT_TRUE(found.offersClaim());

    const AppLocalizations en(u"en"_s);
    // A line with a claim is marked by the claim's status, a line without one by its own status.
    EXPECT_EQ(claims::markOf(found.problems[0], en), (StateMark { u"Open"_s, u"warning"_s }));
    EXPECT_EQ(claims::markOf(found.problems[2], en), (StateMark { u"Wrong"_s, u"danger"_s }));
}

TEST(ClaimMatching, NothingIsOfferedWhenEveryProblemIsClaimedAndSent)
{
    const DeliveryClaims found = claims::match(shop(), u"8"_s);
    ASSERT_EQ(found.problems.size(), 1);
    EXPECT_EQ(found.problems[0].claim->status, u"submitted"_s);
    // Claim 32 covers the only problem and is past "open", so there is neither a line to claim nor
    // an open claim to send.
    EXPECT_FALSE(found.offersClaim());
    EXPECT_EQ(claims::markOf(found.problems[0], AppLocalizations(u"pt"_s)).label, u"Enviado"_s);
}

TEST(ClaimMatching, AnUnknownDeliveryHasNoProblems)
{
    // An id that matches no delivery gives an empty result rather than an error.
    EXPECT_TRUE(claims::match(shop(), u"99"_s).problems.isEmpty());
    EXPECT_FALSE(claims::match(shop(), u"99"_s).offersClaim());
}

// B24 with the left hinge missing (box 0), B24 with the right hinge a damaged pair (box 1),
// the walls left for a later truck (box 2).
TEST(ClaimMatching, TwoLinesOfOneCatalogItemAreClaimedEachOnItsOwn)
{
    DeliveryRecord truck;
    truck.id = u"7"_s;
    truck.items = { itemOf(0, "B24", "missing"), itemOf(1, "B24", "damaged", 2),
        itemOf(2, "W3030", "not_on_truck") };
    OrderFulfillment fulfillment;
    fulfillment.deliveries = { truck };

    DeliveryClaims found = claims::match(fulfillment, u"7"_s);
    ASSERT_EQ(found.toClaim.size(), 2);
    EXPECT_EQ(found.toClaim[0].box, 0);
    EXPECT_EQ(found.toClaim[1].box, 1);
    // Box 2 is "not_on_truck", which is not a problem, so three lines give two.
    EXPECT_EQ(found.problems.size(), 2);

    ClaimRecord left = claimOf("31", "7", "B24", "open");
    // With the box set, the claim covers that line only, although box 1 has the same catalog item.
    left.box = 0;
    fulfillment.claims = { left };
    found = claims::match(fulfillment, u"7"_s);
    ASSERT_EQ(found.toClaim.size(), 1);
    EXPECT_EQ(found.toClaim[0].box, 1);
    EXPECT_EQ(found.problems[0].claim, left);
    EXPECT_FALSE(found.problems[1].claim);

    // A claim stored before claims named their line is on the first line of its item.
    left.box.reset();
    // The list holds a copy of the claim, so the changed one has to be stored again before
    // matching.
    fulfillment.claims = { left };
    found = claims::match(fulfillment, u"7"_s);
    ASSERT_EQ(found.toClaim.size(), 1);
    EXPECT_EQ(found.toClaim[0].box, 1);
    EXPECT_EQ(claims::claimBody(found.toClaim[0])["box"], 1);
}

TEST(ClaimMatching, AClaimNamesItsLineKindCountPhotosAndNote)
{
    DeliveryItem damaged = itemOf(0, "A", "damaged", 2);
    // The line's own qty of 2 is sent, and without a note the body has no "notes" key. The missing
    // line below has no qty, so its ordered quantity, 3, is sent.
    EXPECT_EQ(claims::claimBody(damaged),
        (Json { { "box", 0 }, { "catalog_item_id", "A" }, { "kind", "damaged" }, { "qty", 2 },
            { "photos", Json::array() } }));
    DeliveryItem missing = itemOf(1, "B", "missing");
    missing.photoUrl = u"http://x/p.jpg"_s;
    missing.note = u"Not on the truck"_s;
    EXPECT_EQ(claims::claimBody(missing),
        (Json { { "box", 1 }, { "catalog_item_id", "B" }, { "kind", "missing" }, { "qty", 3 },
            { "photos", Json::array({ "http://x/p.jpg" }) }, { "notes", "Not on the truck" } }));
}

TEST(ClaimForm, TheRecipientFollowsTheApplicationsAddressRule)
{
    const AppLocalizations en(u"en"_s);
    const struct {
        QString to;
        bool valid;
    } cases[] = {
        { u"claims@maker.com"_s, true },
        { u"  claims@maker.com  "_s, true },
        { u"@."_s, false },
        { u"claims@maker"_s, false },
        { u"claims.maker.com"_s, false },
        { u"claims @maker.com"_s, false },
        { u""_s, false },
    };
    // Blanks around an address are accepted, a blank inside it is not, and the part after the @
    // needs a dot with text around it.
    for (const auto &c : cases) {
        const std::optional<QString> error = claims::recipientError(c.to, en);
        EXPECT_EQ(!error.has_value(), c.valid) << c.to.toStdString();
        if (error)
            EXPECT_EQ(*error, u"Enter a valid e-mail"_s);
    }
    // A field of only blanks counts as empty and gives back the message passed in; " Hi " has
    // text, so there is no error.
    EXPECT_EQ(claims::requiredError(u"  "_s, u"Subject"_s), u"Subject"_s);
    EXPECT_FALSE(claims::requiredError(u" Hi "_s, u"Subject"_s));
}

} // namespace
