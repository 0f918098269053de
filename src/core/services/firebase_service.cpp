/*
 * Takes analytics events and drops them: the qualify-lead call wraps its stage in a one-field JSON
 * object and awaits the general logging call, which completes without suspending and keeps
 * nothing.
 */
#include "core/services/firebase_service.h"

#include "core/utils/json/json_qstring.h"

QCoro::Task<void> FirebaseService::logEvent(QString name, nlohmann::ordered_json parameters)
{
    Q_UNUSED(name);
    Q_UNUSED(parameters);
    co_return;
}

QCoro::Task<void> FirebaseService::logQualifyLead(QString stage)
{
    // Built before the co_await: g++ 12 mishandles literals and initialiser lists inside one.
    const QString event = QStringLiteral("qualify_lead");
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    parameters["stage"] = stage;
    co_await logEvent(event, std::move(parameters));
}

PerformanceTrace FirebaseService::createTrace(QString name)
{
    return PerformanceTrace(std::move(name));
}
