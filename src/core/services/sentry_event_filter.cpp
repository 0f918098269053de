/*
 * Decides for an error event whether it is passed on or dropped. `dropEnvironmentNoise` collects
 * facts about the event, tests its exceptions and then its message against noise rules, and puts
 * what is left through a throttle keyed by a normalised signature. The noise rules are stateless;
 * the throttle keeps its entries between calls, so the same event can be sent once and dropped the
 * next time. The throttle comes last because asking it also records the event.
 */
#include "core/services/sentry_event_filter.h"

#include "core/utils/json/json_qstring.h"
#include "core/utils/time/app_clock.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// Measured from the event that opened the window; refused events do not extend it.
constexpr qint64 kWindowMs = 60 * 60 * 1000;
constexpr int kMaxPerWindow = 1;
constexpr qsizetype kMaxSignatureLength = 200;
constexpr QStringView kNotLaidOut = u"renderbox was not laid out";

// Lower case; sought in lower-cased texts.
const std::array<QStringView, 11> kNoisePatterns {
    u"messaging/unsupported-browser",
    u"window.webkit.messagehandlers",
    u"unauthenticated",
    u"the process cannot access the file because it is being used",
    u"because another process has locked a portion of the file",
    u"unable to load asset: \"notices\"",
    u"script error",
    u"widget is about to or has been unmounted is unsafe",
    u"no display matching display id",
    u"httpfailure [connection timeout]", // http::Failure's text for a connection time-out
    u"bad state: invalid svg data",
};

// Where stack frames of the toolkit's widget rendering, of its window compositing and of the
// application's own module come from, as the symbolizer names them.
constexpr QStringView kToolkitRenderingPath = u"libqt6widgets";
constexpr QStringView kToolkitCompositingSource = u"qbackingstore";
constexpr QStringView kApplicationModulePath = u"/libapp.so";

// Expects text already in lower case, because the search is case-sensitive.
bool containsNoise(const QString &lowerText)
{
    for (QStringView pattern : kNoisePatterns) {
        if (lowerText.contains(pattern))
            return true;
    }
    return false;
}

bool containsAny(const QString &text, std::initializer_list<QStringView> fragments)
{
    for (QStringView fragment : fragments) {
        if (text.contains(fragment))
            return true;
    }
    return false;
}

// What the rules read of one exception, built once.
struct ExceptionFacts {
    // Keeps its case, unlike the two texts below; the rule that reads it does its own
    // lower-casing.
    QString type;
    QString value; // lower case
    QString frameText; // lower case
    bool hasFrames = false;
    bool hasInAppFrame = false;
};

ExceptionFacts factsOf(const reporter::ExceptionInfo &exception)
{
    ExceptionFacts facts { .type = exception.type,
        .value = exception.value.toLower(),
        .frameText = {},
        .hasFrames = !exception.frames.isEmpty(),
        .hasInAppFrame = false };
    QStringList frames;
    // All frames are joined into one text, so a rule can find a fragment in the file name, path or
    // function of some frame without knowing which.
    for (const reporter::StackFrame &frame : exception.frames) {
        frames.append(frame.fileName + u' ' + frame.absolutePath + u' ' + frame.function);
        facts.hasInAppFrame = facts.hasInAppFrame || frame.inApp == true;
    }
    facts.frameText = frames.join(u' ').toLower();
    return facts;
}

// The parts of the event's contexts that the rules read.
struct UiFacts {
    QString lifecycleState;
    std::optional<UiErrorDetails> errorDetails;
    std::optional<bool> inForeground;
    QStringList breadcrumbMessages;
};

// A missing key and a value of another type both give an empty string, which the `contains` rules
// do not match.
QString lowerText(const nlohmann::ordered_json &object, const char *key)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        return {};
    return it->get<QString>().toLower();
}

UiFacts uiFactsOf(const reporter::Event &event)
{
    UiFacts facts;
    const nlohmann::ordered_json &contexts = event.contexts;
    if (contexts.is_object()) {
        const auto ui = contexts.find(crashcontext::kUi);
        if (ui != contexts.end() && ui->is_object()) {
            facts.lifecycleState = lowerText(*ui, crashcontext::kLifecycleState);
            const auto details = ui->find(crashcontext::kErrorDetails);
            if (details != ui->end() && details->is_object()) {
                // Set whenever the object exists, even with all three texts empty, so having
                // details is not the same as having content.
                facts.errorDetails = UiErrorDetails { lowerText(*details, "library"),
                    lowerText(*details, "context"), lowerText(*details, "information") };
            }
        }
        const auto app = contexts.find(crashcontext::kApp);
        if (app != contexts.end() && app->is_object()) {
            const auto flag = app->find(crashcontext::kInForeground);
            if (flag != app->end() && flag->is_boolean())
                facts.inForeground = flag->get<bool>();
        }
    }
    for (const reporter::Breadcrumb &crumb : event.breadcrumbs) {
        if (!crumb.message.isEmpty())
            facts.breadcrumbMessages.append(crumb.message);
    }
    return facts;
}

bool isNoise(
    const reporter::ExceptionInfo &exception, const ExceptionFacts &facts, const UiFacts &ui)
{
    const QString &value = facts.value;
    const QString &frames = facts.frameText;
    if (containsNoise((exception.type + u' ' + exception.value).toLower()))
        return true;
    if (containsAny(frames, { u"gsi/client", u"gsi_login", u"sign_in_button" }))
        return true;
    if (value.contains(u"copyflexiblecolorarray") || value.contains(u"illegal invocation"))
        return true;
    if (value.contains(u"ref") && value.contains(u"widget is about to or has been unmounted"))
        return true;
    if (value.contains(u"multiple_request") && value.contains(u"cancelled by a second request"))
        return true;
    if (isInactiveFrameworkRenderBoxNoise(value, frames, facts.hasInAppFrame, facts.hasFrames,
            ui.inForeground, ui.lifecycleState))
        return true;
    // Takes the raw value and does its own lower-casing, but relies on `frames` being lower case
    // already.
    if (isOpaqueMinifiedRenderBoxNoise(
            ui.breadcrumbMessages, facts.type, exception.value, ui.errorDetails, frames))
        return true;
    if (frames.contains(u"canvaskit")
        && containsAny(value,
            { u"memory access out of bounds", u"table index is out of bounds", u"null function",
                u"aborted()" }))
        return true;
    // With no frames `hasInAppFrame` is false too, so `hasFrames` is needed to tell a foreign
    // stack from a missing one.
    return value.contains(u"null check operator") && facts.hasFrames && !facts.hasInAppFrame
        && (frames.contains(u"_engine/engine/") || frames.contains(kToolkitCompositingSource));
}

bool isWholeNumber(const QString &text)
{
    bool ok = false;
    text.toLongLong(&ok);
    return ok;
}

} // namespace

// Example with a limit of 1: an event at 10:00 opens a window and is sent, the same signature at
// 10:30 is refused, and at 11:00 the window has lasted exactly an hour, so a new one opens.
bool SentryEventThrottle::shouldSend(const QString &signature, const QDateTime &now)
{
    auto sameSignature = [&](const auto &entry) { return entry.first == signature; };
    auto it = std::find_if(_entries.begin(), _entries.end(), sameSignature);
    if (it == _entries.end() || it->second.windowStart.msecsTo(now) >= kWindowMs) {
        // The table is full, so one entry goes first. This happens even when the signature has an
        // expired entry of its own.
        if (_entries.size() >= kMaxSignatures) {
            evictOldest();
            // Erasing invalidates `it`, and the evicted entry may be this signature's own, so it
            // is looked up again.
            it = std::find_if(_entries.begin(), _entries.end(), sameSignature);
        }
        // The count starts at 1 because the event that opens the window is itself sent.
        const ThrottleEntry fresh { now, 1 };
        if (it == _entries.end())
            _entries.append({ signature, fresh });
        else
            it->second = fresh;
        return true;
    }
    if (it->second.count >= kMaxPerWindow)
        return false;
    ++it->second.count;
    return true;
}

void SentryEventThrottle::evictOldest()
{
    // Needs at least one entry, since erasing the end iterator is undefined.
    auto oldest = _entries.begin();
    for (auto it = _entries.begin(); it != _entries.end(); ++it) {
        if (it->second.windowStart < oldest->second.windowStart)
            oldest = it;
    }
    _entries.erase(oldest);
}

// One instance for the process, created on first use, so the limit holds across separate calls.
SentryEventThrottle &sentryEventThrottle()
{
    static SentryEventThrottle throttle;
    return throttle;
}

QString sentryThrottleSignature(const QString &text)
{
    static const QRegularExpression hexId(u"#[0-9a-f]{4,}\\b"_s);
    static const QRegularExpression digits(u"[0-9]+"_s);
    static const QRegularExpression blanks(u"\\s+"_s);
    QString signature = text.toLower();
    // Must run before `digits`, which would break `#1a2f3` into `##a#f#` and leave letters that
    // differ per id.
    signature.replace(hexId, u"#"_s);
    signature.replace(digits, u"#"_s);
    signature.replace(blanks, u" "_s);
    return signature.trimmed().left(kMaxSignatureLength);
}

bool isInactiveFrameworkRenderBoxNoise(const QString &value, const QString &frameText,
    bool hasInAppFrame, bool hasFrames, std::optional<bool> inForeground,
    const QString &lifecycleState)
{
    // All conditions must hold together. An unset `inForeground` is not equal to false, so an
    // event of unknown state does not fit this rule.
    return value.toLower().contains(kNotLaidOut) && hasFrames && !hasInAppFrame
        && frameText.contains(kToolkitRenderingPath) && lifecycleState.toLower() == u"inactive"
        && inForeground == false;
}

bool isOpaqueMinifiedRenderBoxNoise(const QStringList &breadcrumbMessages, const QString &type,
    const QString &value, const std::optional<UiErrorDetails> &errorDetails,
    const QString &frameText)
{
    const QString number = value.trimmed().toLower();
    if (type.toLower() != u"int" || number.isEmpty() || !isWholeNumber(number) || !errorDetails)
        return false;
    const QString library = errorDetails->library.toLower();
    const QString context = errorDetails->context.toLower();
    const QString information = errorDetails->information.toLower();
    const bool aboutRendering = library.contains(u"rendering") || context.contains(u"performlayout")
        || context.contains(u"paint") || information.contains(kNotLaidOut)
        || context.contains(kNotLaidOut);
    // Breadcrumbs can show that layout failed but not that the error is about rendering, so they
    // are not enough by themselves.
    bool layoutFailed = information.contains(kNotLaidOut) || context.contains(kNotLaidOut);
    for (const QString &message : breadcrumbMessages)
        layoutFailed = layoutFailed || message.toLower().contains(kNotLaidOut);
    // Example: type `int`, value `4213`, library `rendering library` and information `Instance of
    // 'minified:ab'` satisfy both tests without the not-laid-out text; the event is noise unless a
    // frame lies in the application's module.
    layoutFailed = layoutFailed
        || (information.contains(u"instance of 'minified:")
            && (context.contains(u"thrown during performlayout")
                || context.contains(u"thrown during paint") || library.contains(u"rendering")));
    return aboutRendering && layoutFailed && !frameText.contains(kApplicationModulePath);
}

std::optional<reporter::Event> dropEnvironmentNoise(reporter::Event event, const AppClock &clock)
{
    return dropEnvironmentNoise(std::move(event), sentryEventThrottle(), clock.now());
}

std::optional<reporter::Event> dropEnvironmentNoise(
    reporter::Event event, SentryEventThrottle &throttle, const QDateTime &now)
{
    const UiFacts ui = uiFactsOf(event);
    // One noisy exception drops the whole event, before the throttle, so noise uses up no entry.
    for (const reporter::ExceptionInfo &exception : event.exceptions) {
        if (isNoise(exception, factsOf(exception), ui))
            return std::nullopt;
    }
    const QString messageText = event.message + u' ';
    if (!messageText.trimmed().isEmpty() && containsNoise(messageText.toLower()))
        return std::nullopt;
    // Two events whose first exceptions share type and value count as the same, whatever their
    // frames or messages. Without exceptions, message and transaction identify the event; when
    // both are empty, such events share one signature.
    const QString source = event.exceptions.isEmpty()
        ? (messageText + u' ' + event.transaction).toLower()
        : event.exceptions.first().type + u' ' + event.exceptions.first().value;
    if (!throttle.shouldSend(sentryThrottleSignature(source), now))
        return std::nullopt;
    return event;
}
