#pragma once

#include "data/models/clients/client.h"
#include "data/models/files/project_file.h"

#include <QList>
#include <QString>

#include <optional>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// What a caller of the compose dialog may give besides the project.
struct ComposeEmailOptions {
    std::optional<Client> client;
    std::optional<QString> clientId;
    std::optional<QString> recipient;
    std::optional<QString> subject;
};

/// What the compose dialog opens with.
struct ComposeEmailStart {
    std::optional<QString> projectId;
    std::optional<QString> clientId;
    std::optional<Client> client;
    QString recipient;
    QString subject;
    QList<ProjectFile> attachments;
};

/// The dialog's start from what is already loaded, without waiting: a loaded project gives its
/// client's address, its title (or display name) as subject and its client; else a loaded client
/// gives its address. What the caller passed wins.
[[nodiscard]] ComposeEmailStart composeEmailStart(
    state::Scope &scope, const std::optional<QString> &projectId, ComposeEmailOptions options);

/// Whether the text of an HTML body (tags left out) mentions an attachment, in English,
/// Portuguese, Spanish or Italian.
[[nodiscard]] bool mentionsAttachment(const QString &html);
