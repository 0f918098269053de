#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

/// Whether the backend answers: the outcome of the latest request that reached for it. A
/// reply of any status means it answers; a request that found no server (refused, dropped or
/// timed out) means it does not. It answers until a request finds otherwise. While it does not,
/// the backend's health is asked every `probeInterval`, so that its return is seen without a
/// screen asking.
class BackendReachability final : public QObject {
    Q_OBJECT
public:
    /// `baseUrl`: the backend's; empty asks nothing.
    explicit BackendReachability(
        QString baseUrl, std::chrono::milliseconds probeInterval = std::chrono::seconds(5));

    [[nodiscard]] bool answers() const { return _answers; }
    /// Not answering while the network carried the request: the server itself is down.
    [[nodiscard]] bool serverSilent() const { return !_answers && _serverSilent; }

    void heard();
    void missed(bool serverSilent);

signals:
    void changed();

private:
    void probe();

    QString _baseUrl;
    QTimer _probe;
    bool _probing = false;
    bool _answers = true;
    bool _serverSilent = false;
};
