#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

/// The backend stand-in started over a temporary data folder, with a shop owner signed up and a
/// company made, and blocking requests for seeding it, one after another on one keep-alive
/// connection.
class StandInShop {
public:
    /// Starts the program on `port` (0: one the system picks); `started()` tells whether it
    /// answers.
    explicit StandInShop(quint16 port = 0);
    /// Ends the program.
    ~StandInShop();

    [[nodiscard]] bool started() const { return _port != 0; }
    /// The API's address, for the application's client.
    [[nodiscard]] QString apiUrl() const;
    /// The owner's token.
    [[nodiscard]] QString token() const { return QString::fromLatin1(_token); }
    /// The company made at the start.
    [[nodiscard]] const nlohmann::ordered_json &company() const { return _company; }

    /// Sends `body` to `path` (below the origin) as the owner and gives the parsed answer.
    nlohmann::ordered_json call(
        const QByteArray &method, const QByteArray &path, const nlohmann::ordered_json &body);
    /// Follows the verification link the program wrote to its log for the owner's address, as
    /// the owner would from the e-mail; whether the address is verified after.
    bool verifyOwnerAddress();

private:
    nlohmann::ordered_json readAnswer();

    QTemporaryDir _data;
    QProcess _backend;
    quint16 _port = 0;
    QTcpSocket _socket;
    QByteArray _buffer;
    QByteArray _token;
    nlohmann::ordered_json _company;
};
