/*
 * Runs the company providers in a container whose data sources are replaced by fakes that log
 * their calls, and judges caching and reloading by counting log entries. A test holds a provider
 * with a subscription, awaits its value, causes a change and counts again. Uploads and deletes go
 * through the media notifier and must show up as a new fetch of that company's files. Failures are
 * switched on in the fakes and must reach the caller as exceptions.
 */
#include "presentation/common/company/company_details_provider.h"
#include "presentation/features/company/providers/company_conversation_provider.h"
#include "presentation/features/company/providers/company_files_provider.h"
#include "presentation/features/company/providers/company_media_provider.h"

#include "fake_company_sources.h"

#include "core/network/backend_resources.h"
#include "core/utils/provider_cache.h"
#include "core/utils/provider_future.h"
#include "data/datasources/company/company_datasource_provider.h"
#include "data/datasources/messaging/message_datasource_provider.h"

#include "support/wait.h"

#include "state/container.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace companystatetest {

class CompanyStateProvidersTest : public testing::Test {
protected:
    // The overrides are in place before a test reads any provider, so none is built on the real
    // sources. The casts give the base pointer type while the fixture keeps the fake type for the
    // same objects, which is how tests read the logs and switch on failures.
    CompanyStateProvidersTest()
    {
        container.overrideWithValue(
            companyDataSourceProvider, std::static_pointer_cast<CompanyDataSource>(companies));
        container.overrideWithValue(
            messageDataSourceProvider, std::static_pointer_cast<MessageDataSource>(messages));
    }

    /// Keeps a provider alive, as a screen watching it would, until `release`.
    template <typename P> std::size_t keep(const P &provider)
    {
        // The listener ignores what it receives; holding the subscription is the point. An index
        // is returned because a reference into the vector could dangle once it grows.
        subscriptions.push_back(container.listen(provider, [](const auto &, const auto &) {}));
        return subscriptions.size() - 1;
    }
    // Overwrites the slot instead of erasing it, so indexes handed out earlier stay valid.
    void release(std::size_t index) { subscriptions[index] = {}; }

    // Waits for the provider's result, and a failed fetch comes out as an exception.
    template <typename P> auto value(const P &provider)
    {
        return testsupport::awaitTask(readProviderFuture(container, provider));
    }

    std::shared_ptr<FakeCompanyDataSource> companies = std::make_shared<FakeCompanyDataSource>();
    std::shared_ptr<FakeMessageDataSource> messages = std::make_shared<FakeMessageDataSource>();
    state::Container container;
    // Declared last and so destroyed first, while the container that issued the subscriptions
    // still exists.
    std::vector<state::Subscription> subscriptions;
};

TEST_F(CompanyStateProvidersTest, DetailsAreFetchedOnceKeptWhenUnwatchedAndFetchedAgainAfterAChange)
{
    const auto first = keep(companyDetailsProvider(u"7"_s));
    const auto second = keep(companyDetailsProvider(u"7"_s));
    EXPECT_EQ(value(companyDetailsProvider(u"7"_s)).name, u"Company 7"_s);
    EXPECT_EQ(companies->count(u"getCompany 7"_s), 1);

    release(first);
    release(second);
    // With both watchers gone and the container settled, a value that had been dropped would show
    // as a second fetch in the next read.
    container.settle();
    EXPECT_EQ(value(companyDetailsProvider(u"7"_s)).id, u"7"_s);
    EXPECT_EQ(companies->count(u"getCompany 7"_s), 1);

    // A change to this resource makes the kept value stale, so the next read raises the count from
    // 1 to 2.
    container.resourcesChanged({ backendresource::company });
    value(companyDetailsProvider(u"7"_s));
    EXPECT_EQ(companies->count(u"getCompany 7"_s), 2);
}

TEST_F(CompanyStateProvidersTest, DetailsAreResetWithTheOtherUserScopedHolders)
{
    value(companyDetailsProvider(u"7"_s));
    invalidateAllUserProviders(container);
    value(companyDetailsProvider(u"7"_s));
    EXPECT_EQ(companies->count(u"getCompany 7"_s), 2);
}

TEST_F(CompanyStateProvidersTest, AFailedDetailsFetchIsTheProvidersError)
{
    // Names the operation without the company id that the log entries carry.
    companies->failing = { u"getCompany"_s };
    EXPECT_THROW(value(companyDetailsProvider(u"7"_s)), AppException);
}

TEST_F(CompanyStateProvidersTest, AnUploadReloadsOnlyThatCompanysFiles)
{
    keep(companyFilesProvider(u"1"_s));
    keep(companyFilesProvider(u"2"_s));
    // Both lists are loaded before the upload, so each count starts at 1 and a reload shows as 2.
    value(companyFilesProvider(u"1"_s));
    value(companyFilesProvider(u"2"_s));

    keep(companyMediaProvider(u"1"_s));
    const auto media = container.notifier(companyMediaProvider(u"1"_s));
    const auto stored = testsupport::awaitTask(
        media->uploadMedia(u"images"_s, QByteArray("abc"), u"photo.png"_s));
    EXPECT_EQ(stored.at("name"), "photo.png");
    // The final 3 matches the three bytes of "abc".
    EXPECT_TRUE(companies->calls.contains(u"uploadMedia 1 images photo.png 3"_s));
    EXPECT_TRUE(media->state().hasValue());
    EXPECT_FALSE(media->state().isLoading());

    // The reload may finish after the upload has returned, so it is waited for. Settling
    // afterwards gives an unwanted reload of company 2 time to appear before its count is checked.
    ASSERT_TRUE(testsupport::waitUntil([&] { return companies->count(u"getFiles 1"_s) == 2; }));
    container.settle();
    EXPECT_EQ(companies->count(u"getFiles 2"_s), 1);
}

TEST_F(CompanyStateProvidersTest, ADeleteReloadsTheFilesAndAFailedOneLeavesThemAlone)
{
    keep(companyFilesProvider(u"1"_s));
    value(companyFilesProvider(u"1"_s));
    keep(companyMediaProvider(u"1"_s));
    const auto media = container.notifier(companyMediaProvider(u"1"_s));

    testsupport::awaitTask(media->deleteMedia(42));
    EXPECT_TRUE(companies->calls.contains(u"deleteMedia 1 42"_s));
    ASSERT_TRUE(testsupport::waitUntil([&] { return companies->count(u"getFiles 1"_s) == 2; }));

    // From here the delete is refused. The count of 2 reached above is the baseline, and it must
    // still be 2 after the container settles.
    companies->failing = { u"deleteMedia"_s };
    EXPECT_THROW(testsupport::awaitTask(media->deleteMedia(43)), AppException);
    // The refusal goes to the caller alone; the holder keeps no error for it.
    EXPECT_FALSE(media->state().hasError());
    container.settle();
    EXPECT_EQ(companies->count(u"getFiles 1"_s), 2);
}

TEST_F(CompanyStateProvidersTest, AFailedStartIsRaisedAndTheNextStartBeginsAgain)
{
    keep(companyConversationProvider(u"5"_s));
    const auto conversation = container.notifier(companyConversationProvider(u"5"_s));
    EXPECT_FALSE(conversation->state().isLoading());
    // Yields nullopt both when the holder has no value and when its value is no conversation.
    EXPECT_EQ(conversation->state().valueOr(std::nullopt), std::nullopt);

    messages->fails = true;
    EXPECT_THROW(testsupport::awaitTask(conversation->startConversation(u"Hi"_s)), AppException);
    // The refusal goes to the caller alone; the holder keeps no error for it.
    EXPECT_FALSE(conversation->state().hasError());
    EXPECT_EQ(conversation->state().valueOr(std::nullopt), std::nullopt);

    // The same notifier is used again, which shows that the refused start has not left it stuck.
    messages->fails = false;
    const Conversation started
        = testsupport::awaitTask(conversation->startConversation(u"Hello"_s));
    EXPECT_EQ(messages->calls.last(), u"Hello -> 5"_s);
    EXPECT_EQ(conversation->state().valueOr(std::nullopt), started);
    EXPECT_FALSE(conversation->state().hasError());
}

} // namespace companystatetest
