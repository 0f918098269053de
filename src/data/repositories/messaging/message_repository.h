#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class MessageDataSource;
struct Conversation;

/// The two chat operations used outside the messages screens. Failures arrive as the data
/// source typed them.
class MessageRepository {
public:
    explicit MessageRepository(std::shared_ptr<MessageDataSource> dataSource);

    /// `internal`: the company's own chat of the project rather than the client's.
    QCoro::Task<> markProjectAsRead(QString projectId, bool internal);
    /// Opens a conversation with another company.
    QCoro::Task<Conversation> startConversation(QString message, QString otherCompanyId);

private:
    std::shared_ptr<MessageDataSource> _dataSource;
};
