/*
 * Turns the support ticket calls into data source calls. Most pass straight through; creating a
 * ticket packs the arguments into a NewTicket, a missing attachment list becomes an empty one, and
 * two calls reorder their ids.
 */
#include "data/repositories/messaging/support_repository.h"

#include "data/datasources/messaging/support_data_source.h"

SupportRepository::SupportRepository(std::shared_ptr<SupportDataSource> dataSource)
    : _dataSource(std::move(dataSource))
{ }

QCoro::Task<TicketListPage> SupportRepository::getTickets(
    qint64 page, std::optional<QString> status)
{
    co_return co_await _dataSource->getTickets(page, status);
}

QCoro::Task<SupportTicket> SupportRepository::getTicket(QString ticketId)
{
    co_return co_await _dataSource->getTicket(ticketId);
}

QCoro::Task<SupportTicket> SupportRepository::createTicket(QString subject, QString description,
    QString category, QString priority, std::optional<QString> systemModule,
    std::optional<QString> appContext, std::optional<QList<PendingAttachment>> attachments)
{
    // Members of NewTicket that are not assigned below keep their defaults.
    NewTicket ticket;
    ticket.subject = subject;
    ticket.description = description;
    ticket.category = category;
    ticket.priority = priority;
    ticket.systemModule = systemModule;
    ticket.appContext = appContext;
    // No list and an empty list come out the same: std::nullopt gives zero files, a list of two
    // gives two.
    ticket.attachments = attachments.value_or(QList<PendingAttachment> {});
    co_return co_await _dataSource->createTicket(ticket);
}

QCoro::Task<> SupportRepository::addMessage(QString ticketId, QString message,
    std::optional<QString> status, std::optional<QList<PendingAttachment>> attachments)
{
    // Flattened as in createTicket, whereas `status` stays optional so that the data source can
    // tell when none was given.
    const QList<PendingAttachment> files = attachments.value_or(QList<PendingAttachment> {});
    co_await _dataSource->addMessage(ticketId, message, status, files);
}

QCoro::Task<> SupportRepository::rateTicket(
    QString ticketId, qint64 rating, std::optional<QString> comment)
{
    co_await _dataSource->rateTicket(ticketId, rating, comment);
}

QCoro::Task<> SupportRepository::reopenTicket(QString ticketId, std::optional<QString> reason)
{
    co_await _dataSource->reopenTicket(ticketId, reason);
}

QCoro::Task<> SupportRepository::resolveTicket(QString ticketId)
{
    co_await _dataSource->resolveTicket(ticketId);
}

// The ticket id comes last here but first in the data source call. All three are QString, so a
// mix-up would compile without a warning.
QCoro::Task<QString> SupportRepository::downloadAttachment(
    QString attachmentId, QString localPath, QString ticketId)
{
    co_return co_await _dataSource->downloadAttachment(ticketId, attachmentId, localPath);
}

// The two ids are swapped on the way: ("m1", "t1") goes on as ("t1", "m1").
QCoro::Task<> SupportRepository::deleteMessage(QString messageId, QString ticketId)
{
    co_await _dataSource->deleteMessage(ticketId, messageId);
}
