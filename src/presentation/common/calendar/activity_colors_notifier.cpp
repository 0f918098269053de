/*
 * Loads and saves the company's activity colours and derives two lookups for display: a colour for
 * each system type and the custom types by key. A save shows the new colours first and then
 * settles on the backend's answer or returns to the earlier state. The colour lookup watches the
 * same provider, so it follows each of these changes.
 */
#include "presentation/common/calendar/activity_colors_notifier.h"

#include "core/errors/app_exception.h"
#include "core/errors/failure_log.h"
#include "core/network/backend_resources.h"
#include "core/theme/theme_presets.h"
#include "core/utils/json/json_io.h"
#include "data/models/calendar/scheduled_activity.h"
#include "data/models/calendar/scheduled_activity_type_style.h"
#include "data/repositories/company/settings_repository.h"
#include "data/repositories/company/settings_repository_provider.h"
#include "presentation/common/calendar/company_activity_types_provider.h"
#include "presentation/common/company/current_company_id_provider.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

// Rethrows the failure to learn its type: an `AppException` gives its own message, anything else a
// general description. `failure` must not be null, as `std::rethrow_exception` requires an
// exception.
QString textOfFailure(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const AppException &exception) {
        return exception.message();
    } catch (...) {
        return describeFailure(failure);
    }
}

} // namespace

QCoro::Task<ActivityColorSettings> ActivityColorsNotifier::build()
{
    // The colours are kept below the company's own path.
    reads({ backendresource::company });
    // Watched, so a change of company loads that company's colours. Without a company the result
    // is empty settings, not an error.
    const std::optional<QString> companyId = watch(currentCompanyIdProvider);
    if (!companyId)
        co_return ActivityColorSettings {};
    const auto repository = watch(settingsRepositoryProvider);
    try {
        co_return co_await repository->getActivityColorSettings(*companyId);
    } catch (...) {
        qDebug().noquote() << u"🎨 ActivityColors: ERROR fetching: "_s
                + describeFailure(std::current_exception());
        // Rethrown after logging, so that a failed load is not taken for a company without
        // colours.
        throw;
    }
}

// Answers the failure's text, or none when the save went through. None also comes back without a
// company, where nothing is changed or sent.
QCoro::Task<std::optional<QString>> ActivityColorsNotifier::saveColors(TextKeyMap<QString> colors)
{
    const std::optional<QString> companyId = read(currentCompanyIdProvider);
    if (!companyId)
        co_return std::nullopt;
    const state::AsyncValue<ActivityColorSettings> before = state();
    const ActivityColorSettings previous
        = before.hasValue() ? before.value() : ActivityColorSettings {};
    ActivityColorSettings merged = previous;
    for (const auto &[key, color] : colors.entries())
        merged.colors.insert(key, color);
    // Shown before the request is made; `previous` is kept so that the handler below can put it
    // back.
    setData(merged);
    try {
        const auto repository = read(settingsRepositoryProvider);
        ActivityColorSettings stored
            = co_await repository->updateActivityColorSettings(*companyId, merged);
        // The notifier may have been disposed during the request, so the state is set only while
        // mounted. The backend's answer replaces the merged guess.
        if (mounted())
            setData(std::move(stored));
        co_return std::nullopt;
    } catch (...) {
        if (mounted())
            setData(previous);
        co_return textOfFailure(std::current_exception());
    }
}

std::map<ScheduledActivityType, QColor> buildActivityTypeColors(state::Ref &ref)
{
    const state::AsyncValue<ActivityColorSettings> settings = ref.watch(activityColorsProvider);
    std::map<ScheduledActivityType, QColor> colors;
    for (const ScheduledActivityType type : scheduledActivityTypeSystemValues()) {
        std::optional<QColor> chosen;
        if (settings.hasValue()) {
            // Stored colours are keyed by the type's wire name, so the enum value is translated
            // before the lookup.
            if (const QString *text = settings.value().colors.value(
                    QString::fromUtf8(jsonio::wireName(kScheduledActivityTypeNames, type))))
                chosen = hexToColor(*text);
        }
        // Each system type gets an entry: without a chosen colour the built-in one is used.
        // `fromRgba` keeps the alpha, which the plain `QColor(QRgb)` constructor ignores.
        colors[type] = chosen.value_or(QColor::fromRgba(activityTypeColor(type)));
    }
    return colors;
}

QHash<QString, CompanyActivityType> buildCustomActivityTypesByKey(state::Ref &ref)
{
    const auto types = ref.watch(companyActivityTypesProvider);
    QHash<QString, CompanyActivityType> byKey;
    if (!types.hasValue())
        return byKey;
    // `QHash::insert` replaces an existing entry, so of two types with the same key the later one
    // stays.
    for (const CompanyActivityType &type : types.value())
        byKey.insert(type.key, type);
    return byKey;
}
