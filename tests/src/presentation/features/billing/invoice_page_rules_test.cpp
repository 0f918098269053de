// The invoice page's rules: who pays, what the action column offers, how lines group, the
// communication history's order and the dates of a plan's added rows.

#include "data/models/administration/email_log.h"
#include "data/models/administration/sms_log.h"
#include "data/models/projects/project.h"
#include "l10n/app_localizations.h"
#include "presentation/features/billing/invoice_page/invoice_detail_screen.h"
#include "presentation/features/billing/invoice_page/invoice_page_rules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

using A = InvoicePageAction;

// The client's name and e-mail are filled in whatever the type, and the two ids are set apart from
// it, so a case can lack the very id its type calls for. accountMap decides whether the account's
// own name and e-mail are there.
Invoice billed(const char *type, std::optional<QString> clientId, std::optional<QString> accountId,
    bool accountMap)
{
    Invoice invoice;
    invoice.billToType = QString::fromLatin1(type);
    invoice.clientId = std::move(clientId);
    invoice.clientName = u"Ana Souza"_s;
    invoice.clientEmail = u"ana@example.com"_s;
    invoice.billToAccountId = std::move(accountId);
    if (accountMap)
        invoice.billToAccount
            = OpaqueJson(Json { { "name", "Oak Builders" }, { "email", "ap@oak.test" } });
    return invoice;
}

// The expected payer is written as name, e-mail, id and whether that id is an account's.
struct PayerCase {
    const char *name;
    Invoice invoice;
    InvoicePayer payer;
};

class InvoicePayerOf : public testing::TestWithParam<PayerCase> { };

TEST_P(InvoicePayerOf, FallsBackToTheOtherParty)
{
    EXPECT_EQ(invoicePayer(GetParam().invoice), GetParam().payer);
}

// The type picks the name and e-mail; the id falls back to the other party when the type's own is
// missing. clientWithoutId keeps Ana Souza but gets a1 and true, so the name and the id of one
// payer can belong to different parties. In the third case the account is complete and still
// ignored, because the type is client.
INSTANTIATE_TEST_SUITE_P(Cases, InvoicePayerOf,
    testing::Values(PayerCase { "account", billed("account", u"c1"_s, u"a1"_s, true),
                        { u"Oak Builders"_s, u"ap@oak.test"_s, u"a1"_s, true } },
        // An account map without the account's id: the name is the account's, the row the
        // client's.
        PayerCase { "accountWithoutId", billed("account", u"c1"_s, std::nullopt, true),
            { u"Oak Builders"_s, u"ap@oak.test"_s, u"c1"_s, false } },
        PayerCase { "client", billed("client", u"c1"_s, u"a1"_s, true),
            { u"Ana Souza"_s, u"ana@example.com"_s, u"c1"_s, false } },
        PayerCase { "clientWithoutId", billed("client", std::nullopt, u"a1"_s, false),
            { u"Ana Souza"_s, u"ana@example.com"_s, u"a1"_s, true } }),
    [](const auto &info) { return std::string(info.param.name); });

// The client here is c9, Rui Costa, unlike the invoice's c1, Ana Souza, so a result shows whether
// it was read from the project or from the invoice.
Project switchingProject(std::optional<QString> accountId, std::optional<QString> billToAccountId)
{
    Project project;
    project.clientId = u"c9"_s;
    project.client = Client();
    project.client.edit().name = u"Rui Costa"_s;
    project.accountName = u"Pine Homes"_s;
    project.accountId = std::move(accountId);
    project.billToAccountId = std::move(billToAccountId);
    return project;
}

TEST(InvoicePayerSwitch, OffersTheProjectsOtherPartyAndSendsOnlyItsId)
{
    // The project has no accountId; its billToAccountId is enough for the account to be offered.
    const auto toAccount = payerSwitchOf(
        billed("client", u"c1"_s, std::nullopt, false), switchingProject(std::nullopt, u"b7"_s));
    ASSERT_TRUE(toAccount);
    EXPECT_EQ(toAccount->targetName, u"Pine Homes"_s);
    // The change holds the new type and id and nothing else: no name, no e-mail and no clearing of
    // the former party's id.
    EXPECT_EQ(toAccount->changes(),
        (Json { { "bill_to_type", "account" }, { "bill_to_account_id", "b7" } }));

    // The invoice still holds c1, but the switch must go to the project's client, c9.
    const auto toClient = payerSwitchOf(
        billed("account", u"c1"_s, u"a1"_s, true), switchingProject(u"a1"_s, std::nullopt));
    ASSERT_TRUE(toClient);
    EXPECT_EQ(toClient->targetName, u"Rui Costa"_s);
    EXPECT_EQ(toClient->changes(), (Json { { "bill_to_type", "client" }, { "client_id", "c9" } }));

    // An account name without an id is not enough: Pine Homes is set here too, and no switch is
    // offered.
    EXPECT_FALSE(payerSwitchOf(billed("client", u"c1"_s, std::nullopt, false),
        switchingProject(std::nullopt, std::nullopt)));
}

struct ActionsCase {
    const char *name;
    InvoiceStatus status;
    InvoicePageRights rights;
    const char *paymentUrl;
    std::optional<PaymentPlanStatus> plan;
    std::optional<QString> sync;
    bool quickBooks;
    // Compared as a list, so the order of the actions counts as well as their presence.
    QList<InvoicePageAction> expected;
    // Last and with a default, so that cases can leave it out; openButNeverMailed is the one that
    // sets it to false.
    bool mailed = true; // an open invoice e-mailed to the client before
};

// For cases that turn on the invoice's state. Cases about rights name just the ones they grant.
constexpr InvoicePageRights kAll {
    .send = true, .recordPayments = true, .managePlans = true, .edit = true
};

class InvoiceActionsFor : public testing::TestWithParam<ActionsCase> { };

TEST_P(InvoiceActionsFor, StatusAndRights)
{
    const ActionsCase &c = GetParam();
    Invoice invoice;
    invoice.status = c.status;
    // Looks at the first character, so an empty text leaves the link unset instead of setting an
    // empty one.
    if (*c.paymentUrl)
        invoice.paymentUrl = QString::fromLatin1(c.paymentUrl);
    if (c.plan) {
        // The plan has to exist before its status can be written on the next line.
        invoice.paymentPlan = PaymentPlan();
        invoice.paymentPlan->status = *c.plan;
    }
    invoice.quickbooksSyncStatus = c.sync;
    // A draft gets no sent date even though mailed is true by default. On an open invoice this
    // date decides between send and resend.
    if (c.mailed && c.status != InvoiceStatus::Draft)
        invoice.sentAt = *DateTime::parse(u"2026-03-02T15:00:00Z"_s);
    EXPECT_EQ(invoicePageActions(invoice, c.rights, c.quickBooks), c.expected);
}

// The sales member may send but gets no link actions, although the invoice has a link. An active
// plan hides the offer of a new one, and a cancelled plan brings it back. A paid invoice can be
// exported while QuickBooks is connected, and no longer once it is synced; a failed export is
// offered again even without the connection and on a cancelled invoice. With the send right alone
// there is no export.
INSTANTIATE_TEST_SUITE_P(Cases, InvoiceActionsFor,
    testing::Values(ActionsCase { "draft", InvoiceStatus::Draft, kAll, "", {}, {}, false,
                        { A::send, A::activate } },
        ActionsCase { "draftWithoutSend", InvoiceStatus::Draft,
            { .recordPayments = true, .edit = true }, "", {}, {}, false, {} },
        ActionsCase { "sentWithLink", InvoiceStatus::Sent, kAll, "https://pay.test/x", {}, {},
            false,
            { A::recordPayment, A::viewPaymentLink, A::copyPaymentLink, A::resend,
                A::createPaymentPlan } },
        ActionsCase { "overdueWithoutLink", InvoiceStatus::Overdue, kAll, "", {}, {}, false,
            { A::recordPayment, A::resend, A::createPaymentPlan } },
        ActionsCase { "partlyPaidWithActivePlan", InvoiceStatus::PartiallyPaid, kAll, "",
            PaymentPlanStatus::Active, {}, false, { A::recordPayment, A::resend } },
        ActionsCase { "cancelledPlanOffersANewOne", InvoiceStatus::Sent, kAll, "",
            PaymentPlanStatus::Cancelled, {}, false,
            { A::recordPayment, A::resend, A::createPaymentPlan } },
        // Issued without its mail (from an order, or activated): it is sent, not sent again.
        ActionsCase { "openButNeverMailed", InvoiceStatus::Sent, kAll, "", {}, {}, false,
            { A::recordPayment, A::send, A::createPaymentPlan }, false },
        ActionsCase { "sentForASalesMember", InvoiceStatus::Sent, { .send = true },
            "https://pay.test/x", {}, {}, false, { A::resend } },
        ActionsCase { "paidWithQuickBooks", InvoiceStatus::Paid, kAll, "", {}, {}, true,
            { A::exportToQuickBooks } },
        ActionsCase { "paidSynced", InvoiceStatus::Paid, kAll, "", {}, u"synced"_s, true, {} },
        ActionsCase { "failedSyncWithoutConnection", InvoiceStatus::Cancelled, kAll, "", {},
            u"failed"_s, false, { A::exportToQuickBooks } },
        ActionsCase {
            "exportNeedsEdit", InvoiceStatus::Paid, { .send = true }, "", {}, {}, true, {} }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(InvoiceWebLink, OpensOnlyHttpAndHttps)
{
    EXPECT_TRUE(webLinkOf(u"https://files.test/a.pdf"_s));
    // Spaces around the address do not spoil the link.
    EXPECT_TRUE(webLinkOf(u" http://files.test/a.pdf "_s));
    for (const QString &bad : { u"file:///etc/passwd"_s, u"javascript:alert(1)"_s,
             u"smb://server/share"_s, u"/local/path.pdf"_s, u""_s, u"https://"_s }) {
        EXPECT_FALSE(webLinkOf(bad)) << bad.toStdString();
    }
}

// An empty area stays unset, while one of spaces is set as it is; blankAreaGroupsByText needs that
// difference.
InvoiceLineItem invoiceLine(const char *description, const char *area = "")
{
    InvoiceLineItem item;
    item.description = QString::fromUtf8(description);
    if (*area)
        item.areaName = QString::fromUtf8(area);
    return item;
}

struct LineGroupCase {
    const char *name;
    QList<InvoiceLineItem> lines;
    QList<QString> headings;
    // One inner list for each heading, in the same order.
    QList<QList<QString>> descriptions;
};

class InvoiceLineGroups : public testing::TestWithParam<LineGroupCase> { };

TEST_P(InvoiceLineGroups, HeadingsAndTexts)
{
    const LineGroupCase &c = GetParam();
    const QList<InvoiceLineGroup> groups = groupInvoiceLines(c.lines);
    QList<QString> headings;
    QList<QList<QString>> descriptions;
    for (const InvoiceLineGroup &group : groups) {
        headings << group.heading;
        descriptions << group.descriptions;
    }
    EXPECT_EQ(headings, c.headings);
    EXPECT_EQ(descriptions, c.descriptions);
}

// A line's heading is its area, with the first letter raised, or else the text before " - ", which
// is then cut from the line. A blank area counts as none, and so does an empty prefix. "Kitchen -
// Sink base" alone stays whole and without a heading, but beside the Island group it becomes Sink
// base under Kitchen. Areas B, A, B give two groups: B with x and z, then A with y.
INSTANTIATE_TEST_SUITE_P(Cases, InvoiceLineGroups,
    testing::Values(
        LineGroupCase { "onePrefix",
            { invoiceLine("Kitchen - Base unit 30"), invoiceLine("Kitchen - Wall unit 30") },
            { u"Kitchen"_s }, { { u"Base unit 30"_s, u"Wall unit 30"_s } } },
        LineGroupCase { "aLonePrefixKeepsItsText", { invoiceLine("Kitchen - Sink base") },
            { u""_s }, { { u"Kitchen - Sink base"_s } } },
        LineGroupCase { "twoNamedGroups",
            { invoiceLine("Kitchen - Sink base"), invoiceLine("Top", "island") },
            { u"Kitchen"_s, u"Island"_s }, { { u"Sink base"_s }, { u"Top"_s } } },
        LineGroupCase { "noGroup", { invoiceLine(" - starts with it"), invoiceLine("Plain") },
            { u""_s }, { { u" - starts with it"_s, u"Plain"_s } } },
        LineGroupCase { "blankAreaGroupsByText",
            { invoiceLine("Bath - Vanity", "  "), invoiceLine("Bath - Mirror") }, { u"Bath"_s },
            { { u"Vanity"_s, u"Mirror"_s } } },
        LineGroupCase { "firstAppearanceOrder",
            { invoiceLine("x", "B"), invoiceLine("y", "A"), invoiceLine("z", "B") },
            { u"B"_s, u"A"_s }, { { u"x"_s, u"z"_s }, { u"y"_s } } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(InvoiceLineAmount, IsTheTotalElseQuantityTimesPriceInCents)
{
    InvoiceLineItem item = invoiceLine("Hinge");
    item.quantity = 3;
    item.price = 0.3333;
    // 3 × 0.3333 = 0.9999, which is 1.00 in cents.
    EXPECT_DOUBLE_EQ(invoiceLineAmount(item), 1.0);
    item.total = 7.5;
    // A given total wins, though quantity and price are still set and would give 1.00.
    EXPECT_DOUBLE_EQ(invoiceLineAmount(item), 7.5);
}

DateTime moment(const char *text)
{
    return *DateTime::parse(QString::fromLatin1(text));
}

// Each entry reads in the user's language: the opening of the payment page by its name, a text
// message under its kind.
TEST(InvoiceCommunications, InterleaveNewestFirstWithThePageViews)
{
    EmailLog sent;
    sent.id = u"e1"_s;
    sent.status = u"sent"_s;
    sent.createdAt = moment("2026-03-01T09:00:00Z");
    sent.sentAt = moment("2026-03-03T09:00:00Z");
    // This mail was never sent, so its creation on 5 March places it above the text message of 4
    // March.
    EmailLog unsent;
    unsent.id = u"e2"_s;
    unsent.status = u"failed"_s;
    unsent.createdAt = moment("2026-03-05T09:00:00Z");
    SmsLog text;
    text.id = u"s1"_s;
    text.status = u"sent"_s;
    text.type = u"payment_reminder"_s;
    text.createdAt = moment("2026-03-04T09:00:00Z");
    Invoice invoice;
    invoice.firstViewedAt = moment("2026-03-02T09:00:00Z");
    // The views make one entry, dated by the last of them. Dated by the first, 2 March, it would
    // fall below the text message instead of leading the list.
    invoice.lastViewedAt = moment("2026-03-06T09:00:00Z");
    invoice.viewCount = 3;

    const auto entries = invoiceCommunications(
        { sent, unsent }, { text }, invoice, AppLocalizations(u"pt"_s, u"BR"_s));
    QStringList ids;
    for (const auto &entry : entries)
        ids << entry.id;
    EXPECT_EQ(ids, (QStringList { u"payment-view"_s, u"e2"_s, u"s1"_s, u"e1"_s }));
    EXPECT_EQ(entries.first().title, u"Página de pagamento aberta"_s);
    EXPECT_EQ(entries.first().subtitle, u"3×"_s);
    // Place 2 is the text message; its subtitle comes from its type, payment_reminder, and not
    // from its status.
    EXPECT_EQ(entries.at(2).subtitle, u"Lembrete de Pagamento"_s);
    // Without mails the text message of 4 March is the oldest entry, hence the last.
    const auto inSpanish = invoiceCommunications({}, { text }, invoice, AppLocalizations(u"es"_s));
    EXPECT_EQ(inSpanish.last().subtitle, u"Recordatorio de Pago"_s);

    // A single view shows no count, and without a last view the entry takes the date of the first.
    invoice.viewCount = 1;
    invoice.lastViewedAt.reset();
    const auto once = invoiceCommunications({}, {}, invoice, AppLocalizations(u"en"_s));
    ASSERT_EQ(once.size(), 1);
    EXPECT_EQ(once.first().subtitle, QString());
    EXPECT_EQ(once.first().date, *invoice.firstViewedAt);
}

struct InstallmentChoicesCase {
    const char *name;
    InstallmentStatus status;
    double amount;
    InvoicePageRights rights;
    // What the sheet knows beyond the instalment: whether there are payments to link and whether
    // QuickBooks can be used.
    InstallmentSheetFacts facts;
    QList<InstallmentChoice> expected;
};

class InstallmentChoices : public testing::TestWithParam<InstallmentChoicesCase> { };

// The instalment carries just a status and an amount, so the choices can depend on nothing else
// but the rights and facts of the case.
TEST_P(InstallmentChoices, FollowTheInstalmentsStateAndTheMembersRights)
{
    const InstallmentChoicesCase &c = GetParam();
    Installment installment;
    installment.status = c.status;
    installment.amount = c.amount;
    EXPECT_EQ(installmentChoices(installment, c.rights, c.facts), c.expected);
}

using C = InstallmentChoice;
constexpr InvoicePageRights kAllRights {
    .send = true, .recordPayments = true, .managePlans = true, .edit = true
};
// Cases that pass {} instead get neither of the two link choices.
constexpr InstallmentSheetFacts kEverything { .linkablePayments = true, .quickBooks = true };

// On an open instalment pay follows recordPayments and send follows its own right; edit, remove
// and the two link choices follow managePlans. Each link choice also needs its fact. Remove is
// offered for amounts under a cent: 0.009 counts as nothing, 0.01 does not. A paid instalment
// offers unlink alone, without remove even at an amount of 0, and a member with just the send
// right gets no choice on it.
INSTANTIATE_TEST_SUITE_P(Cases, InstallmentChoices,
    testing::Values(InstallmentChoicesCase { "pendingWithEverything", InstallmentStatus::Pending,
                        100, kAllRights, kEverything,
                        { C::pay, C::linkRecorded, C::linkQuickBooks, C::edit, C::send } },
        InstallmentChoicesCase { "overdueOfNoAmount", InstallmentStatus::Overdue, 0.009, kAllRights,
            {}, { C::pay, C::edit, C::send, C::remove } },
        InstallmentChoicesCase { "aCentIsNoZero", InstallmentStatus::Pending, 0.01, kAllRights, {},
            { C::pay, C::edit, C::send } },
        InstallmentChoicesCase {
            "paid", InstallmentStatus::Paid, 0, kAllRights, kEverything, { C::unlink } },
        InstallmentChoicesCase {
            "paidWithoutPlans", InstallmentStatus::Paid, 100, { .send = true }, {}, {} },
        InstallmentChoicesCase { "paymentsOnly", InstallmentStatus::Pending, 0,
            { .recordPayments = true }, kEverything, { C::pay } },
        InstallmentChoicesCase { "plansOnly", InstallmentStatus::Pending, 0,
            { .managePlans = true }, kEverything,
            { C::linkRecorded, C::linkQuickBooks, C::edit, C::remove } },
        InstallmentChoicesCase { "sendOnly", InstallmentStatus::Pending, 5, { .send = true },
            kEverything, { C::send } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(InvoicePlanRow, AfterTheEndOfAMonthFallsDueAtTheEndOfTheNext)
{
    // February has no 31st, so the day drops to the last one there is: the 28th in 2026, the 29th
    // in the leap year 2028. The 15th exists in April and is kept.
    EXPECT_EQ(nextInstallmentDueDate(QDate(2026, 1, 31)), QDate(2026, 2, 28));
    EXPECT_EQ(nextInstallmentDueDate(QDate(2028, 1, 31)), QDate(2028, 2, 29));
    EXPECT_EQ(nextInstallmentDueDate(QDate(2026, 3, 15)), QDate(2026, 4, 15));
}

TEST(InvoicePageLayout, TheSideColumnIsAShareOfTheBodyWithinItsBounds)
{
    // 336 is 28 % of 1200. The same share of 900 would be 252 and of 1500 would be 420, so these
    // two widths show the lower bound of 280 and the upper one of 380.
    EXPECT_EQ(invoiceSideColumnWidth(900), 280);
    EXPECT_EQ(invoiceSideColumnWidth(1200), 336);
    EXPECT_EQ(invoiceSideColumnWidth(1500), 380);
}

} // namespace

namespace {

// A plan that asks for more than the total gives a negative rest, −0.01 for 300.01 against 300, so
// the sign tells too much from too little. In binary floating point 0.1 + 0.2 lies slightly above
// 0.3; without rounding to cents the last case would leave a tiny rest and never compare equal to
// 0.
TEST(InvoicePlanRemaining, CountsInCentsSoThatAHundredthStillShows)
{
    EXPECT_EQ(planRemaining(300, { 100, 100, 100 }), 0);
    EXPECT_DOUBLE_EQ(planRemaining(300, { 100, 100, 99.99 }), 0.01);
    EXPECT_DOUBLE_EQ(planRemaining(300, { 100, 100, 100.01 }), -0.01);
    EXPECT_DOUBLE_EQ(planRemaining(0.3, { 0.1, 0.2 }), 0);
}

} // namespace
