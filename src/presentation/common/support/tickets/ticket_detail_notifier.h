#pragma once

#include "data/models/messaging/pending_attachment.h"
#include "data/models/messaging/support_ticket.h"

#include "state/providers.h"
#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

/// One ticket's thread as its page shows it.
struct TicketDetailState {
    std::optional<SupportTicket> ticket;
    bool isLoading = false;
    bool isSendingMessage = false;
    std::optional<QString> error;

    struct Changes {
        std::optional<std::optional<SupportTicket>> ticket;
        std::optional<bool> isLoading;
        std::optional<bool> isSendingMessage;
        /// Cleared when not given.
        std::optional<QString> error;
    };
    [[nodiscard]] TicketDetailState copyWith(const Changes &changes) const;
    bool operator==(const TicketDetailState &) const = default;
};

/// The ticket of one id and the actions on its thread: reply, rate, reopen, resolve, delete a
/// message. Each action reloads the ticket when the backend took it and answers whether it did;
/// failures end in `error` and never escape.
class TicketDetailNotifier final : public state::Notifier<TicketDetailState> {
public:
    explicit TicketDetailNotifier(QString ticketId)
        : _ticketId(std::move(ticketId))
    { }

    TicketDetailState build() override { return {}; }

    /// Loads the ticket; the answer of an earlier load that a later one overtook is dropped.
    QCoro::Task<> loadTicket();
    QCoro::Task<bool> sendMessage(std::optional<QList<PendingAttachment>> attachments,
        QString message, std::optional<QString> status);
    QCoro::Task<bool> rateTicket(std::optional<QString> comment, qint64 rating);
    QCoro::Task<bool> reopenTicket(std::optional<QString> reason);
    QCoro::Task<bool> resolveTicket();
    QCoro::Task<bool> deleteMessage(QString messageId);
    /// Writes one of the ticket's files into `localPath`; a failure is thrown, for the page to
    /// say.
    QCoro::Task<> downloadAttachment(QString attachmentId, QString localPath);

private:
    /// Runs `write` and then reloads; false, with the failure in `error`, when `write` failed.
    QCoro::Task<bool> writeThenReload(std::function<QCoro::Task<>()> write);

    QString _ticketId;
    quint64 _loadGeneration = 0;
};

/// Keyed by the ticket's id: the sidebar's page and a routed page each show their own ticket.
inline const auto ticketDetailProvider
    = state::notifierProviderFamily<TicketDetailNotifier, QString>(state::Lifetime::KeepAlive);
