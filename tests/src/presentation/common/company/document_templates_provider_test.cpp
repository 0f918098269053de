/*
 * Checks that document templates follow the signed-in company: none and no request without one,
 * and a fresh read when the company changes. The real repository runs over a recording datasource,
 * whose list of calls is compared with what each company should have caused.
 */
#include "presentation/common/company/document_templates_provider.h"

#include "../../../data/repositories/quotes/recording_document_template_datasource.h"

#include "support/wait.h"

#include "state/container.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace documenttemplatesprovidertest {

using documenttemplaterepositorytest::Received;
using documenttemplaterepositorytest::RecordingTemplates;

// The signed-in company as the test sets it.
inline const auto signedInCompanyProvider
    = state::stateProvider([](state::Ref &) { return std::optional<QString>(); });

class DocumentTemplatesProviderTest : public testing::Test {
protected:
    DocumentTemplatesProviderTest()
    {
        // Uses watch, so setting signedInCompanyProvider changes the current company id and
        // whatever depends on it. A plain read would leave the first company in place.
        container.overrideWith(currentCompanyIdProvider,
            [](state::Ref &ref) { return ref.watch(signedInCompanyProvider); });
        container.overrideWithValue(documentTemplateRepositoryProvider,
            std::make_shared<DocumentTemplateRepository>(templates));
    }

    // Reading starts the load, and the wait ends when it succeeds or fails. Call it again after
    // changing the company, as the earlier result belongs to the previous one.
    QList<DocumentTemplate> settled(DocumentTemplateType type)
    {
        const auto member = documentTemplatesProvider(type);
        EXPECT_TRUE(testsupport::waitUntil([&] { return !container.read(member).isLoading(); }));
        return container.read(member).value();
    }

    std::shared_ptr<RecordingTemplates> templates = std::make_shared<RecordingTemplates>();
    state::Container container;
};

TEST_F(DocumentTemplatesProviderTest, WithoutACompanyThereAreNoneAndNothingIsAsked)
{
    // Having no company has to end in an empty list, not in endless loading, or settled() would
    // time out.
    EXPECT_TRUE(settled(DocumentTemplateType::Quote).isEmpty());
    EXPECT_TRUE(templates->calls.empty());
}

TEST_F(DocumentTemplatesProviderTest, AreReadAgainForTheNextCompany)
{
    container.set(signedInCompanyProvider, std::optional(u"co1"_s));
    EXPECT_EQ(settled(DocumentTemplateType::Invoice).size(), 1);

    container.set(signedInCompanyProvider, std::optional(u"co2"_s));
    EXPECT_EQ(settled(DocumentTemplateType::Invoice).size(), 1);

    // Both lists have one entry, so their sizes cannot show a stale result. The recorded calls do:
    // one for each company, in order, each with the type sent as "invoice".
    EXPECT_EQ(templates->calls,
        (std::vector<Received> {
            { "list", u"co1"_s, u"invoice"_s }, { "list", u"co2"_s, u"invoice"_s } }));
}

} // namespace documenttemplatesprovidertest
