/*
 * Checks that the document template repository turns a call into one data-source operation and
 * passes on its answer or failure. A table pairs each repository call with the operation and the
 * name expected, and both tests run over the whole table. The recording data source names its
 * answer after the operation, so the returned name shows which one was chosen.
 */
#include "data/repositories/quotes/document_template_repository.h"

#include "core/errors/app_exception.h"

#include "recording_document_template_datasource.h"

#include "support/case_call.h"
#include "support/wait.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace documenttemplaterepositorytest {

struct ForwardCase {
    // Also becomes part of the test's name, so it must be unique in the table and hold just
    // letters, digits or underscores.
    const char *name;
    // The call, and the name of the template it gives (empty when it gives none).
    testsupport::CaseCall<QString(DocumentTemplateRepository &)> call;
    Received expected;
    QString answer;
};

void PrintTo(const ForwardCase &value, std::ostream *out)
{
    *out << value.name;
}

class TemplateForwarding : public testing::Test, public testing::WithParamInterface<ForwardCase> {
protected:
    // Shared with the repository so that the test can read the calls afterwards. It is declared
    // first because members are initialised in order and the repository takes it.
    std::shared_ptr<RecordingTemplates> templates = std::make_shared<RecordingTemplates>();
    DocumentTemplateRepository repository { templates };
};

TEST_P(TemplateForwarding, ChoosesOneDataSourceOperationAndGivesItsAnswer)
{
    EXPECT_EQ(GetParam().call(repository), GetParam().answer);
    // Comparing the whole list also catches a second operation, not just a wrong one.
    EXPECT_EQ(templates->calls, std::vector { GetParam().expected });
}

TEST_P(TemplateForwarding, PassesTheDataSourceFailureOnAsItCame)
{
    templates->failure = std::make_exception_ptr(NotFoundException(u"Gone"_s));
    try {
        GetParam().call(repository);
        // Reached only if the call returns normally; an exception of an unrelated type is not
        // caught here and fails the test by itself.
        ADD_FAILURE() << "no failure";
    } catch (const NotFoundException &failure) {
        EXPECT_EQ(failure.message(), u"Gone"_s);
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, TemplateForwarding,
    testing::Values(
        ForwardCase { "listOfAKind",
            [](DocumentTemplateRepository &r) {
                return awaitTask(r.list(u"co1"_s, DocumentTemplateType::Invoice)).first().name;
            },
            { "list", u"co1"_s, u"invoice"_s }, u"list"_s },
        ForwardCase { "saveWithoutIdCreates",
            [](DocumentTemplateRepository &r) {
                // An empty id makes save choose create; the id "t4" in the next case makes it
                // choose update.
                return awaitTask(r.save(u"co1"_s, named(QString(), u"Copy of Classic"_s))).name;
            },
            { "create", u"co1"_s, u"Copy of Classic"_s }, u"create"_s },
        ForwardCase { "saveWithIdUpdatesInPlace",
            [](DocumentTemplateRepository &r) {
                return awaitTask(r.save(u"co1"_s, named(u"t4"_s, u"Classic"_s))).name;
            },
            { "update", u"co1"_s, u"Classic"_s }, u"update"_s },
        ForwardCase { "deleteTemplate",
            [](DocumentTemplateRepository &r) {
                awaitTask(r.deleteTemplate(u"co1"_s, u"t4"_s));
                return QString();
            },
            { "deleteTemplate", u"co1"_s, u"t4"_s }, QString() },
        ForwardCase { "setDefault",
            [](DocumentTemplateRepository &r) {
                return awaitTask(r.setDefault(u"co1"_s, u"t4"_s)).name;
            },
            { "setDefault", u"co1"_s, u"t4"_s }, u"setDefault"_s }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace documenttemplaterepositorytest
