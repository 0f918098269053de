#pragma once

#include "data/models/messaging/pending_attachment.h"
#include "data/models/messaging/support_ticket.h"

#include "state/providers.h"
#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

/// One ticket's thread as its page shows it.
struct TicketDetailState {
    std::optional<SupportTicket> ticket;
    bool isLoading = false;
    bool isSendingMessage = false;
    /// Why the latest load failed; null once one came through.
    std::exception_ptr failure;

    struct Changes {
        std::optional<std::optional<SupportTicket>> ticket;
        std::optional<bool> isLoading;
        std::optional<bool> isSendingMessage;
        /// Cleared when not given.
        std::exception_ptr failure;
    };
    [[nodiscard]] TicketDetailState copyWith(const Changes &changes) const;
    bool operator==(const TicketDetailState &) const = default;
};

/// The ticket of one id and the actions on its thread: reply, rate, reopen, resolve, delete a
/// message. Each build loads the ticket, keeping the one shown until the new one comes; a write
/// the backend took reloads it through its change notice. Each action answers whether the
/// backend took it; nothing escapes.
class TicketDetailNotifier final : public state::Notifier<TicketDetailState>,
                                   public std::enable_shared_from_this<TicketDetailNotifier> {
public:
    explicit TicketDetailNotifier(QString ticketId)
        : _ticketId(std::move(ticketId))
    { }

    TicketDetailState build() override;

    /// Loads the ticket again; the answer of an earlier load that a later one overtook is
    /// dropped, and a failed load keeps the ticket shown.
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
    /// Runs `write` and waits for the ticket's readers to take it; false when `write` failed.
    QCoro::Task<bool> write(std::function<QCoro::Task<>()> writing);
    QCoro::Task<> loadAfterBuild(quint64 generation);
    QCoro::Task<> load(quint64 generation);

    QString _ticketId;
    quint64 _loadGeneration = 0;
    // What a build starts from: the ticket shown and a reply on its way outlive a reload.
    std::optional<SupportTicket> _ticket;
    bool _sending = false;
};

/// Keyed by the ticket's id: the sidebar's page and a routed page each show their own ticket.
inline const auto ticketDetailProvider
    = state::notifierProviderFamily<TicketDetailNotifier, QString>(state::Lifetime::KeepAlive);
