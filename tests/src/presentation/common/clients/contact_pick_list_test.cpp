#include "presentation/common/clients/contact_pick_list.h"
#include "presentation/common/email/email_cc_field.h"

#include "data/models/identity/auth_response.h"
#include "l10n/localization_scope.h"
#include "presentation/common/session/signed_in_auth_user_provider.h"

#include "state/container.h"
#include "ui/text_field.h"

#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace contactpicklisttest {

TEST(RecipientContactsFrom, KeepsObjectsWithAnAddressInOrder)
{
    const auto reply = nlohmann::ordered_json::parse(
        R"({"contacts":[{"email":"a@x.io","name":"Ana","contact_type_label":"Owner"},
            {"name":"No mail"},{"email":""},"b@x.io",{"email":3},{"email":"c@x.io"}]})");
    const QList<RecipientContact> contacts = recipientContactsFrom(&reply);
    ASSERT_EQ(contacts.size(), 2);
    EXPECT_EQ(contacts.at(0), (RecipientContact { u"a@x.io"_s, u"Ana"_s, u"Owner"_s }));
    EXPECT_EQ(contacts.at(1).email, u"c@x.io"_s);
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
    const RecipientContact contact { u"Ana@X.io"_s, u"Ana"_s, {} };
    EXPECT_EQ(ContactPickList::canPickTo(contact, QString::fromLatin1(c.to)), c.toEnabled);
    EXPECT_EQ(ContactPickList::canPickCc(contact, QString::fromLatin1(c.to), c.cc), c.ccEnabled);
}

INSTANTIATE_TEST_SUITE_P(Recipients, ContactPickButtons,
    testing::Values(PickCase { "free", "bo@x.io", {}, true, true },
        PickCase { "isTheToAddress", "  ana@x.IO ", {}, false, false },
        PickCase { "alreadyCopied", "bo@x.io", { u"ANA@x.io"_s }, true, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ContactPickListView, TakesNoSpaceWithoutContacts)
{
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

TEST_F(EmailCcFieldTest, PlainFieldUntilTheFirstCopyThenTheEditor)
{
    EmailCcField *empty = field({});
    ASSERT_TRUE(empty->field());
    empty->field()->setText(u" bo@x.io "_s);
    empty->addTyped();
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.last(), QStringList { u"bo@x.io"_s });
    EmailCcField *filled = field({ u"bo@x.io"_s });
    EXPECT_FALSE(filled->field());
    EXPECT_TRUE(filled->findChild<QWidget *>(u"ccEditor"_s));
    ASSERT_TRUE(filled->findChild<QWidget *>(u"sendMeACopy"_s));
    EmailCcField *mine = field({ u"me@x.io"_s });
    EXPECT_FALSE(mine->findChild<QWidget *>(u"sendMeACopy"_s)) << "the user is copied already";
}

TEST_F(EmailCcFieldTest, EmptyOrRefusedTextChangesNothing)
{
    EmailCcField *empty = field({});
    empty->addTyped();
    empty->field()->setText(u"not an address"_s);
    empty->addTyped();
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(empty->field()->errorText(), u"Invalid email"_s);
}

} // namespace contactpicklisttest
