/*
 * Works out what the compose dialog starts with and tells whether a written body speaks of an
 * attachment. The start is read synchronously from the providers' present values, so whatever has
 * not loaded simply leaves its field empty.
 */
#include "presentation/common/email/compose_email_defaults.h"

#include "presentation/common/clients/client_lookups_provider.h"
#include "presentation/common/projects/project_lookups_provider.h"

#include "state/container.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// The project as already loaded: alone, or within the project page's bundle.
std::optional<Project> loadedProject(state::Scope &scope, const QString &projectId)
{
    if (auto project = scope.read(projectDetailProvider(projectId)).valueOrNull())
        return project;
    if (const auto bundle = scope.read(projectDetailsBundleProvider(projectId)).valueOrNull())
        return bundle->project;
    return std::nullopt;
}

} // namespace

ComposeEmailStart composeEmailStart(
    state::Scope &scope, const std::optional<QString> &projectId, ComposeEmailOptions options)
{
    ComposeEmailStart start {
        .projectId = projectId, .clientId = options.clientId, .client = options.client
    };
    QString recipient;
    QString subject;
    // A given project rules out the client branch, even when that project is not loaded yet.
    if (projectId) {
        if (const std::optional<Project> project = loadedProject(scope, *projectId)) {
            const std::optional<Client> &client = project->client;
            recipient = client && client->email ? *client->email : QString();
            subject = project->title ? *project->title : project->name();
            if (!start.client)
                start.client = client;
        }
    } else if (options.clientId) {
        if (!start.client)
            start.client = scope.read(clientDetailProvider(*options.clientId)).valueOrNull();
        recipient = start.client && start.client->email ? *start.client->email : QString();
    }
    // A passed text wins even when it is empty; only an absent option falls back to the derived
    // one.
    start.recipient = options.recipient.value_or(recipient);
    start.subject = options.subject.value_or(subject);
    return start;
}

bool mentionsAttachment(const QString &html)
{
    // Each tag becomes a blank, so attribute values such as a file name in `<img>` do not count.
    // "<p>See attached</p>" becomes " See attached " and matches through the stem "attach",
    // whatever its case.
    static const QRegularExpression tags(u"<[^>]*>"_s);
    static const QRegularExpression mention(
        u"attach|anexo|anexa|adjunt|allegat"_s, QRegularExpression::CaseInsensitiveOption);
    QString text = html;
    text.replace(tags, u" "_s);
    return text.contains(mention);
}
