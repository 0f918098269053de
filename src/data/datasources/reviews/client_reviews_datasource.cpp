/*
 * Reads and moderates client reviews over the API client and edits the settings that go with them.
 * Each operation wraps its request in `apiCall` and awaits the result. Reads unwrap the reply
 * before building models, while the writes ignore the reply body, except for the test invitation,
 * whose body decides between success and failure. Fixed paths come from the `reviewsapi` rows, and
 * paths that hold a review id come from `ApiConstants`.
 */
#include "data/datasources/reviews/client_reviews_datasource.h"

#include "core/errors/app_exception.h"
#include "core/errors/failure_texts.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/api_constants.h"
#include "data/datasources/reviews/reviews_api.h"
#include "data/wire/reply_shapes.h"
#include "l10n/texts/support_reviews_reports.h"

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// The envelope's `data` object (or the body), then the record under `key`, else that object.
const Json &reviewsKeyedObject(const Json &body, std::string_view key)
{
    const Json *container = &jsonio::requireObject(body, "reply");
    const Json *data = jsonio::find(*container, "data");
    // `data` is opened only when `success` stands beside it. For key "statistics",
    // `{"success":true,"data":{"statistics":{...}}}` leads to the inner `statistics` object, while
    // a bare `{"statistics":{...}}` is searched directly.
    if (container->contains("success") && data && data->is_object())
        container = data;
    const Json *record = jsonio::find(*container, key);
    // Without a member `key` the container itself is taken as the record, so
    // `{"success":true,"data":{...}}` with the fields directly in `data` is read as well.
    return jsonio::requireObject(record ? *record : *container, key);
}

// The backend answers a test invitation it could not send with `success: false` and says why;
// that is a failure, not a sent invitation.
void requireInvitationSent(const Json &body)
{
    // Only an explicit `success: false` counts as a refusal; a reply that is no object, or lacks
    // the flag, passes as sent.
    if (!body.is_object() || jsonio::readOptionalBool(body, "success").value_or(true))
        return;
    // The backend's own explanation comes first, the app's translated text only when there is
    // none.
    throw AppException(jsonio::readOptionalString(body, "message")
                           .value_or(currentText(&texts::testInvitationSendFailed)));
}

// An empty optional becomes JSON null, so the key is still present in the request instead of being
// dropped.
template <typename T> Json reviewOrNull(const std::optional<T> &value)
{
    return value ? Json(*value) : Json();
}

// Keys are the backend's names and must match them exactly. The optional settings go through
// `reviewOrNull`, so clearing one in the app reaches the backend as null.
Json reviewSettingsBody(const ReviewSettings &settings)
{
    Json body = Json::object();
    body["google_place_id"] = reviewOrNull(settings.googlePlaceId);
    body["review_request_enabled"] = settings.reviewRequestEnabled;
    body["review_request_delay_hours"] = settings.reviewRequestDelayHours;
    body["review_minimum_rating"] = settings.reviewMinimumRating;
    body["review_auto_ticket_enabled"] = settings.reviewAutoTicketEnabled;
    body["review_widget_enabled"] = settings.reviewWidgetEnabled;
    body["review_custom_message"] = reviewOrNull(settings.reviewCustomMessage);
    body["review_widget_theme"] = settings.reviewWidgetTheme;
    body["review_widget_layout"] = reviewOrNull(settings.reviewWidgetLayout);
    body["review_widget_max_reviews"] = reviewOrNull(settings.reviewWidgetMaxReviews);
    body["review_widget_show_rating"] = reviewOrNull(settings.reviewWidgetShowRating);
    body["review_widget_show_date"] = reviewOrNull(settings.reviewWidgetShowDate);
    body["review_email_subject"] = reviewOrNull(settings.reviewEmailSubject);
    return body;
}

} // namespace

ClientReviewsDataSource::ClientReviewsDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<ClientReview>> ClientReviewsDataSource::getReviews(
    std::optional<QString> clientId, std::optional<bool> featured, std::optional<QString> status)
{
    // The filters are captured by reference. They live in the outer coroutine's frame, which stays
    // alive because `call` is awaited before the function returns; handing `call` out unawaited
    // would leave them dangling.
    auto call = apiCall([&]() -> QCoro::Task<QList<ClientReview>> {
        http::Query query;
        if (clientId)
            query.append({ u"client_id"_s, *clientId });
        if (status)
            query.append({ u"status"_s, *status });
        // `false` is treated like no filter: it does not ask for the reviews that are not
        // featured.
        if (featured.value_or(false))
            query.append({ u"featured"_s, u"true"_s });
        auto fetching = _client->get(reviewsapi::clientReviews.path(), query);
        const http::Response response = co_await std::move(fetching);
        co_return replyshape::readEach<ClientReview>(replyshape::dataList(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<ClientReviewStatistics> ClientReviewsDataSource::getStatistics()
{
    auto call = apiCall([this]() -> QCoro::Task<ClientReviewStatistics> {
        auto fetching = _client->get(reviewsapi::clientReviewStatistics.path());
        const http::Response response = co_await std::move(fetching);
        // The key is both the member looked for and the name given to the type check.
        co_return ClientReviewStatistics::fromJson(reviewsKeyedObject(response.data, "statistics"));
    });
    co_return co_await std::move(call);
}

QCoro::Task<ReviewSettings> ClientReviewsDataSource::getSettings()
{
    auto call = apiCall([this]() -> QCoro::Task<ReviewSettings> {
        auto fetching = _client->get(reviewsapi::clientReviewSettings.path());
        const http::Response response = co_await std::move(fetching);
        co_return ReviewSettings::fromJson(reviewsKeyedObject(response.data, "settings"));
    });
    co_return co_await std::move(call);
}

QCoro::Task<> ClientReviewsDataSource::updateSettings(ReviewSettings settings)
{
    auto call = apiCall([this, &settings]() -> QCoro::Task<> {
        // Built inside the inner coroutine, so the body stays in its frame until the PUT has
        // finished.
        const Json body = reviewSettingsBody(settings);
        auto putting = _client->put(reviewsapi::clientReviewSettings.path(), body);
        co_await std::move(putting);
    });
    co_await std::move(call);
}

QCoro::Task<> ClientReviewsDataSource::approve(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<> {
        auto posting = _client->post(ApiConstants::clientReviewApprove(id));
        co_await std::move(posting);
    });
    co_await std::move(call);
}

QCoro::Task<> ClientReviewsDataSource::reject(QString id, std::optional<QString> reason)
{
    auto call = apiCall([this, &id, &reason]() -> QCoro::Task<> {
        const QString path = ApiConstants::clientReviewReject(id);
        Json body = Json::object();
        // An empty optional is sent as `{"reason":null}`, not as an empty object.
        body["reason"] = reviewOrNull(reason);
        co_await _client->post(path, body);
    });
    co_await std::move(call);
}

QCoro::Task<> ClientReviewsDataSource::toggleFeatured(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<> {
        // The request names only the review, not the wanted state, so a caller cannot use it to
        // set a given value.
        auto posting = _client->post(ApiConstants::clientReviewToggleFeatured(id));
        co_await std::move(posting);
    });
    co_await std::move(call);
}

QCoro::Task<> ClientReviewsDataSource::deleteReview(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<> {
        auto deleting = _client->deleteRequest(ApiConstants::clientReviewById(id));
        co_await std::move(deleting);
    });
    co_await std::move(call);
}

QCoro::Task<> ClientReviewsDataSource::sendTestInvitation()
{
    auto call = apiCall([this]() -> QCoro::Task<> {
        auto posting = _client->post(reviewsapi::clientReviewTestInvitation.path());
        const http::Response response = co_await std::move(posting);
        // A request that went through does not prove that the invitation was sent, so the reply
        // body is checked too. Running inside `apiCall`, the exception takes the same way out as a
        // failed request.
        requireInvitationSent(response.data);
    });
    co_await std::move(call);
}
