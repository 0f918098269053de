/*
 * Checks how recipients of an email are offered and edited. Contacts are read from a server reply,
 * each one's buttons depend on the addresses already chosen, and the copy field turns typed text
 * into chips. The copy field reports its whole list through a callback, with the typed address
 * counted before it becomes a chip. Addresses are compared without regard to case or surrounding
 * blanks when deciding what may still be picked.
 */
#include "presentation/common/clients/contact_pick_list.h"
#include "presentation/common/email/email_cc_field.h"

#include "data/models/identity/auth_response.h"
#include "l10n/localization_scope.h"
#include "presentation/common/session/signed_in_auth_user_provider.h"

#include "state/container.h"
#include "support/wait.h"
#include "ui/buttons/chip.h"
#include "ui/text_field.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace contactpicklisttest {

TEST(RecipientContactsFrom, KeepsObjectsWithAnAddressInOrder)
{
    // Six entries, of which two survive. Those dropped have no address, an empty one, a number in
    // its place, or are bare text rather than an object, and none of them may stop the rest from
    // being read.
    const auto reply = nlohmann::ordered_json::parse(
        R"({"contacts":[{"email":"a@x.io","name":"Ana","contact_type_label":"Owner"},
            {"name":"No mail"},{"email":""},"b@x.io",{"email":3},{"email":"c@x.io"}]})");
    const QList<RecipientContact> contacts = recipientContactsFrom(&reply);
    ASSERT_EQ(contacts.size(), 2);
    EXPECT_EQ(contacts.at(0), (RecipientContact { u"a@x.io"_s, u"Ana"_s, u"Owner"_s }));
    EXPECT_EQ(contacts.at(1).email, u"c@x.io"_s);
    // A missing reply and a reply without contacts both give an empty list, so callers need no
    // check of their own.
    EXPECT_TRUE(recipientContactsFrom(nullptr).isEmpty());
    const auto none = nlohmann::ordered_json::object();
    EXPECT_TRUE(recipientContactsFrom(&none).isEmpty());
}

struct PickCase {
    const char *name;
    const char *to;
    QStringList cc;
    bool toEnabled;
    bool ccEnabled;
};

class ContactPickButtons : public testing::TestWithParam<PickCase> { };

TEST_P(ContactPickButtons, FollowTheCurrentRecipientsIgnoringCase)
{
    const PickCase &c = GetParam();
    // Mixed case on purpose, so that a plain comparison with the lower-case recipients would fail
    // the cases below.
    const RecipientContact contact { u"Ana@X.io"_s, u"Ana"_s, {} };
    EXPECT_EQ(ContactPickList::canPickTo(contact, QString::fromLatin1(c.to)), c.toEnabled);
    EXPECT_EQ(ContactPickList::canPickCc(contact, QString::fromLatin1(c.to), c.cc), c.ccEnabled);
}

// Being the main recipient blocks both buttons. Being copied blocks only the copy button, so a
// copied contact can still be picked as the main recipient.
INSTANTIATE_TEST_SUITE_P(Recipients, ContactPickButtons,
    testing::Values(PickCase { "free", "bo@x.io", {}, true, true },
        PickCase { "isTheToAddress", "  ana@x.IO ", {}, false, false },
        PickCase { "alreadyCopied", "bo@x.io", { u"ANA@x.io"_s }, true, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ContactPickListView, TakesNoSpaceWithoutContacts)
{
    // Declared before the list so that it is destroyed after it. The list lives on the stack, and
    // a parent destroyed first would try to delete it.
    QWidget window;
    LocalizationScope language(&window, QLocale(QLocale::English, QLocale::UnitedStates));
    ContactPickList list(
        {}, {}, {}, [](const QString &) {}, [](const QString &) {}, &window);
    EXPECT_EQ(list.maximumHeight(), 0);
    EXPECT_TRUE(list.isHidden());
}

class EmailCcFieldTest : public testing::Test {
protected:
    EmailCcFieldTest()
    {
        // A signed-in user must exist before a field is built, because the offer to send oneself a
        // copy needs that address.
        AuthUser user;
        user.email = u"me@x.io"_s;
        container.overrideWithValue(signedInAuthUserProvider, std::optional<AuthUser>(user));
    }
    EmailCcField *field(const QStringList &cc)
    {
        return new EmailCcField(
            container, cc, [this](const QStringList &list) { changes.append(list); }, &window);
    }

    state::Container container;
    QWidget window;
    LocalizationScope language { &window, QLocale(QLocale::English, QLocale::UnitedStates) };
    QList<QStringList> changes;
};

// One field stays where it is while copies come and go: an address typed counts as a copy at
// once, Return makes it a chip under the field, and the user's own copy is one click.
TEST_F(EmailCcFieldTest, OneFieldStaysWhileCopiesComeAndGo)
{
    EmailCcField *cc = field({});
    window.resize(480, 300);
    window.show();
    ui::TextField *typed = cc->field();
    // Remembered before anything is typed and compared after the first chip is laid out, to prove
    // that the field has not moved.
    const QPoint at = typed->mapTo(&window, QPoint(0, 0));
    QTest::keyClicks(typed->lineEdit(), u" bo@x.io "_s);
    // The blanks around the typed address are already gone from the reported list, though no chip
    // is shown yet.
    EXPECT_EQ(changes.last(), QStringList { u"bo@x.io"_s });
    EXPECT_TRUE(cc->findChild<QWidget *>(u"ccChips"_s)->isHidden());
    QTest::keyClick(typed->lineEdit(), Qt::Key_Return);
    // Return changes how the address is shown, not the list: it was counted while typed and must
    // not now appear twice.
    EXPECT_EQ(changes.last(), QStringList { u"bo@x.io"_s });
    EXPECT_EQ(cc->field(), typed);
    EXPECT_TRUE(typed->text().isEmpty());
    ASSERT_TRUE(cc->findChild<ui::Chip *>(u"ccChip0"_s));
    EXPECT_EQ(cc->findChild<ui::Chip *>(u"ccChip0"_s)->text(), u"bo@x.io"_s);
    // Positions are only final once the layouts have run, so the comparison has to wait for them.
    testsupport::settleLayouts();
    EXPECT_EQ(typed->mapTo(&window, QPoint(0, 0)), at);

    EXPECT_EQ(typed->toolTip(), u"Send me a copy"_s);
    // Emits the icon's signal directly, which spares the test from finding the icon's place on
    // screen.
    emit typed->suffixIconClicked();
    EXPECT_EQ(changes.last(), (QStringList { u"bo@x.io"_s, u"me@x.io"_s }));
    EXPECT_TRUE(typed->toolTip().isEmpty()) << "the user is copied already";

    // A list the dialog changed (a contact picked) shows in place, what is typed kept.
    QTest::keyClicks(typed->lineEdit(), u"al@x.io"_s);
    cc->setAddresses({ u"bo@x.io"_s, u"me@x.io"_s, u"al@x.io"_s, u"cy@x.io"_s });
    EXPECT_EQ(typed->text(), u"al@x.io"_s);
    // The typed address is also in the new list but stays in the field and is reported last, once.
    // The other three become chips 0 to 2, which is why the last one given shows up as the third
    // chip.
    EXPECT_EQ(
        changes.last(), (QStringList { u"bo@x.io"_s, u"me@x.io"_s, u"cy@x.io"_s, u"al@x.io"_s }));
    EXPECT_TRUE(cc->findChild<ui::Chip *>(u"ccChip2"_s));
}

TEST_F(EmailCcFieldTest, AnEmptyOrRefusedAddressMakesNoChip)
{
    EmailCcField *cc = field({});
    cc->addTyped();
    // Nothing typed means nothing to report, not even an unchanged list.
    EXPECT_TRUE(changes.isEmpty());
    cc->field()->setText(u"not an address"_s);
    cc->addTyped();
    EXPECT_EQ(cc->field()->errorText(), u"Invalid email"_s);
    // The refused text stays in the field beside its error, so the user can correct it instead of
    // typing it again.
    EXPECT_EQ(cc->field()->text(), u"not an address"_s);
    EXPECT_FALSE(cc->findChild<ui::Chip *>(u"ccChip0"_s));
}

} // namespace contactpicklisttest
