/*
 * Runs the backend as a child process and talks to it over HTTP the way a client would. A
 * constructor settles the data folder and then calls start(), which reads the port from the
 * program's first line of output; baseUrl() and the requests built on it need that port. Requests
 * end in finish(), which blocks and copies the answer into a Reply, so a refusal comes back as a
 * status. The account helpers chain such requests, pick up tokens and links from the outbox or the
 * log, and throw when a step fails, since a test cannot go on without the account.
 */
#include "backend_process.h"

#include "support/mail_file.h"

#include "support/stand_in_process.h"
#include "support/wait.h"

#include <QHttpMultiPart>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <gtest/gtest.h>

#include <stdexcept>

#include <csignal>
#include <sys/prctl.h>

using namespace Qt::StringLiterals;

namespace backendtest {

BackendProcess::BackendProcess(QString dataFolder)
    : _dataFolder(std::move(dataFolder))
{
    // Tests the member, because the parameter has been moved from. The temporary folder belongs to
    // this object, so it lasts as long as the program that writes to it.
    if (_dataFolder.isEmpty()) {
        _ownFolder = std::make_unique<testsupport::TemporaryDataFolder>();
        _dataFolder = _ownFolder->path();
    }
    start();
}

BackendProcess::BackendProcess(QString dataFolder, QStringList extraArguments)
    : _dataFolder(std::move(dataFolder))
    , _extraArguments(std::move(extraArguments))
{
    if (_dataFolder.isEmpty()) {
        _ownFolder = std::make_unique<testsupport::TemporaryDataFolder>();
        _dataFolder = _ownFolder->path();
    }
    start();
}

BackendProcess::~BackendProcess()
{
    stop();
}

void BackendProcess::start()
{
    // The program ends with the test program, even when that one crashes or is killed.
    _process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // What the stand-in frees is overwritten at once, so that a read of memory after it was freed
    // gives a test a wrong answer every time instead of a crash now and then.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"MALLOC_PERTURB_"_s, u"165"_s);
    _process.setProcessEnvironment(environment);
    _process.start(QString::fromUtf8(TORVANEL_BACKEND),
        testsupport::standInArguments(_dataFolder) + _extraArguments);
    if (!_process.waitForStarted(10000))
        throw std::runtime_error("the backend did not start");
    // A started process may not be listening yet, so the first printed line is the signal that
    // requests can be sent. canReadLine() waits for the whole line, which keeps a half-written
    // port from being parsed.
    const bool listening
        = testsupport::waitUntil([&] { return _process.canReadLine(); }, std::chrono::seconds(20));
    // Thrown from a constructor, so ~BackendProcess() does not run; QProcess's own destructor ends
    // the child.
    if (!listening)
        throw std::runtime_error("the backend did not print its address");
    const QByteArray line = _process.readLine().trimmed();
    if (!line.startsWith("listening on http://127.0.0.1:"))
        throw std::runtime_error("unexpected first line: " + line.toStdString());
    // A line that ends in :40123 gives 40123. The last colon is the one to use, because the scheme
    // brings a colon of its own.
    _port = quint16(line.mid(line.lastIndexOf(':') + 1).toUInt());
}

QString BackendProcess::baseUrl() const
{
    return u"http://127.0.0.1:"_s + QString::number(_port) + u"/api/v1"_s;
}

namespace {

// Takes over the reply object and deletes it through the event loop. A status of 0 means that no
// HTTP answer came: the wait of 90 seconds ran out, or the connection failed and the status
// attribute is missing.
Reply finish(QNetworkReply *reply)
{
    const bool done
        = testsupport::waitUntil([reply] { return reply->isFinished(); }, std::chrono::seconds(90));
    Reply result;
    if (done) {
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.bytes = reply->readAll();
        result.disposition = reply->rawHeader("Content-Disposition");
        result.location = reply->rawHeader("Location");
        result.contentType = reply->rawHeader("Content-Type");
        result.contentSecurityPolicy = reply->rawHeader("Content-Security-Policy");
        result.retryAfter = reply->rawHeader("Retry-After");
        result.allow = reply->rawHeader("Allow");
        // The last argument turns exceptions off, so a body that is no JSON gives a discarded
        // value; it becomes null, and data() then returns null as well.
        result.json = Json::parse(result.bytes.begin(), result.bytes.end(), nullptr, false);
        if (result.json.is_discarded())
            result.json = nullptr;
    } else {
        reply->abort();
    }
    reply->deleteLater();
    return result;
}

QNetworkRequest requestFor(const QUrl &url, const QString &token)
{
    QNetworkRequest request(url);
    // Redirects are not followed, so that a test sees the 3xx status and the Location header
    // themselves.
    request.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    return request;
}

} // namespace

Reply BackendProcess::send(const QByteArray &method, const QString &path, const QByteArray &body,
    const QString &token, const QByteArray &contentType)
{
    QNetworkRequest request = requestFor(QUrl(baseUrl() + path), token);
    if (!body.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    return finish(_network.sendCustomRequest(request, method, body));
}

Reply BackendProcess::json(
    const QByteArray &method, const QString &path, const Json &body, const QString &token)
{
    return send(method, path, QByteArray::fromStdString(body.dump()), token);
}

Reply BackendProcess::json(const QByteArray &method, const QString &path, const Json &body,
    const QString &token, const QList<std::pair<QByteArray, QByteArray>> &headers)
{
    QNetworkRequest request = requestFor(QUrl(baseUrl() + path), token);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    return finish(
        _network.sendCustomRequest(request, method, QByteArray::fromStdString(body.dump())));
}

Reply BackendProcess::form(const QString &path, const QList<std::pair<QString, QString>> &fields,
    const QList<FilePart> &files, const QString &token)
{
    auto *multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const auto &[name, value] : fields) {
        QHttpPart part;
        part.setHeader(
            QNetworkRequest::ContentDispositionHeader, u"form-data; name=\"%1\""_s.arg(name));
        part.setBody(value.toUtf8());
        multipart->append(part);
    }
    for (const FilePart &file : files) {
        QHttpPart part;
        // Both values go into one arg() call, so a %1 or %2 inside a file's name is left alone.
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
            u"form-data; name=\"%1\"; filename=\"%2\""_s.arg(file.name, file.fileName));
        part.setHeader(QNetworkRequest::ContentTypeHeader, file.contentType);
        part.setBody(file.bytes);
        multipart->append(part);
    }
    QNetworkReply *reply = _network.post(requestFor(QUrl(baseUrl() + path), token), multipart);
    // The multipart must live until the upload is over; as a child of the reply it is deleted
    // together with it after finish().
    multipart->setParent(reply);
    return finish(reply);
}

Reply BackendProcess::getUrl(const QString &url, const QString &token)
{
    return finish(_network.get(requestFor(QUrl(url), token)));
}

QString BackendProcess::registerUser(const QString &email, const QString &password)
{
    const Reply reply = json("POST", u"/auth/register"_s,
        Json { { "name", "Tester" }, { "email", email.toStdString() },
            { "password", password.toStdString() },
            { "password_confirmation", password.toStdString() }, { "user_type", "fabricator" } });
    if (reply.status != 201)
        throw std::runtime_error("registration failed: " + reply.bytes.toStdString());
    return QString::fromStdString(reply.data()["token"].get<std::string>());
}

QString BackendProcess::ownerWithCompany(const QString &email, const QString &companyName)
{
    const QString token = registerUser(email);
    const Reply reply
        = json("POST", u"/companies"_s, Json { { "name", companyName.toStdString() } }, token);
    if (reply.status != 201)
        throw std::runtime_error("company set-up failed: " + reply.bytes.toStdString());
    return token;
}

QString BackendProcess::invitationToken(const QString &email)
{
    // The log keeps the invitation's link masked: the mail itself carries it.
    const auto mails = testsupport::mailsTo(_dataFolder + u"/outbox"_s, email);
    const QString prefix = u"torvanel://invite/"_s;
    // Goes backwards, so the last mail with a link wins and mails without one are passed over. The
    // token runs to the first character that is no letter or digit: ab12 followed by a quotation
    // mark gives ab12. Without such a mail the result is empty.
    for (auto mail = mails.crbegin(); mail != mails.crend(); ++mail) {
        const qsizetype at = mail->html.indexOf(prefix);
        if (at < 0)
            continue;
        const qsizetype start = at + prefix.size();
        qsizetype end = start;
        while (end < mail->html.size() && mail->html.at(end).isLetterOrNumber())
            ++end;
        return mail->html.mid(start, end - start);
    }
    return {};
}

QString BackendProcess::memberOf(
    const QString &ownerToken, const QString &email, const QString &role)
{
    const QString token = registerUser(email);
    // The owner's token sends the invitation and the member's own token accepts it, so the member
    // is registered first. The mail must be in the outbox by the time this reply arrives, because
    // invitationToken() looks there once.
    const Reply invited = json("POST", u"/companies/"_s + companyId(ownerToken) + u"/team"_s,
        Json { { "email", email.toStdString() }, { "role", role.toStdString() } }, ownerToken);
    if (invited.status != 201)
        throw std::runtime_error("invitation failed: " + invited.bytes.toStdString());
    const Reply accepted
        = send("POST", u"/invitations/"_s + invitationToken(email) + u"/accept"_s, {}, token);
    if (accepted.status != 200)
        throw std::runtime_error("acceptance failed: " + accepted.bytes.toStdString());
    return token;
}

void BackendProcess::verifyEmail(const QString &email, const QString &token)
{
    send("POST", u"/email/send-verification"_s, "{}", token);
    const QString text = QString::fromUtf8(log());
    // The marker takes in /api/v1 because get() adds that part again through baseUrl(). The last
    // match is used, as an earlier request for the same address leaves an older link in the log.
    const QString marker = u"verification link for "_s + email + u": /api/v1"_s;
    const qsizetype at = text.lastIndexOf(marker);
    if (at < 0)
        throw std::runtime_error("no verification link for " + email.toStdString());
    const qsizetype start = at + marker.size();
    const qsizetype end = text.indexOf(u'\n', start);
    if (get(text.mid(start, end - start).trimmed(), {}).status != 200)
        throw std::runtime_error("verification failed for " + email.toStdString());
}

QString BackendProcess::userId(const QString &token)
{
    // A token that is refused leaves no id in the reply, and turning null into a string throws.
    return QString::fromStdString(
        get(u"/auth/user"_s, token).data()["user"]["id"].get<std::string>());
}

QString BackendProcess::companyId(const QString &token)
{
    const Json company = get(u"/auth/user"_s, token).data()["user"]["company"];
    return company.is_object() ? QString::fromStdString(company["id"].get<std::string>())
                               : QString();
}

void BackendProcess::stop(bool kill)
{
    // Lets the destructor follow a stop() made by the test, or a program that has ended by itself.
    if (_process.state() == QProcess::NotRunning)
        return;
    if (kill)
        _process.kill();
    else
        _process.terminate();
    _process.waitForFinished(10000);
    // Read after the end, so that log() still has what the program wrote while shutting down.
    _log += _process.readAllStandardError();
}

QByteArray BackendProcess::log()
{
    _log += testsupport::takeStandardError(_process);
    return _log;
}

QString describedPath(const std::string &path, const Json &operation, const QString &company,
    const std::function<QString(const QString &path)> &record)
{
    QString url = QString::fromStdString(path);
    for (const Json &parameter : operation.value("parameters", Json::array())) {
        const QString name = QString::fromStdString(parameter["name"].get<std::string>());
        // An enum's first word is preferred, then the company, then record(). The last gets the
        // path as filled so far: for /companies/{id}/team/{user} and company 7 it is asked about
        // /companies/7/team/{user}. A parameter that does not stand in the path is looked up too,
        // and the replacement then changes nothing.
        const QString value = parameter["schema"].contains("enum")
            ? QString::fromStdString(parameter["schema"]["enum"][0].get<std::string>())
            : name == u"id" && url.startsWith(u"/companies/") ? company
                                                              : record(url);
        url.replace(u'{' + name + u'}', value);
    }
    return url;
}

} // namespace backendtest
