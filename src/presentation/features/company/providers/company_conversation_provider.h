#pragma once

#include "data/models/messaging/conversation.h"

#include "state/notifier.h"
#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

/// Opens a conversation between the signed-in company and the company of the key.
class CompanyConversation final : public state::AsyncNotifier<std::optional<Conversation>> {
public:
    explicit CompanyConversation(QString companyId)
        : _companyId(std::move(companyId))
    { }

    QCoro::Task<std::optional<Conversation>> build() override;
    /// The new conversation; a failure is kept as the state and raised again.
    QCoro::Task<Conversation> startConversation(QString message);

private:
    QString _companyId;
};

inline const auto companyConversationProvider
    = state::asyncNotifierProviderFamily<CompanyConversation, QString>();
