#include "core/network/api_client.h"

#include "core/network/api_mutation_events.h"
#include "core/network/facility_scope_cache.h"
#include "core/network/locale_header_cache.h"
#include "core/network/timezone_header_cache.h"
#include "core/network/token_invalidation_manager.h"
#include "core/utils/time/app_clock.h"

#include <QPromise>
#include <QRegularExpression>
#include <QStringList>
#include <QThreadPool>

#include <qcoro/qcorofuture.h>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kRememberMs = 500;

// A read's decoded answer, shared by everyone who waits for it and by the memory of reads;
// each caller gets a copy of its own.
using SharedResponse = std::shared_ptr<const http::Response>;

} // namespace

// A read on its way, which the callers of the same read join. The future that tells them it came
// holds no answer of its own: what watches the future may outlive the wait by a turn of the event
// loop, and must not keep a large answer alive once its readers let it go. The answer waits in
// `answer` instead, which goes with the last of them.
struct ApiClientRead {
    quint64 id = 0;
    QFuture<void> future;
    std::shared_ptr<SharedResponse> answer;
};

namespace {

// How long the memory holds an answer: for its half second, or only while one of its readers
// still holds it (a large list is let go once it is read into records).
enum class Hold { forSpan, whileRead };

struct Recent {
    QDateTime completedAt;
    SharedResponse kept;
    std::weak_ptr<const http::Response> read;

    [[nodiscard]] SharedResponse response() const { return kept ? kept : read.lock(); }
};

// A large answer takes a while to take apart: that work is done away from the thread that let
// it go.
void takeApartInPool(const http::Response *response)
{
    QThreadPool::globalInstance()->start([response] { delete response; });
}

// Session telemetry writes change nothing that reads return.
bool isTelemetryWrite(const QString &path)
{
    static const QRegularExpression kTelemetryWrite(u"^/sessions/"_s);
    return kTelemetryWrite.match(path).hasMatch();
}

} // namespace

struct ApiClientMemory {
    quint64 generation = 0;
    quint64 nextId = 0;
    QHash<QString, ApiClientRead> inFlight;
    QHash<QString, Recent> recent;

    void forget()
    {
        ++generation;
        inFlight.clear();
        releaseAll(std::exchange(recent, {}));
    }

    // Answers older than the memory's span can never be handed out again; without this every
    // distinct read of a session would stay in memory until the next write.
    void remember(const QString &key, const QDateTime &now, SharedResponse response, Hold hold)
    {
        QHash<QString, Recent> expired;
        for (auto it = recent.begin(); it != recent.end();) {
            if (it->completedAt.msecsTo(now) >= kRememberMs || !it->response()) {
                expired.insert(it.key(), std::move(*it));
                it = recent.erase(it);
            } else {
                ++it;
            }
        }
        if (hold == Hold::forSpan)
            recent.insert(key, Recent { now, std::move(response), {} });
        else
            recent.insert(key, Recent { now, {}, response });
        releaseAll(std::move(expired));
    }

private:
    // A large answer takes a while to take apart; when nobody else holds it any more that work
    // is done away from the thread that waits for the next answer.
    static void releaseAll(QHash<QString, Recent> answers)
    {
        if (answers.isEmpty())
            return;
        QThreadPool::globalInstance()->start(
            [answers = std::move(answers)]() mutable { answers.clear(); });
    }
};

namespace {

// Runs detached from its callers: they wait on the promise's future, and the memory may be gone
// by the time the answer arrives.
QCoro::Task<> fetch(std::shared_ptr<http::Client> client, std::shared_ptr<const AppClock> clock,
    std::weak_ptr<ApiClientMemory> weakMemory, QString key, quint64 id, quint64 generation,
    Hold hold, QString path, http::Query query, std::shared_ptr<QPromise<void>> promise,
    std::shared_ptr<SharedResponse> answer)
{
    SharedResponse response;
    std::exception_ptr failure;
    try {
        http::Response got = co_await client->get(path, query);
        if (hold == Hold::forSpan) {
            response = std::make_shared<http::Response>(std::move(got));
        } else {
            // A shared answer is only read into records: its raw bytes go once decoded, and its
            // last reader, often between two answers it waits for, does not take it apart.
            if (!got.data.is_null())
                got.body = QByteArray();
            response = SharedResponse(new http::Response(std::move(got)), takeApartInPool);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (const std::shared_ptr<ApiClientMemory> memory = weakMemory.lock()) {
        if (response && memory->generation == generation)
            memory->remember(key, clock->now(), response, hold);
        if (const auto found = memory->inFlight.constFind(key);
            found != memory->inFlight.cend() && found->id == id) {
            memory->inFlight.erase(found);
        }
    }
    if (response)
        *answer = std::move(response);
    else
        promise->setException(failure);
    promise->finish();
}

} // namespace

ApiClient::ApiClient(std::shared_ptr<http::Client> client, RequestContext context)
    : _client(std::move(client))
    , _context(std::move(context))
    , _memory(std::make_shared<ApiClientMemory>())
{
    _changes = QObject::connect(_context.mutations.get(), &ApiMutationEvents::written,
        [memory = _memory](const QString &path) {
            if (!isTelemetryWrite(path))
                memory->forget();
        });
}

ApiClient::~ApiClient()
{
    QObject::disconnect(_changes);
}

QString ApiClient::requestKey(const QString &path, const http::Query &query) const
{
    QStringList pairs;
    for (const auto &[name, value] : query)
        pairs.append(name + u'=' + value);
    pairs.sort();
    return QStringList {
        path,
        pairs.join(u'&'),
        _context.tokens->currentToken().value_or(QString()),
        _context.facilityScope->activeFacilityId().value_or(QString()),
        _context.locale->cached().value_or(QString()),
        _context.timezone->timezone().value_or(QString()),
    }
        .join(u'|');
}

QCoro::Task<http::Response> ApiClient::get(
    QString path, http::Query query, std::optional<http::RequestOptions> options)
{
    if (options) {
        const std::shared_ptr<http::Client> client = _client;
        co_return co_await client->get(path, query, *options);
    }
    // Each caller gets its own copy, so no caller's edits reach another or the memory.
    const SharedResponse shared = co_await read(std::move(path), std::move(query), true);
    http::Response copy = *shared;
    co_return copy;
}

QCoro::Task<std::shared_ptr<const http::Response>> ApiClient::getShared(
    QString path, http::Query query)
{
    co_return co_await read(std::move(path), std::move(query), false);
}

QCoro::Task<std::shared_ptr<const http::Response>> ApiClient::read(
    QString path, http::Query query, bool keepForSpan)
{
    const QString key = requestKey(path, query);
    if (const auto recent = _memory->recent.constFind(key); recent != _memory->recent.cend()
        && recent->completedAt.msecsTo(_context.clock->now()) < kRememberMs) {
        if (SharedResponse remembered = recent->response())
            co_return remembered;
    }
    const auto joined = _memory->inFlight.constFind(key);
    const ApiClientRead pending = joined != _memory->inFlight.cend()
        ? *joined
        : startGet(key, std::move(path), std::move(query), keepForSpan);
    // Throws the read's failure.
    co_await pending.future;
    // A copy of its own: a returned value is moved from, and the joined callers share the slot.
    SharedResponse answer = *pending.answer;
    co_return answer;
}

ApiClientRead ApiClient::startGet(
    const QString &key, QString path, http::Query query, bool keepForSpan)
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    const ApiClientRead started { ++_memory->nextId, promise->future(),
        std::make_shared<SharedResponse>() };
    // Registered before the request starts, so a request that fails at once leaves nothing behind.
    _memory->inFlight.insert(key, started);
    fetch(_client, _context.clock, _memory, key, started.id, _memory->generation,
        keepForSpan ? Hold::forSpan : Hold::whileRead, std::move(path), std::move(query),
        std::move(promise), started.answer);
    return started;
}

QCoro::Task<http::Response> ApiClient::post(QString path, http::Body body, http::Query query,
    std::optional<http::RequestOptions> options, std::optional<http::CancelToken> cancelToken)
{
    http::RequestOptions request = options.value_or(http::RequestOptions {});
    if (cancelToken)
        request.cancelToken = cancelToken;
    const std::shared_ptr<http::Client> client = _client;
    co_return co_await client->post(path, std::move(body), std::move(query), std::move(request));
}

QCoro::Task<http::Response> ApiClient::put(
    QString path, http::Body body, http::Query query, std::optional<http::RequestOptions> options)
{
    const std::shared_ptr<http::Client> client = _client;
    co_return co_await client->put(path, std::move(body), std::move(query),
        std::move(options).value_or(http::RequestOptions {}));
}

QCoro::Task<http::Response> ApiClient::patch(QString path, http::Body body)
{
    const std::shared_ptr<http::Client> client = _client;
    co_return co_await client->patch(path, std::move(body));
}

QCoro::Task<http::Response> ApiClient::deleteRequest(
    QString path, http::Body body, http::Query query)
{
    const std::shared_ptr<http::Client> client = _client;
    co_return co_await client->deleteRequest(path, std::move(body), std::move(query));
}

QCoro::Task<http::Response> ApiClient::postFormData(QString path, http::FormData form)
{
    const std::shared_ptr<http::Client> client = _client;
    auto posting = client->post(path, http::Body(std::move(form)));
    co_return co_await std::move(posting);
}

QCoro::Task<http::Response> ApiClient::download(QString urlOrPath, QString filePath)
{
    const std::shared_ptr<http::Client> client = _client;
    co_return co_await client->download(urlOrPath, filePath);
}
