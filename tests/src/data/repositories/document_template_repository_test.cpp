/*
 * Calls repository methods against a recording data source, then compares the operations that
 * reached it and the answer that came back with the expected ones. Fixture and repository share
 * one recorder, so a test can read its calls or set its failure after the repository is built. The
 * same table of cases runs through two tests, one for the forwarding and one for a failure. The
 * recorder notes a call before it answers or throws.
 */
#include "data/repositories/document_template_repository.h"

#include "core/errors/app_exception.h"
#include "data/datasources/document_template_datasource.h"

#include "support/wait.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace documenttemplaterepositorytest {

/// One data-source operation as it was called: its name, the company id and the template id or
/// the template's name.
struct Received {
    std::string operation;
    QString companyId;
    QString subject;

    // Compares all three fields, so a right operation with the wrong company or subject still
    // fails the test.
    bool operator==(const Received &) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `Received`. A failed comparison then prints calls such as `update(co1, Classic)`.
void PrintTo(const Received &value, std::ostream *out)
{
    *out << value.operation << '(' << value.companyId.toStdString() << ", "
         << value.subject.toStdString() << ')';
}

DocumentTemplate named(const QString &id, const QString &name)
{
    DocumentTemplate documentTemplate;
    documentTemplate.id = id;
    documentTemplate.name = name;
    return documentTemplate;
}

/// Sends nothing: notes each call and answers a template named after the operation, or fails
/// with `failure` when one is set.
class RecordingTemplates final : public DocumentTemplateDataSource {
public:
    RecordingTemplates()
        : DocumentTemplateDataSource(nullptr)
    { }

    std::vector<Received> calls;
    std::exception_ptr failure;

    QCoro::Task<QList<DocumentTemplate>> list(QString companyId, DocumentTemplateType type) override
    {
        // A list call has no template to note, so the text of the type takes the subject's place:
        // `Invoice` is noted as "invoice".
        note("list", companyId, documentTemplateTypeText(type));
        co_return QList<DocumentTemplate> { named(u"t1"_s, u"list"_s) };
    }
    QCoro::Task<DocumentTemplate> create(QString companyId, DocumentTemplate t) override
    {
        note("create", companyId, t.name);
        // The answer carries the operation's name instead of the name passed in, so a repository
        // that echoed its argument would not match.
        co_return named(u"t9"_s, u"create"_s);
    }
    QCoro::Task<DocumentTemplate> update(QString companyId, DocumentTemplate t) override
    {
        note("update", companyId, t.name);
        co_return named(t.id, u"update"_s);
    }
    QCoro::Task<> deleteTemplate(QString companyId, QString templateId) override
    {
        note("deleteTemplate", companyId, templateId);
        co_return;
    }
    QCoro::Task<DocumentTemplate> setDefault(QString companyId, QString templateId) override
    {
        note("setDefault", companyId, templateId);
        co_return named(templateId, u"setDefault"_s);
    }

private:
    // The call is noted first, so it is on record even when it fails. Since this runs inside the
    // coroutine bodies, the exception travels in the returned task and surfaces where that task is
    // awaited.
    void note(const char *operation, const QString &companyId, const QString &subject)
    {
        calls.push_back({ operation, companyId, subject });
        if (failure)
            std::rethrow_exception(failure);
    }
};

struct ForwardCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char *name;
    // The call, and the name of the template it gives (empty when it gives none).
    std::function<QString(DocumentTemplateRepository &)> call;
    Received expected;
    QString answer;
};

void PrintTo(const ForwardCase &value, std::ostream *out)
{
    *out << value.name;
}

class TemplateForwarding : public testing::Test, public testing::WithParamInterface<ForwardCase> {
protected:
    // Declared before `repository`, which is built from it: members are initialised in the order
    // of their declaration.
    std::shared_ptr<RecordingTemplates> templates = std::make_shared<RecordingTemplates>();
    DocumentTemplateRepository repository { templates };
};

TEST_P(TemplateForwarding, ChoosesOneDataSourceOperationAndGivesItsAnswer)
{
    EXPECT_EQ(GetParam().call(repository), GetParam().answer);
    // Comparing with a vector of one element also rules out a second call, for example a list
    // fetched again after a save.
    EXPECT_EQ(templates->calls, std::vector { GetParam().expected });
}

TEST_P(TemplateForwarding, PassesTheDataSourceFailureOnAsItCame)
{
    templates->failure = std::make_exception_ptr(NotFoundException(u"Gone"_s));
    try {
        // The answer is dropped because this call has to throw; reaching the next line is itself
        // the failure. An exception of another type is not caught below, and GoogleTest reports it
        // as a failed test.
        GetParam().call(repository);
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
                // `save` chooses by the id: with a null one the template goes to `create`, and
                // with "t4" in the next case it goes to `update`.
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
                // Deleting gives no template, so the case returns a null string to match its
                // `answer`; waiting for the task still lets a failure through.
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
