#pragma once

#include "data/models/pending_attachment.h"
#include "data/models/support_ticket.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;

/// What a new support ticket says; the optional texts are sent only when given.
struct NewTicket {
    QString subject;
    QString description;
    QString category;
    QString priority;
    std::optional<QString> stepsToReproduce;
    std::optional<QString> systemModule;
    std::optional<QString> expectedBehavior;
    std::optional<QString> actualBehavior;
    std::optional<QString> appContext;
    QList<PendingAttachment> attachments;
};

/// Support tickets on the backend.
class SupportDataSource {
public:
    explicit SupportDataSource(std::shared_ptr<ApiClient> client);

    /// Keep `ticket` in a named local while awaiting.
    QCoro::Task<SupportTicket> createTicket(NewTicket ticket);

private:
    std::shared_ptr<ApiClient> _client;
};
