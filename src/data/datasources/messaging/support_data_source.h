#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/messaging/pending_attachment.h"
#include "data/models/messaging/support_ticket.h"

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

/// One page of the user's tickets with the open and closed counts of all of them.
struct TicketListPage {
    QList<SupportTicket> tickets;
    qint64 total = 0;
    qint64 totalPages = 1;
    qint64 openCount = 0;
    qint64 closedCount = 0;
};

/// Support tickets on the backend: the list, one ticket, new tickets and messages, rating,
/// reopening and resolving, attachments.
class SupportDataSource : public BaseDataSource {
public:
    explicit SupportDataSource(std::shared_ptr<ApiClient> client);

    virtual QCoro::Task<TicketListPage> getTickets(qint64 page, std::optional<QString> status);
    virtual QCoro::Task<SupportTicket> getTicket(QString ticketId);
    /// Keep `ticket` in a named local while awaiting.
    virtual QCoro::Task<SupportTicket> createTicket(NewTicket ticket);
    virtual QCoro::Task<> addMessage(QString ticketId, QString message,
        std::optional<QString> status, QList<PendingAttachment> attachments);
    virtual QCoro::Task<> rateTicket(
        QString ticketId, qint64 rating, std::optional<QString> comment);
    virtual QCoro::Task<> reopenTicket(QString ticketId, std::optional<QString> reason);
    virtual QCoro::Task<> resolveTicket(QString ticketId);
    /// Writes the attachment into `localPath` and gives that path.
    virtual QCoro::Task<QString> downloadAttachment(
        QString ticketId, QString attachmentId, QString localPath);
    virtual QCoro::Task<> deleteMessage(QString ticketId, QString messageId);

private:
    std::shared_ptr<ApiClient> _client;
};
