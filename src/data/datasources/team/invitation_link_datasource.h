#pragma once

#include "data/datasources/base_datasource.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;

/// What an invitation link opens: the invitation, read without a session, its acceptance by the
/// signed-in invitee and joining with a new account. The token goes only into the path, encoded.
class InvitationLinkDataSource : public BaseDataSource {
public:
    explicit InvitationLinkDataSource(std::shared_ptr<ApiClient> client);

    /// The answer's payload: `invitation` and `has_account`.
    virtual QCoro::Task<Json> fetchInvitation(QString token);
    /// The backend's message.
    virtual QCoro::Task<std::optional<QString>> accept(QString token);
    /// The new session's token, when the answer carries one.
    virtual QCoro::Task<std::optional<QString>> acceptWithRegistration(
        QString token, QString name, QString password, QString confirmation);

private:
    std::shared_ptr<ApiClient> _client;
};
