/*
 * Runs resolveClientPhone on clients that differ only in cell, phone and phone2, and compares the
 * result with the expected optional text.
 */
#include "data/models/clients/client_phone.h"

#include "data/models/clients/client.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace clientphonetest {

struct PhoneCase {
    const char *name;
    std::optional<QString> cell;
    std::optional<QString> phone;
    std::optional<QString> phone2;
    std::optional<QString> resolved;
};

class ClientPhone : public testing::TestWithParam<PhoneCase> { };

TEST_P(ClientPhone, FirstNonBlankTrimmed)
{
    const PhoneCase &c = GetParam();
    Client client;
    client.cell = c.cell;
    client.phone = c.phone;
    client.phone2 = c.phone2;
    EXPECT_EQ(resolveClientPhone(client), c.resolved);
}

// In the first case a cell of two spaces counts as absent, so phone is taken and its outer spaces
// go, giving 555-0100 although phone2 is filled too. Three blank or absent numbers give nullopt,
// not an empty text.
INSTANTIATE_TEST_SUITE_P(Clients, ClientPhone,
    testing::Values(PhoneCase { "blankCellFallsToPhone", u"  "_s, u" 555-0100 "_s, u"555-0199"_s,
                        u"555-0100"_s },
        PhoneCase { "cellFirst", u"555-0111"_s, u"555-0100"_s, std::nullopt, u"555-0111"_s },
        PhoneCase { "secondPhoneLast", std::nullopt, u""_s, u"555-0199"_s, u"555-0199"_s },
        PhoneCase { "allBlank", u" "_s, std::nullopt, u""_s, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace clientphonetest
