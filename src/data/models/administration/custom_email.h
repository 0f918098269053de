#pragma once

#include <QString>
#include <QStringList>

#include <optional>

/// An e-mail the user composed, about a project or a client.
struct CustomEmail {
    QString recipientEmail;
    QString subject;
    QString body;
    std::optional<QString> projectId;
    std::optional<QString> clientId;
    QStringList attachmentIds;
    QStringList cc;
};
