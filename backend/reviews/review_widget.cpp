/*
 * Serves the embeddable reviews panel in two steps: a fixed script that puts a frame into the host
 * page, and the HTML page that the frame then loads. The script copies the element's options into
 * the frame's query, sending an empty value for a missing one, so the page has to read empty
 * options as defaults. The page finds the company from that query alone, checks that the panel is
 * switched on, and then writes out the cards.
 */
#include "backend/reviews/review_widget.h"

#include "backend/quotes/sales_support.h"
#include "backend/reviews/review_settings.h"
#include "backend/server/company_documents.h"
#include "backend/server/html_page.h"
#include "backend/server/html_text.h"
#include "backend/server/json_text.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// Finds the panel's element, reads its options and shows the panel's page in a frame, so that
// the company's site needs nothing of this server but the script.
const char *const kPanelScript = R"js((function () {
  var panel = document.getElementById('tv-reviews-widget');
  if (!panel) return;
  var script = document.currentScript;
  var origin = script ? script.src.replace(/\/widget\/reviews\.js.*$/, '') : '';
  var query = ['company-id', 'theme', 'layout', 'limit', 'show-rating', 'show-date']
    .map(function (key) {
      return key + '=' + encodeURIComponent(panel.getAttribute('data-' + key) || '');
    })
    .join('&');
  var frame = document.createElement('iframe');
  frame.src = origin + '/widget/reviews.html?' + query;
  frame.title = 'Reviews';
  frame.style.border = '0';
  frame.style.width = '100%';
  frame.style.minHeight = '320px';
  panel.replaceChildren(frame);
})();
)js";

// The panel's colours by theme: its ground, a review's card and the text; "auto" follows the
// reader's system.
const char *const kLightPanel = "body{background:#FFFFFF;color:#151D27}.card{background:#FAFAFA}";
// `themeStyle` also puts this inside a media query, so it has to stay a run of complete rules.
const char *const kDarkPanel = "body{background:#172536;color:#FFFFFF}.card{background:#424242}";
const char *const kPanelLayout
    = "body{font-family:sans-serif;margin:0;padding:16px}.card{border-radius:8px;padding:12px;"
      "margin-bottom:12px}.name{font-weight:600;font-size:13px}.date{font-size:11px;opacity:.5}"
      ".stars{color:#FFC107}.comment{font-size:12px;opacity:.8;margin-top:8px}";

// Upper bound for the `limit` a visitor's page may ask for; the page's database query is sized
// from it too.
constexpr std::int64_t kMostShown = 100;
constexpr std::int64_t kShownByDefault = 5;

std::string themeStyle(const QString &theme)
{
    if (theme == u"dark")
        return kDarkPanel;
    // The dark rules come after the light ones with equal weight, so they win wherever the media
    // query holds. Any other theme, an empty one included, ends at the light panel.
    if (theme == u"auto")
        return std::string(kLightPanel) + "@media (prefers-color-scheme:dark){" + kDarkPanel + "}";
    return kLightPanel;
}

std::string starsOf(std::int64_t rating)
{
    std::string stars;
    // The row is five stars wide whatever the rating: 3 gives three filled and two hollow, 0 gives
    // five hollow, and 7 gives five filled.
    for (std::int64_t star = 1; star <= 5; ++star)
        stars += star <= rating ? "\u2605" : "\u2606";
    return stars;
}

} // namespace

Response ReviewWidget::script()
{
    Response response;
    response.raw = kPanelScript;
    response.rawType = "text/javascript; charset=utf-8";
    response.shownInline = true;
    return response;
}

Response ReviewWidget::page(const Request &request)
{
    const auto companyId = parseId(request.queryValue(u"company-id"_s));
    const std::string name = companyId ? companyName(_db, *companyId) : std::string();
    // A missing or malformed id and an unknown company all end here with an empty name. Past this
    // point `companyId` holds a value, which the dereferences below rely on.
    if (name.empty())
        throw ApiError::notFound();
    const Json settings
        = loadCompanyDocument(_db, *companyId, kReviewSettingsDocument).value_or(Json::object());
    const std::string style = kPanelLayout + themeStyle(request.queryValue(u"theme"_s));
    // The panel is off until the company switches it on: an absent setting counts as false, and so
    // does anything but a JSON true. The answer is still a 200, so that the frame shows a
    // sentence.
    if (settings.value("review_widget_enabled", Json(false)) != true) {
        return htmlPage(200, {}, name, style,
            "<p>" + escapeHtml(name) + " does not show its reviews here.</p>");
    }
    bool given = false;
    const std::int64_t asked = request.queryValue(u"limit"_s).toLongLong(&given);
    ListQuery query;
    query.equals = { { "status", "approved" } };
    query.newestFirst = true;
    // Being featured is tested in the loop, not in this query, so many more reviews are asked for
    // (1000) than can be shown (100).
    query.limit = kMostShown * 10;
    // Anything but the exact word `false` keeps the stars, including the empty value the script
    // sends for a missing attribute.
    const bool stars = request.queryValue(u"show-rating"_s) != u"false";
    const bool dates = request.queryValue(u"show-date"_s) != u"false";
    const QLocale locale(QString::fromStdString(companyLocale(_db, *companyId)));
    std::string body;
    std::int64_t shown = 0;
    // A limit of 0 becomes 1 and 500 becomes 100. An empty limit, or one that is no number, leaves
    // `given` false and shows 5.
    const std::int64_t most
        = given ? std::clamp<std::int64_t>(asked, 1, kMostShown) : kShownByDefault;
    for (const Json &review : _records.list(scopeOf(*companyId, "client-reviews"), query).items) {
        if (shown == most)
            break;
        if (!flagOf(review, "is_featured"))
            continue;
        ++shown;
        const auto clientId = idOf(review, "client_id");
        // The client is looked up within the same company. A review without a client, or whose
        // client is not found or has no name, is shown as "Anonymous".
        const auto client
            = clientId ? _records.find(scopeOf(*companyId, "clients"), *clientId) : std::nullopt;
        const std::string clientName = client ? textOf(*client, "name") : std::string();
        body += "<div class=\"card\"><div class=\"name\">"
            + escapeHtml(clientName.empty() ? "Anonymous" : clientName) + "</div>";
        if (dates) {
            // A date that cannot be read gives an invalid QDate, whose text is empty: the card
            // keeps its date line, but blank.
            const QDate day = QDateTime::fromString(
                QString::fromStdString(textOf(review, "created_at")), Qt::ISODateWithMs)
                                  .date();
            body += "<div class=\"date\">"
                + escapeHtml(locale.toString(day, QLocale::ShortFormat).toStdString()) + "</div>";
        }
        if (stars)
            body += "<div class=\"stars\">" + starsOf(review.value("rating", 0)) + "</div>";
        const std::string comment = textOf(review, "comment");
        if (!comment.empty())
            body += "<div class=\"comment\">" + escapeHtml(comment) + "</div>";
        body += "</div>";
    }
    return htmlPage(200, {}, name, style, body);
}

} // namespace backend
