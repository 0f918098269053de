#pragma once

#include "support/temporary_data_folder.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QString>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>

namespace backendtest {

using Json = nlohmann::ordered_json;

/// What the server answered.
struct Reply {
    int status = 0;
    QByteArray bytes;
    Json json; // the parsed body, or null when it is no JSON
    QByteArray disposition; // Content-Disposition: whether a browser shows the body or saves it
    QByteArray location; // where a redirect sends the reader
    QByteArray contentType;
    QByteArray contentSecurityPolicy; // who may frame a page, for one
    QByteArray retryAfter; // when to send a refused request again
    QByteArray allow; // the methods a path has, told with a method it lacks

    [[nodiscard]] Json data() const
    {
        return json.is_object() ? json.value("data", Json()) : Json();
    }
};

/// A file part for a multipart request.
struct FilePart {
    QString name;
    QString fileName;
    QByteArray contentType;
    QByteArray bytes;
};

/// The backend program running on a free loopback port over a data folder, and a client for it.
class BackendProcess {
public:
    /// Starts the program over `dataFolder` (a folder of its own when empty).
    explicit BackendProcess(QString dataFolder = {});
    /// Starts the program with further command-line arguments (for example `--operator`).
    BackendProcess(QString dataFolder, QStringList extraArguments);
    ~BackendProcess();

    [[nodiscard]] QString dataFolder() const { return _dataFolder; }
    [[nodiscard]] QString baseUrl() const;

    Reply send(const QByteArray &method, const QString &path, const QByteArray &body = {},
        const QString &token = {}, const QByteArray &contentType = "application/json");
    Reply json(
        const QByteArray &method, const QString &path, const Json &body, const QString &token = {});
    /// A JSON request that also sends `headers` (the language it asks for, say).
    Reply json(const QByteArray &method, const QString &path, const Json &body,
        const QString &token, const QList<std::pair<QByteArray, QByteArray>> &headers);
    Reply get(const QString &path, const QString &token) { return send("GET", path, {}, token); }
    /// A multipart/form-data POST with text fields and file parts.
    Reply form(const QString &path, const QList<std::pair<QString, QString>> &fields,
        const QList<FilePart> &files, const QString &token);
    /// GET of an absolute URL, as a file address from an upload reply.
    Reply getUrl(const QString &url, const QString &token);

    /// Registers a user and gives its token.
    QString registerUser(
        const QString &email, const QString &password = QStringLiteral("secret-pass"));
    /// Registers a user who sets up a company; gives the token.
    QString ownerWithCompany(const QString &email, const QString &companyName);
    /// The invitation token that the program wrote to its log for `email` (the latest one).
    QString invitationToken(const QString &email);
    /// Registers `email` and lets it join the current company of `ownerToken` with `role`
    /// through an invitation; gives the new member's token.
    QString memberOf(const QString &ownerToken, const QString &email, const QString &role);
    /// Verifies the signed-in user's address through the link the program wrote to its log.
    void verifyEmail(const QString &email, const QString &token);
    /// The id of the signed-in user, and of its current company.
    QString userId(const QString &token);
    QString companyId(const QString &token);

    /// Stops the program with SIGTERM (clean) or SIGKILL (as a crash would).
    void stop(bool kill = false);
    /// Whether the program started for this test still runs.
    [[nodiscard]] bool running() const { return _process.state() == QProcess::Running; }
    /// Everything the program wrote to standard error so far.
    QByteArray log();

private:
    void start();

    std::unique_ptr<testsupport::TemporaryDataFolder> _ownFolder;
    QString _dataFolder;
    QStringList _extraArguments;
    QProcess _process;
    quint16 _port = 0;
    QByteArray _log;
    QNetworkAccessManager _network;
};

/// The path of a described operation (`/clients/{id}/notes`) with its parameters filled: the
/// first word a parameter lists, the company where the path names one, else what `record` gives
/// for the path.
QString describedPath(const std::string &path, const Json &operation, const QString &company,
    const std::function<QString(const QString &path)> &record);

} // namespace backendtest
