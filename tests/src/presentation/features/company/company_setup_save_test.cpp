#include "presentation/features/company/providers/company_setup_save.h"

#include "data/models/identity/user.h"

#include "support/wait.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace companysetupsavetest {

// A backend and session that count what the save asked of them; the switch fails as often
// as asked.
class SetupSaveFixture : public testing::Test {
protected:
    // The callbacks capture the fixture by pointer and write to its fields, so the returned object
    // must not outlive the test. The tests keep it as a local variable.
    CompanySetupSave makeSave()
    {
        return CompanySetupSave({
            .create
            = [this](Json payload, std::optional<CompanyUploadFile> logo) -> QCoro::Task<Company> {
                created.push_back(payload);
                sentLogo = logo;
                Company company;
                // The payload is already stored at this point, so the count starts at 1: the first
                // company is c1, and a wrongly repeated creation would show up as c2.
                company.id = u"c%1"_s.arg(created.size());
                co_return company;
            },
            .update = [this](QString id, Json payload,
                          std::optional<CompanyUploadFile>) -> QCoro::Task<Company> {
                updated.push_back({ id, payload });
                Company company;
                company.id = id;
                co_return company;
            },
            .switchTo = [this](QString id) -> QCoro::Task<> {
                // Recorded before the possible failure, so that refused attempts count as well.
                switches.append(id);
                if (failingSwitches > 0) {
                    --failingSwitches;
                    throw std::runtime_error("network down");
                }
                // This makes the lambda a coroutine, so the exception above is kept in the task
                // and surfaces when the task is awaited, not at the call.
                co_return;
            },
            .adopt = [this](const Company &company) { adopted.append(company.id); },
        });
    }

    std::vector<Json> created;
    std::vector<std::pair<QString, Json>> updated;
    std::optional<CompanyUploadFile> sentLogo;
    QStringList switches;
    QStringList adopted;
    // How many of the coming switches fail; each failure takes one off. With 1, the first attempt
    // throws and the second succeeds.
    int failingSwitches = 0;
    const Json payload = { { "name", "Oak" } };
};

TEST_F(SetupSaveFixture, FailedSwitchIsReportedAndTheRetryOnlySwitches)
{
    failingSwitches = 1;
    CompanySetupSave save = makeSave();

    const CompanySetupSaveResult first = testsupport::awaitTask(
        save.save(CompanySetupMode::AdditionalCompany, u"c0"_s, payload, std::nullopt));
    EXPECT_TRUE(first.created);
    EXPECT_TRUE(first.switchFailure);
    // The company exists although the switch failed, so its id has to be kept for the retry.
    EXPECT_EQ(save.pendingSwitch(), std::optional(u"c1"_s));

    const CompanySetupSaveResult retry = testsupport::awaitTask(
        save.save(CompanySetupMode::AdditionalCompany, u"c0"_s, payload, std::nullopt));
    EXPECT_FALSE(retry.switchFailure);
    EXPECT_EQ(created.size(), 1u) << "a retry must not create a second company";
    // Two attempts on the same id: the one that threw and the retry.
    EXPECT_EQ(switches, (QStringList { u"c1"_s, u"c1"_s }));
    EXPECT_FALSE(save.pendingSwitch());
}

TEST_F(SetupSaveFixture, AdditionalCompanyIsCreatedThenSwitchedTo)
{
    CompanySetupSave save = makeSave();
    const CompanySetupSaveResult result = testsupport::awaitTask(
        save.save(CompanySetupMode::AdditionalCompany, u"c0"_s, payload, QByteArray("png")));
    EXPECT_TRUE(result.created);
    EXPECT_FALSE(result.switchFailure);
    EXPECT_EQ(switches, QStringList { u"c1"_s });
    EXPECT_TRUE(adopted.isEmpty());
    ASSERT_TRUE(sentLogo);
    // The caller passes bare bytes, and the save supplies the file name. It is logo.jpg whatever
    // the bytes hold.
    EXPECT_EQ(sentLogo->fileName, std::optional(u"logo.jpg"_s));
}

TEST_F(SetupSaveFixture, FirstCompanyBecomesTheMembershipWithItsSignUpSource)
{
    CompanySetupSave save = makeSave();
    testsupport::awaitTask(
        save.save(CompanySetupMode::FirstCompany, std::nullopt, payload, std::nullopt));
    ASSERT_EQ(created.size(), 1u);
    // The source travels as a string that itself contains JSON, so it is read as text and parsed a
    // second time.
    const Json source = Json::parse(created.front().at("signup_source").get<std::string>());
    EXPECT_EQ(source.at("platform"), "windows");
    EXPECT_EQ(adopted, QStringList { u"c1"_s });
    EXPECT_TRUE(switches.isEmpty());
    EXPECT_FALSE(sentLogo);
}

TEST_F(SetupSaveFixture, ExistingCompanyIsUpdatedWithoutSignUpSource)
{
    CompanySetupSave save = makeSave();
    testsupport::awaitTask(
        save.save(CompanySetupMode::ExistingCompany, u"c9"_s, payload, std::nullopt));
    EXPECT_TRUE(created.empty());
    ASSERT_EQ(updated.size(), 1u);
    EXPECT_EQ(updated.front().first, u"c9"_s);
    // The sign-up source belongs to creation; an update must not send it.
    EXPECT_FALSE(updated.front().second.contains("signup_source"));
    EXPECT_EQ(adopted, QStringList { u"c9"_s });
}

} // namespace companysetupsavetest
