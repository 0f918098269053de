#pragma once

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class SupportDataSource;
struct PendingAttachment;
struct SupportTicket;
struct TicketListPage;

/// The user's support tickets, their messages and attachments. Failures arrive as the data
/// source typed them.
class SupportRepository {
public:
    explicit SupportRepository(std::shared_ptr<SupportDataSource> dataSource);

    QCoro::Task<TicketListPage> getTickets(qint64 page, std::optional<QString> status);
    QCoro::Task<SupportTicket> getTicket(QString ticketId);
    /// A ticket the user writes: it carries no steps to reproduce and no expected or actual
    /// behaviour.
    QCoro::Task<SupportTicket> createTicket(QString subject, QString description, QString category,
        QString priority, std::optional<QString> systemModule, std::optional<QString> appContext,
        std::optional<QList<PendingAttachment>> attachments);
    QCoro::Task<> addMessage(QString ticketId, QString message, std::optional<QString> status,
        std::optional<QList<PendingAttachment>> attachments);
    QCoro::Task<> rateTicket(QString ticketId, qint64 rating, std::optional<QString> comment);
    QCoro::Task<> reopenTicket(QString ticketId, std::optional<QString> reason);
    QCoro::Task<> resolveTicket(QString ticketId);
    /// Writes the attachment into `localPath` and gives that path.
    QCoro::Task<QString> downloadAttachment(
        QString attachmentId, QString localPath, QString ticketId);
    QCoro::Task<> deleteMessage(QString messageId, QString ticketId);

private:
    std::shared_ptr<SupportDataSource> _dataSource;
};
