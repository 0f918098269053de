#pragma once

#include "state/subscription.h"

#include <QString>
#include <QWidget>

#include <optional>

class QVBoxLayout;
struct EmailLog;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Whose e-mails the section lists and how it stands on its page.
struct EmailLogSectionArgs {
    std::optional<QString> projectId;
    std::optional<QString> clientId;
    /// The quote whose own mails are listed, before the project's or the client's; a new mail
    /// is still written about the project or the client.
    std::optional<QString> quoteId;
    /// The list alone, without card, header or tabs (the page gives those).
    bool embedded = false;
};

/// The e-mails the backend sent for a project or a client: open one, see why one failed, resend
/// it, write a new one. For a client, the client's audit trail comes first in a tab of its own.
/// The project's list wins when both ids are given.
class EmailLogSection : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTabAreaHeight = 360;

    EmailLogSection(state::Scope &scope, EmailLogSectionArgs args, QWidget *parent = nullptr);
    ~EmailLogSection() override;

    /// Fetches again what the section shows.
    void refresh();
    void compose();

private:
    QWidget *buildHeaderActions();
    QWidget *buildTabs();
    void renderEmails();
    void renderClientLog();
    void open(const EmailLog &log);
    void resend(const EmailLog &log);

    state::Scope &_scope;
    EmailLogSectionArgs _args;
    QVBoxLayout *_emails = nullptr;
    QWidget *_emailsShown = nullptr;
    QVBoxLayout *_clientLog = nullptr;
    QWidget *_clientLogShown = nullptr;
    state::Subscription _emailWatch;
    state::Subscription _auditWatch;
};
