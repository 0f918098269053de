/*
 * Sends queued mails through each company's own SMTP server and writes the outcome of every try
 * into the e-mail log. A mail is stored sealed by enqueue, picked up by sendDue when its time has
 * come, sent on a pool thread by attempt, and its answer comes back to the event loop through
 * finish and record to keep, which retires the mail or sets its next try. The stored document is
 * what survives a restart; _pending mirrors its due time in memory, and _running holds the mails
 * that must not be started again yet.
 */
#include "backend/messaging/mail_delivery.h"

#include "backend/server/clock.h"
#include "backend/server/company_documents.h"
#include "backend/server/database.h"
#include "backend/server/json_text.h"
#include "backend/server/records.h"
#include "backend/server/sealed_box.h"
#include "backend/server/waiting_writes.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>

#include <curl/curl.h>

#include <tuple>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

constexpr const char *kKept = "outgoing-mail/";
constexpr int kSweepMs = 30'000;

// The constructor's LIKE pattern spells out the same prefix, so the two have to change together.
std::string keptName(const std::string &logId)
{
    return kKept + logId;
}

std::string text(const Json &object, const char *key)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace

MailDelivery::MailDelivery(
    Database &db, WaitingWrites &writes, Records &records, const SealedBox &box)
    : _db(db)
    , _writes(writes)
    , _records(records)
    , _box(box)
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // Sends and server checks share these two threads, so at most two SMTP conversations run at
    // once.
    _pool.setMaxThreadCount(2);
    // Mails wait for a request to come by; a quiet stand-in looks now and then too.
    _sweep.setInterval(kSweepMs);
    connect(&_sweep, &QTimer::timeout, this, &MailDelivery::sendDue);
    _sweep.start();
    // Rebuilds _pending from the mails an earlier run left unsent. One without a next_attempt_at
    // gets an empty text, which sorts before any time and so is due at once.
    auto kept = _db.prepare("SELECT company_id, data FROM documents WHERE user_id = 0 AND "
                            "name LIKE 'outgoing-mail/%'");
    while (kept.step()) {
        const Json data = parseStored(kept.bytes(1));
        if (const std::string logId = text(data, "log_id"); !logId.empty())
            _pending[logId] = { kept.integer(0), text(data, "next_attempt_at") };
    }
    kept.run();
    // Runs when the event loop turns, not inside the constructor, and spares the leftover mails
    // the wait for the first sweep after 30 seconds.
    QTimer::singleShot(0, this, &MailDelivery::sendDue);
}

MailDelivery::~MailDelivery()
{
    // The workers post their answers to this object and use libcurl, so they must be done before
    // either goes away.
    _pool.waitForDone();
    curl_global_cleanup();
}

// Gives nothing when no SMTP host is saved. The settings are read anew for each try, so a
// correction made between two tries counts for the next one.
std::optional<MailServer> MailDelivery::serverOf(std::int64_t companyId)
{
    const Json settings
        = loadCompanyDocument(_db, companyId, "settings/email-template").value_or(Json::object());
    const auto saved = settings.find("smtp");
    if (saved == settings.end() || !saved->is_object() || text(*saved, "host").empty())
        return std::nullopt;
    MailServer server;
    server.host = text(*saved, "host");
    // A port that is missing or not an integer falls back to 587, and any encryption other than
    // "ssl" is taken as "tls".
    server.port
        = saved->value("port", Json(587)).is_number_integer() ? saved->value("port", 587) : 587;
    server.encryption = text(*saved, "encryption") == "ssl" ? "ssl" : "tls";
    server.username = text(*saved, "username");
    server.fromEmail = text(*saved, "from_email");
    server.fromName = text(*saved, "from_name");
    const Json secret
        = loadCompanyDocument(_db, companyId, "secrets/smtp-password").value_or(Json::object());
    if (const std::string sealed = text(secret, "password"); !sealed.empty())
        server.password = _box.open(sealed).value_or(std::string());
    return server;
}

// Stores the mail within the caller's transaction and sends nothing itself. `tried` gets the
// answer of the first try only and lives in memory, so it does not outlast a restart.
void MailDelivery::enqueue(std::int64_t companyId, const std::string &logId,
    const std::vector<std::string> &recipients, const QByteArray &message,
    std::function<void(const ServerAnswer &)> tried)
{
    const std::string now = nowText();
    storeCompanyDocument(_db, companyId, keptName(logId),
        Json { { "log_id", logId }, { "recipients", recipients },
            { "message", _box.seal(message.toBase64().toStdString()) }, { "attempts", 0 },
            { "next_attempt_at", now } });
    // A write rolled back sends nothing.
    _db.afterCommit([this, companyId, logId, now, tried = std::move(tried)] {
        if (tried)
            _waiting[logId] = tried;
        _pending[logId] = { companyId, now };
        QTimer::singleShot(0, this, &MailDelivery::sendDue);
    });
}

void MailDelivery::sendDue()
{
    const std::string now = nowText();
    // The due mails are collected first because the loop below can erase from _pending, which must
    // not happen while iterating over it.
    std::vector<std::pair<std::int64_t, std::string>> due;
    for (const auto &[logId, pending] : _pending) {
        // The times are compared as text, which works as long as both are UTC in the same ISO
        // format with the same width.
        if (!_running.contains(logId) && pending.nextAttemptAt <= now)
            due.emplace_back(pending.companyId, logId);
    }
    for (const auto &[companyId, logId] : due) {
        // Run from the event loop's timers too, where nothing thrown may leave: a mail whose
        // store cannot be read now is tried at the next turn.
        try {
            const std::optional<Json> kept = loadCompanyDocument(_db, companyId, keptName(logId));
            // The document is gone, so there is nothing left to send and the entry is dropped.
            if (!kept) {
                _pending.erase(logId);
                continue;
            }
            attempt(companyId, logId, *kept);
        } catch (const std::exception &) {
            // The throw may have come after attempt marked the mail as running. Without this erase
            // no later sweep would pick it up again.
            _running.erase(logId);
        }
    }
}

void MailDelivery::attempt(std::int64_t companyId, const std::string &logId, Json kept)
{
    const std::optional<MailServer> server = serverOf(companyId);
    // Having no server counts as a failed try and takes the same way through finish, without any
    // network use.
    if (!server) {
        finish(companyId, logId, std::move(kept),
            { false, "The company's outgoing mail server was removed before the mail went out." });
        return;
    }
    // Marked before the job starts, so a sweep during a slow send does not start the mail a second
    // time. The mark goes once the outcome is recorded.
    _running.insert(logId);
    const std::vector<std::string> recipients
        = kept.value("recipients", Json::array()).get<std::vector<std::string>>();
    const QByteArray message = QByteArray::fromBase64(
        QByteArray::fromStdString(_box.open(text(kept, "message")).value_or(std::string())));
    // The job owns copies of all it needs, so the worker thread touches neither the database nor
    // the maps of this object.
    offTheLoop([client = SmtpClient(_options.authorities), server = *server, recipients,
                   message] { return client.send(server, recipients, message); },
        [this, companyId, logId, kept = std::move(kept)](
            const ServerAnswer &answer) { finish(companyId, logId, kept, answer); });
}

void MailDelivery::finish(
    std::int64_t companyId, const std::string &logId, Json kept, const ServerAnswer &answer)
{
    if (const auto waiting = _waiting.find(logId); waiting != _waiting.end()) {
        // Taken out of the map before the call, so that it is called once and may itself change
        // _waiting without harm to the iterator.
        const auto tried = std::move(waiting->second);
        _waiting.erase(waiting);
        tried(answer);
    }
    // Until the try is written down the mail counts as on its way, so that it is not sent twice.
    _running.insert(logId);
    record(companyId, logId, kept, answer);
}

// Writes the outcome in a transaction when the database is free for one, and otherwise leaves it
// to the queue of waiting writes.
void MailDelivery::record(
    std::int64_t companyId, const std::string &logId, const Json &kept, const ServerAnswer &answer)
{
    _writes.add(
        u"the delivery of mail "_s + fromStd(logId),
        [this, companyId, logId, kept, answer] {
            // Starts as true so that a throw counts as done with: the mark is lifted, _pending
            // still holds the mail and a later sweep takes it up. Only a database that is not free
            // gives false, and the mark then stays.
            bool taken = true;
            try {
                taken = _db.transactionIfFree([&] { keep(companyId, logId, kept, answer); });
            } catch (const std::exception &) {
                // What cannot be written down is tried again from the mail kept as it was.
            }
            if (taken)
                _running.erase(logId);
            return taken;
        },
        // Nobody waits for an answer: the try waits its turn again.
        [this, companyId, logId, kept, answer] { record(companyId, logId, kept, answer); });
}

void MailDelivery::keep(
    std::int64_t companyId, const std::string &logId, Json kept, const ServerAnswer &answer)
{
    // A log id that is no valid record id still gets its mail sent and retried; just the log
    // updates are skipped.
    const auto id = parseId(fromStd(logId));
    const RecordScope logs { companyId, "email-logs", std::nullopt };
    const int attempts = kept.value("attempts", 0) + 1;
    Json metadata = Json::object();
    if (id) {
        // Builds on the metadata already there, so that keys set elsewhere survive the update.
        if (const auto entry = _records.find(logs, *id))
            metadata = entry->value("metadata", Json::object());
    }
    metadata["delivery"] = "sent through the company's mail server";
    metadata["attempts"] = attempts;
    if (answer.ok) {
        // Null replaces the mail. Even if read back at the next start it would have no log_id, and
        // the constructor passes over such documents.
        storeCompanyDocument(_db, companyId, keptName(logId), nullptr);
        _pending.erase(logId);
        metadata["server_answer"] = answer.words;
        metadata.erase("next_attempt_at");
        if (id)
            _records.update(logs, *id,
                Json { { "status", "sent" }, { "sent_at", nowText() }, { "error_message", nullptr },
                    { "metadata", metadata } });
        return;
    }
    // `attempts` includes the try just made: with a limit of 5, the fourth failure still earns
    // another try and the fifth does not.
    const bool again = attempts < _options.attempts;
    // The company reads why in its language, and the server's reply about the mail when a mail
    // server gave one; nothing else a peer said.
    const MailReader reader = companyReader(_db, companyId);
    std::string error = mailServerFailureText(answer.failure, reader);
    // Lets through a 4xx or 5xx reply code followed by up to 200 printable ASCII characters. "550
    // no such user" is shown to the company, while "250 ok" or a text without a code leaves the
    // general sentence in place.
    static const QRegularExpression kReply(u"^[45][0-9][0-9][ -][ -~]{0,200}$"_s);
    if (const QString words = QString::fromStdString(answer.words); kReply.match(words).hasMatch())
        error = reader.say({ "The mail server did not take the mail: ",
                    "O servidor de e-mail não aceitou o e-mail: ",
                    "El servidor de correo no aceptó el correo: " })
            + answer.words;
    if (again) {
        // Each wait is five times the one before. Starting from 60 seconds, the failures 1 to 4
        // are followed by waits of 60, 300, 1500 and 7500 seconds.
        std::int64_t wait = _options.firstRetrySeconds;
        for (int i = 1; i < attempts; ++i)
            wait *= 5;
        const std::string next
            = toStd(clockNow().addSecs(wait).toUTC().toString(Qt::ISODateWithMs));
        kept["attempts"] = attempts;
        kept["next_attempt_at"] = next;
        // The document and _pending must carry the same time: the first counts after a restart,
        // the second for the sweeps until then.
        storeCompanyDocument(_db, companyId, keptName(logId), kept);
        _pending[logId] = { companyId, next };
        metadata["next_attempt_at"] = next;
    } else {
        storeCompanyDocument(_db, companyId, keptName(logId), nullptr);
        _pending.erase(logId);
        metadata.erase("next_attempt_at");
        error += reader.say({ " No further attempt is made; resend it once the server is fixed.",
            " Não haverá nova tentativa; reenvie-o quando o servidor for corrigido.",
            " No se hará otro intento; reenvíelo cuando el servidor esté corregido." });
    }
    if (id)
        _records.update(logs, *id,
            Json { { "status", "failed" }, { "sent_at", nullptr }, { "error_message", error },
                { "metadata", metadata } });
}

// Tries the server once, with nothing stored and no retry. `done` is called on the event loop, not
// on the worker.
void MailDelivery::check(const MailServer &server, std::function<void(ServerAnswer)> done)
{
    offTheLoop(
        [client = SmtpClient(_options.authorities), server, limit = _options.checkSeconds] {
            QElapsedTimer taken;
            taken.start();
            ServerAnswer answer = client.check(server, limit);
            if (answer.failure == ServerFailure::noAnswer) {
                // Fills up the time to the full limit: with 10 seconds, a connection refused after
                // 200 ms sleeps another 9800. The time taken thus does not tell a closed port from
                // a silent host. The sleep is on a pool thread, so the event loop goes on.
                const qint64 left = limit * 1000 - taken.elapsed();
                if (left > 0)
                    QThread::msleep(static_cast<unsigned long>(left));
            }
            return answer;
        },
        std::move(done));
}

std::string mailServerFailureText(ServerFailure failure, const MailReader &reader)
{
    // There is no default label, so a compiler that warns about unhandled enumerators points here
    // when a new failure is added.
    switch (failure) {
    case ServerFailure::loginRefused:
        return reader.say({ "The mail server refused the sign-in: check the user name and the "
                            "password.",
            "O servidor de e-mail recusou o acesso: confira o usuário e a senha.",
            "El servidor de correo rechazó el acceso: revisa el usuario y la contraseña." });
    case ServerFailure::loginNotOffered:
        return reader.say({ "The mail server offers no login, so the saved user name is not used: "
                            "remove the user name, or use the server's port that takes a login.",
            "O servidor de e-mail não oferece login, então o usuário salvo não é usado: remova o "
            "usuário ou use a porta do servidor que aceita login.",
            "El servidor de correo no ofrece inicio de sesión, así que el usuario guardado no se "
            "usa: quita el usuario o usa el puerto del servidor que lo acepta." });
    case ServerFailure::certificateUntrusted:
        return reader.say({ "The mail server's certificate is not trusted: check the server's "
                            "name and its encryption.",
            "O certificado do servidor de e-mail não é confiável: confira o nome do servidor e a "
            "criptografia.",
            "El certificado del servidor de correo no es de confianza: revisa el nombre del "
            "servidor y el cifrado." });
    case ServerFailure::none:
    case ServerFailure::noAnswer:
        break;
    }
    return reader.say({ "The mail server did not answer: check the server's name, the port and "
                        "the encryption.",
        "O servidor de e-mail não respondeu: confira o nome do servidor, a porta e a criptografia.",
        "El servidor de correo no respondió: revisa el nombre del servidor, el puerto y el "
        "cifrado." });
}

// Runs `work` on a pool thread and `then` on this object's own thread, so `then` may use the
// database and the maps while `work` must keep off them.
void MailDelivery::offTheLoop(
    std::function<ServerAnswer()> work, std::function<void(ServerAnswer)> then)
{
    // The destructor waits for the pool, so the answer always finds this object.
    _pool.start([this, work = std::move(work), then = std::move(then)] {
        const ServerAnswer answer = work();
        // The queued connection is what moves the answer over to the event loop; a direct call
        // would run `then` on the worker.
        QMetaObject::invokeMethod(
            this, [then, answer] { then(answer); }, Qt::QueuedConnection);
    });
}

} // namespace backend
