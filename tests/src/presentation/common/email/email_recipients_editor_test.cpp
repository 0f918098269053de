/*
 * Checks how typed text becomes a recipient and when the editor reports its list. A parameterised
 * table tries the address rule by itself; the fixture then drives a real editor in a shown window
 * through Enter, a direct add(), loss of focus and a chip's delete signal. The callback given to
 * the editor appends each reported list to changes, so its size counts the reports and its entries
 * hold the full lists, not only the address that was added.
 */
#include "presentation/common/email/email_recipients_editor.h"

#include "l10n/localization_scope.h"

#include "ui/buttons/chip.h"
#include "ui/text_field.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace emailrecipientseditortest {

struct AddressCase {
    const char *name;
    const char *typed;
    bool accepted;
};

class AcceptedEmailAddress : public testing::TestWithParam<AddressCase> { };

TEST_P(AcceptedEmailAddress, FollowsTheAddressRule)
{
    EXPECT_EQ(isAcceptedEmailAddress(QString::fromUtf8(GetParam().typed)), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(Typed, AcceptedEmailAddress,
    testing::Values(AddressCase { "plain", "ana@x.io", true },
        AddressCase { "spacesAround", "  ana@x.io ", true },
        AddressCase { "noDotAfterAt", "ana@localhost", false },
        AddressCase { "spaceInside", "ana souza@x.io", false },
        AddressCase { "twoAts", "ana@b@x.io", false }, AddressCase { "dotAtEnd", "ana@x.", false },
        AddressCase { "subdomain", "ana@mail.x.io", true }),
    [](const auto &info) { return std::string(info.param.name); });

class EmailRecipientsEditorTest : public testing::Test {
protected:
    // The window is the view's parent and so deletes it; the tests keep a plain pointer and never
    // free it.
    EmailRecipientsEditor *editor(const QStringList &recipients)
    {
        auto *view = new EmailRecipientsEditor(
            recipients, [this](const QStringList &list) { changes.append(list); }, u"To"_s,
            &window);
        window.show();
        return view;
    }
    void type(EmailRecipientsEditor *view, const QString &text)
    {
        view->field()->lineEdit()->setFocus();
        view->field()->setText(text);
    }

    // Declared before language, whose initialiser takes this widget's address; members are
    // destroyed in reverse order, so the window also outlives the scope.
    QWidget window;
    LocalizationScope language { &window, QLocale(QLocale::English, QLocale::UnitedStates) };
    QList<QStringList> changes;
};

TEST_F(EmailRecipientsEditorTest, EnterAddsTheTrimmedAddressOnce)
{
    auto *view = editor({ u"ana@x.io"_s });
    type(view, u"  bo@x.io  "_s);
    QTest::keyClick(view->field()->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.first(), (QStringList { u"ana@x.io"_s, u"bo@x.io"_s }));
    EXPECT_TRUE(view->field()->text().isEmpty());
    type(view, u"ana@x.io"_s);
    view->add();
    EXPECT_EQ(changes.size(), 1) << "a known address only clears the field";
    EXPECT_TRUE(view->field()->text().isEmpty());
}

TEST_F(EmailRecipientsEditorTest, RefusedAddressStaysForCorrection)
{
    auto *view = editor({});
    type(view, u"ana@localhost"_s);
    view->add();
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(view->field()->errorText(), u"Invalid email"_s);
    EXPECT_EQ(view->field()->text(), u"ana@localhost"_s);
    type(view, u"ana@x.io"_s);
    view->add();
    EXPECT_TRUE(view->field()->errorText().isEmpty()) << "the next accepted address clears it";
}

TEST_F(EmailRecipientsEditorTest, LeavingTheFieldAddsWhatWasTyped)
{
    auto *view = editor({});
    auto leave = [view] {
        // The event is sent straight to the line edit, so the test needs no other widget to move
        // the focus to.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(view->field()->lineEdit(), &out);
    };
    view->field()->setText(u"ana@x.io"_s);
    leave();
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.first(), QStringList { u"ana@x.io"_s });
    // Three blanks trim down to nothing and count as an empty field, so changes stays at 1.
    view->field()->setText(u"   "_s);
    leave();
    EXPECT_EQ(changes.size(), 1) << "leaving it empty does nothing";
}

TEST_F(EmailRecipientsEditorTest, RemovingAChipRemovesEveryCopy)
{
    auto *view = editor({ u"a@x.io"_s, u"b@x.io"_s, u"a@x.io"_s });
    auto *chip = view->findChild<ui::Chip *>(u"recipientChip0"_s);
    ASSERT_TRUE(chip);
    emit chip->deleteRequested();
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.first(), QStringList { u"b@x.io"_s });
}

} // namespace emailrecipientseditortest
