#pragma once

// Watches every place a secret could be left behind while a test runs: every line written to the
// log, in any category, and every server failure handed on to the automatic error tickets.

#include "core/network/unexpected_error_manager.h"
#include "core/providers/shared_state_providers.h"
#include "core/utils/json/json_io.h"

#include "state/container.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace dstest {

class SecretWatch {
public:
    explicit SecretWatch(state::Container &container)
        : _manager(container.read(unexpectedErrorManagerProvider))
        , _previous(qInstallMessageHandler(&SecretWatch::record))
    {
        current() = this;
        _manager->setOnUnexpectedError([this](const UnexpectedErrorContext &failure) {
            _written << failure.method + u' ' + failure.path
                    + (failure.requestBody ? jsonio::textForm(*failure.requestBody) : QString())
                    + (failure.responseBody ? jsonio::textForm(*failure.responseBody) : QString())
                    + failure.message.value_or(QString());
        });
    }
    ~SecretWatch()
    {
        _manager->setOnUnexpectedError({});
        current() = nullptr;
        qInstallMessageHandler(_previous);
    }
    SecretWatch(const SecretWatch &) = delete;
    SecretWatch &operator=(const SecretWatch &) = delete;

    /// Adds a text the test saw elsewhere (a failure's text, a record's text form).
    void see(const QString &text) { _written << text; }
    /// Every log line and ticket seen, in order.
    [[nodiscard]] const QStringList &written() const { return _written; }
    [[nodiscard]] bool leaked(const QString &secret) const
    {
        return _written.join(u'\n').contains(secret);
    }

private:
    static SecretWatch *&current()
    {
        static SecretWatch *watch = nullptr;
        return watch;
    }

    static void record(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        if (SecretWatch *watch = current())
            watch->_written << message;
    }

    std::shared_ptr<UnexpectedErrorManager> _manager;
    QtMessageHandler _previous;
    QStringList _written;
};

} // namespace dstest
