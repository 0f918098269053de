/*
 * Types into a phone field and picks countries, then compares the chosen country, the formatted
 * text and the number reported by the changed signal. The text holds the national digits under the
 * country's mask, while the signal carries the plus sign, the dial code and the bare digits. The
 * fixture shows the field in a US English locale and records its signals.
 */
#include "presentation/common/phone/country_picker_dialog.h"
#include "presentation/common/phone/phone_input_field.h"

#include "presentation/common/session/auth_state.h"

#include "ui/text_field.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace phoneinputfieldtest {

class PhoneFieldFixture {
public:
    explicit PhoneFieldFixture(PhoneInputField::Options options)
        : field(AppLocalizations(u"en"_s, u"US"_s), std::move(options))
        , changes(&field, &PhoneInputField::changed)
    {
        field.resize(420, field.sizeHint().height());
        field.show();
    }

    QLineEdit *edit() const { return field.textField()->lineEdit(); }
    // Needs at least one recorded change, since last() may not be called on an empty list.
    QString lastChange() const { return changes.last().at(0).toString(); }

    // Must stay declared before the spy: members are built in this order, and the spy connects to
    // a finished field.
    PhoneInputField field;
    QSignalSpy changes;
};

TEST(PhoneInputField, TypingReportsTheInternationalNumber)
{
    PhoneFieldFixture f({ .label = u"Phone"_s });
    EXPECT_EQ(f.field.countryCode(), u"US"_s);
    // Sends one key at a time, so the mask is applied again after each digit and the last report
    // holds the full number.
    QTest::keyClicks(f.edit(), u"5551234567"_s);
    EXPECT_EQ(f.edit()->text(), u"(555) 123-4567"_s);
    EXPECT_EQ(f.lastChange(), u"+15551234567"_s);
}

TEST(PhoneInputField, StartsFromTheStoredNumberOrTheCompany)
{
    PhoneFieldFixture stored({ .label = u"Phone"_s, .initialValue = u"+55 11 98765-4321"_s });
    EXPECT_EQ(stored.field.countryCode(), u"BR"_s);
    EXPECT_EQ(stored.edit()->text(), u"(11) 98765-4321"_s);
    EXPECT_TRUE(stored.field.countryButton()->text().contains(u"+55"_s));
    // Filling in the stored number is no change by the user, so nothing is reported for it.
    EXPECT_TRUE(stored.changes.isEmpty());

    AuthState session;
    EXPECT_EQ(PhoneInputField::companyCountryOf(session), std::nullopt);
    session.user = AuthUser {};
    session.user->company = AuthCompany {};
    // Given as a name, not a code; the field still has to arrive at PT.
    session.user->company->country = u"Portugal"_s;
    PhoneFieldFixture company(
        { .label = u"Phone"_s, .companyCountry = PhoneInputField::companyCountryOf(session) });
    EXPECT_EQ(company.field.countryCode(), u"PT"_s);
}

TEST(PhoneInputField, ChangingCountryReformatsAndReports)
{
    PhoneFieldFixture f({ .label = u"Phone"_s, .initialValue = u"+1 555 123 4567"_s });
    // The national digits 5551234567 stay and only the mask and dial code change. The report is
    // thus +55 followed by all ten digits, whose own leading 55 is not taken for the dial code.
    f.field.selectCountry(u"BR"_s);
    EXPECT_EQ(f.edit()->text(), u"(55) 5123-4567"_s);
    EXPECT_EQ(f.lastChange(), u"+555551234567"_s);
    QTest::keyClick(f.edit(), Qt::Key_Backspace);
    EXPECT_EQ(f.edit()->text(), u"(55) 5123-456"_s);
}

// A shorter mask keeps every digit: the new text is not taken for a deleted separator.
TEST(PhoneInputField, ChangingToAShorterMaskKeepsAllDigits)
{
    PhoneFieldFixture f({ .label = u"Phone"_s, .initialValue = u"+1 555 123 4567"_s });
    f.field.selectCountry(u"PT"_s);
    // All ten digits of the US number remain, in groups of three, three and four, and follow +351
    // in the report.
    EXPECT_EQ(f.edit()->text(), u"555 123 4567"_s);
    EXPECT_EQ(f.lastChange(), u"+3515551234567"_s);
}

TEST(PhoneInputField, ChangingCountryOfAnEmptyFieldReportsNothing)
{
    PhoneFieldFixture f({ .label = u"Phone"_s });
    // Without digits there is no number to report, yet the new country is still taken over.
    f.field.selectCountry(u"FR"_s);
    EXPECT_TRUE(f.changes.isEmpty());
    EXPECT_EQ(f.field.countryCode(), u"FR"_s);
}

TEST(PhoneInputField, PickerSearchesAndPicksACountry)
{
    PhoneFieldFixture f({ .label = u"Phone"_s });
    QTest::mouseClick(f.field.countryButton(), Qt::LeftButton);
    // The click returns while the picker is open, so it can be found under the field's window and
    // driven from here.
    auto *picker = f.field.window()->findChild<CountryPickerDialog *>();
    ASSERT_NE(picker, nullptr);
    QTest::keyClicks(picker->searchField()->lineEdit(), u"portu"_s);
    QListWidget *list = picker->list();
    QListWidgetItem *portugal = nullptr;
    int visible = 0;
    for (int i = 0; i < list->count(); ++i) {
        // The search hides rows instead of removing them, so count() still covers the full list
        // and the visible rows are counted by hand.
        if (list->item(i)->isHidden())
            continue;
        ++visible;
        portugal = list->item(i);
    }
    ASSERT_EQ(visible, 1);
    // The row has to be scrolled into view first, because the click below goes to its position
    // within the viewport.
    list->scrollToItem(portugal);
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, {}, list->visualItemRect(portugal).center());
    EXPECT_EQ(f.field.countryCode(), u"PT"_s);
}

} // namespace phoneinputfieldtest
