#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QTcpServer>
#include <QTimer>
#include <QUrlQuery>

#include <chrono>
#include <coroutine>
#include <optional>

class QTcpSocket;

/// A one-shot HTTP listener on 127.0.0.1 for the browser's return from a sign-in page.
///
/// Only a request for exactly `/callback` whose `state` query value equals the one this
/// listener was made with ends the wait; any other `/callback` gets the failure page and the
/// wait goes on, so that a page that guesses the port can neither hand over a session nor
/// cancel the real one. Other paths get 404.
class OAuthCallbackListener final : public QObject {
public:
    /// How the wait ended: with the accepted callback's query, or with the time running out.
    struct Outcome {
        bool timedOut = false;
        QUrlQuery query;
    };

    OAuthCallbackListener(QByteArray expectedState, std::chrono::milliseconds timeout);

    /// Binds a free port on 127.0.0.1; false when no port could be bound.
    bool bind();
    [[nodiscard]] quint16 port() const { return _server.serverPort(); }
    /// Starts the time limit.
    void startWaiting();
    /// Stops listening before anything arrived.
    void close();

    /// Resumes the awaiting coroutine once the wait has ended (on a later turn of the event
    /// loop, never from inside a socket's signal).
    auto finished()
    {
        struct Awaiter {
            OAuthCallbackListener *listener; // plain: g++ 12 destroys a co_await temporary twice
            bool await_ready() const noexcept { return listener->_outcome.has_value(); }
            void await_suspend(std::coroutine_handle<> handle) { listener->_waiter = handle; }
            Outcome await_resume() const { return *listener->_outcome; }
        };
        return Awaiter { this };
    }

private:
    void acceptConnections();
    void readRequest(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const QByteArray &target);
    void finish(Outcome outcome);

    QByteArray _expectedState;
    std::chrono::milliseconds _timeout;
    QTcpServer _server;
    QTimer _timer;
    QHash<QTcpSocket *, QByteArray> _requestHeads; // what each open connection sent so far
    std::optional<Outcome> _outcome;
    std::coroutine_handle<> _waiter;
};
