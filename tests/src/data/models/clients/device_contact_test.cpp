/*
 * Checks the values used when device contacts are imported and compared with existing clients. The
 * tests fill the structs directly and call their derived getters: initials, primary phone and
 * e-mail, the one-line address and the duplicate verdict. Two further tests cover the wire words
 * for match types and the text of the permission exception.
 */
#include "data/models/clients/device_contact.h"
#include "data/models/clients/duplicate_resolution.h"
#include "data/models/clients/import_config.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace devicecontacttest {

struct InitialsCase {
    const char *name;
    const char *initials;
};

class Initials : public testing::TestWithParam<InitialsCase> { };

TEST_P(Initials, TakeTheFirstLettersOfTheFirstAndTheLastWord)
{
    DeviceContact contact;
    contact.displayName = QString::fromUtf8(GetParam().name);
    EXPECT_EQ(contact.initials(), QString::fromUtf8(GetParam().initials));
}

// Words are split at blanks, and empty pieces from double, leading or trailing blanks do not
// count: "Ana  Lima" gives AL and " Ana" gives A. One word gives one letter, accented letters are
// upper-cased as well, and a name without any word gives "?".
INSTANTIATE_TEST_SUITE_P(Cases, Initials,
    testing::Values(InitialsCase { "maria da silva", "MS" }, InitialsCase { "ÉLODIE", "É" },
        InitialsCase { "élodie", "É" }, InitialsCase { "", "?" },
        InitialsCase { "Ana  Lima", "AL" }, InitialsCase { " Ana", "A" },
        InitialsCase { "Rui ", "R" }, InitialsCase { " ", "?" }));

TEST(DeviceContact, ThePrimaryPhoneAndEMailAreTheFirstWhateverTheFlags)
{
    DeviceContact contact;
    // A contact without phones or e-mails must return an empty string here, not read past the end
    // of the list.
    EXPECT_EQ(contact.primaryPhone(), QString());
    EXPECT_EQ(contact.primaryEmail(), QString());
    contact.phones
        = { { u"+351 912 000 111"_s, u"home"_s, false }, { u"912 000 222"_s, u"mobile"_s, true } };
    contact.emails
        = { { u"casa@oak.pt"_s, u"home"_s, false }, { u"joao@oak.pt"_s, u"work"_s, true } };
    // The second entries carry the true flag, yet the first ones are returned: position decides,
    // not the flag.
    EXPECT_EQ(contact.primaryPhone(), u"+351 912 000 111"_s);
    EXPECT_EQ(contact.primaryEmail(), u"casa@oak.pt"_s);
}

TEST(DeviceContact, ContactsWithTheirPhonesInAnotherOrderDiffer)
{
    DeviceContact first;
    first.id = u"7"_s;
    first.phones = { { u"1"_s, u"home"_s, false }, { u"2"_s, u"work"_s, false } };
    DeviceContact second = first;
    EXPECT_EQ(first, second);
    // Equality compares the phones in list order, so the same two numbers swapped make a different
    // contact.
    std::swap(second.phones[0], second.phones[1]);
    EXPECT_NE(first, second);
}

TEST(ContactAddress, FormatsTheGivenPartsOnOneLine)
{
    // The empty first part and the absent third one are both skipped, so no stray comma appears.
    ContactAddress address { u""_s, u"Porto"_s, std::nullopt, u"4000-123"_s, u"Portugal"_s };
    EXPECT_EQ(address.formatted(), u"Porto, 4000-123, Portugal"_s);
    EXPECT_EQ(ContactAddress {}.formatted(), QString());
}

TEST(DuplicateDetectionResult, IsALikelyDuplicateAboveSeventyPercentWithAClient)
{
    DuplicateDetectionResult result;
    result.confidence = 0.95;
    // High confidence alone is not enough; without an existing client there is nothing to be a
    // duplicate of.
    EXPECT_FALSE(result.isLikelyDuplicate());
    result.existingClient = Client {};
    // The limit is exclusive: 0.7 itself is not likely, 0.71 is.
    for (const auto &[confidence, likely] :
        { std::pair { 0.7, false }, std::pair { 0.71, true }, std::pair { 0.0, false } }) {
        result.confidence = confidence;
        EXPECT_EQ(result.isLikelyDuplicate(), likely) << confidence;
    }
}

TEST(DuplicateMatchType, ReadsTheBackendsWordsAndNoneForTheRest)
{
    EXPECT_EQ(duplicateMatchTypeFromWire(u"exact_email"_s), DuplicateMatchType::exactEmail);
    EXPECT_EQ(duplicateMatchTypeFromWire(u"exact_phone"_s), DuplicateMatchType::exactPhone);
    EXPECT_EQ(duplicateMatchTypeFromWire(u"fuzzy_name"_s), DuplicateMatchType::fuzzyName);
    EXPECT_EQ(duplicateMatchTypeFromWire(u"fuzzy_name_and_company"_s),
        DuplicateMatchType::fuzzyNameAndCompany);
    // Matching is exact in letter case, so the upper-case word falls back to none.
    EXPECT_EQ(duplicateMatchTypeFromWire(u"EXACT_EMAIL"_s), DuplicateMatchType::none);
    EXPECT_EQ(
        duplicateMatchTypeText(DuplicateMatchType::fuzzyName), u"DuplicateMatchType.fuzzyName"_s);
}

TEST(ContactsPermissionDeniedException, SaysWhetherItIsForGood)
{
    EXPECT_EQ(ContactsPermissionDeniedException(true).toText(),
        u"ContactsPermissionDeniedException(isPermanentlyDenied: true)"_s);
}

} // namespace devicecontacttest
