/*
 * Replaces the document template data source in tests and keeps a list of the operations called on
 * it. Each operation first goes through note, which appends the call and then throws the failure
 * if one is set; otherwise the coroutine gives its answer. Tests set failure before a call and
 * compare calls after it.
 */
#pragma once

#include "data/datasources/quotes/document_template_datasource.h"

#include <exception>
#include <ostream>
#include <string>
#include <vector>

namespace documenttemplaterepositorytest {

/// One data-source operation as it was called: its name, the company id and the template id or
/// the template's name.
struct Received {
    std::string operation;
    QString companyId;
    QString subject;

    bool operator==(const Received &) const = default;
};

// GoogleTest prints this when a comparison fails, for example create(co1, Classic).
inline void PrintTo(const Received &value, std::ostream *out)
{
    *out << value.operation << '(' << value.companyId.toStdString() << ", "
         << value.subject.toStdString() << ')';
}

inline DocumentTemplate named(const QString &id, const QString &name)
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
        // There is no template to name here, so the subject is the type's text, "invoice" for
        // Invoice.
        note("list", companyId, documentTemplateTypeText(type));
        co_return QList<DocumentTemplate> { named(QStringLiteral("t1"), QStringLiteral("list")) };
    }
    QCoro::Task<DocumentTemplate> create(QString companyId, DocumentTemplate t) override
    {
        note("create", companyId, t.name);
        co_return named(QStringLiteral("t9"), QStringLiteral("create"));
    }
    QCoro::Task<DocumentTemplate> update(QString companyId, DocumentTemplate t) override
    {
        note("update", companyId, t.name);
        // Gives back the id it received, whereas create answers with a fixed "t9".
        co_return named(t.id, QStringLiteral("update"));
    }
    QCoro::Task<> deleteTemplate(QString companyId, QString templateId) override
    {
        note("deleteTemplate", companyId, templateId);
        co_return;
    }
    QCoro::Task<DocumentTemplate> setDefault(QString companyId, QString templateId) override
    {
        note("setDefault", companyId, templateId);
        co_return named(templateId, QStringLiteral("setDefault"));
    }

private:
    void note(const char *operation, const QString &companyId, const QString &subject)
    {
        // Appended before the failure is thrown, so a failed call is in the list too.
        calls.push_back({ operation, companyId, subject });
        // This runs inside the calling coroutine, so the exception is kept in its task and comes
        // out where the task is awaited. The failure is not cleared and hits later calls as well.
        if (failure)
            std::rethrow_exception(failure);
    }
};

} // namespace documenttemplaterepositorytest
