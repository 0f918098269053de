#pragma once

#include "data/models/messaging/pending_attachment.h"
#include "data/models/messaging/support_ticket.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

/// Whether a new ticket is on its way to the backend, and why the last one was refused.
struct CreateTicketState {
    bool isLoading = false;
    std::optional<QString> error;

    /// The flag as given; `error` only when given, so every change that reports no failure
    /// clears the one before.
    [[nodiscard]] CreateTicketState copyWith(
        bool loading, std::optional<QString> failure = std::nullopt) const;
    bool operator==(const CreateTicketState &) const = default;
};

/// Sends the tickets the user writes. A failure never reaches the caller: it is kept as the
/// state's error, and the caller gets no ticket.
class CreateTicketNotifier final : public state::Notifier<CreateTicketState> {
public:
    CreateTicketState build() override { return {}; }

    QCoro::Task<std::optional<SupportTicket>> createTicket(std::optional<QString> appContext,
        QString category, QString description, QString priority, QString subject,
        std::optional<QString> systemModule,
        std::optional<QList<PendingAttachment>> attachments = std::nullopt);
};

inline const auto createTicketProvider
    = state::notifierProvider<CreateTicketNotifier>(state::Lifetime::KeepAlive);
