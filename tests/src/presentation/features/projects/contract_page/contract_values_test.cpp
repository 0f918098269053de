/*
 * Calls the functions that turn contract and sign-off values into HTML, labels and colours
 * directly and compares their results, with no window or backend.
 */
#include "data/models/projects/install_sign_off.h"
#include "l10n/app_localizations.h"
#include "presentation/features/projects/contract_page/contract_document.h"
#include "presentation/features/projects/project_page/project_contracts_section.h"
#include "presentation/features/projects/project_page/project_install_sign_offs_section.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace contractvaluestest {

TEST(ContractPreviewDocument, WrapsTheBodyInThemeColoursWrittenInLowerCaseHex)
{
    // The first colour is for the text and the second for table borders. White shows the lower
    // case, as #ffffff; #123456 has no letters and shows the order of the channels.
    const QString page
        = contractPreviewDocument(u"<p>Terms</p>"_s, QColor(0x12, 0x34, 0x56), QColor(Qt::white));
    EXPECT_TRUE(page.startsWith(u"<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n"_s));
    EXPECT_TRUE(page.contains(u"margin: 16px; color: #123456; }\n"_s)) << page.toStdString();
    EXPECT_TRUE(page.contains(u"td, th { padding: 8px; border: 1px solid #ffffff; }\n"_s));
    EXPECT_TRUE(page.endsWith(u"</head><body><p>Terms</p></body></html>"_s));
}

// A stored status with its expected English label and colour; the colour is written as alpha, red,
// green, blue, so FF in front means opaque.
struct ListStatusCase {
    const char *status;
    const char *label;
    QRgb color;
};

class ContractListStatus : public testing::TestWithParam<ListStatusCase> { };

TEST_P(ContractListStatus, NamesAndColoursTheStatus)
{
    const AppLocalizations l10n(u"en"_s);
    const ContractListStatusLook look
        = contractListStatusLook(QString::fromLatin1(GetParam().status), l10n);
    EXPECT_EQ(look.label, QString::fromUtf8(GetParam().label));
    EXPECT_EQ(look.color.rgba(), GetParam().color);
}

// "voided" has no label of its own: the stored word comes back unchanged, in the same grey as a
// draft.
INSTANTIATE_TEST_SUITE_P(Statuses, ContractListStatus,
    testing::Values(ListStatusCase { "draft", "Draft", 0xFF9E9E9E },
        ListStatusCase { "sent", "Sent", 0xFF2196F3 },
        ListStatusCase { "viewed", "Viewed", 0xFF1976D2 },
        ListStatusCase { "signed", "Signed", 0xFF4CAF50 },
        ListStatusCase { "expired", "Expired", 0xFFFF9800 },
        ListStatusCase { "voided", "voided", 0xFF9E9E9E }),
    [](const auto &info) { return std::string(info.param.status); });

// The row names the sign-off by its number, never by the record's id, and tells its state and
// signer in the user's language.
TEST(InstallSignOffSubtitle, NamesTheNumberTheStateAndTheSignerInTheUsersWords)
{
    InstallSignOff signOff;
    signOff.id = u"41"_s;
    signOff.status = u"sent"_s;
    // With neither number nor signer only the state is left, without separators, and the id 41
    // does not appear.
    EXPECT_EQ(installSignOffSubtitle(signOff, AppLocalizations(u"en"_s)), u"Sent"_s);
    signOff.number = u"ISO-0007"_s;
    signOff.status = u"accepted"_s;
    signOff.isAccepted = true;
    signOff.signedByName = u"Rita Gomes"_s;
    EXPECT_EQ(installSignOffSubtitle(signOff, AppLocalizations(u"pt"_s, u"BR"_s)),
        u"ISO-0007 · Aceito · Rita Gomes"_s);
    // The same record is changed further, so number and signer carry over. Acceptance is withdrawn
    // along with the status, and the rejected acceptance type adds no part of its own.
    signOff.isAccepted = false;
    signOff.status = u"rejected"_s;
    signOff.acceptanceType = u"rejected"_s;
    EXPECT_EQ(installSignOffSubtitle(signOff, AppLocalizations(u"es"_s)),
        u"ISO-0007 · Rechazado · Rita Gomes"_s);
}

} // namespace contractvaluestest
