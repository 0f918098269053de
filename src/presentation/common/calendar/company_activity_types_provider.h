#pragma once

#include "data/models/calendar/calendar_requests.h"
#include "data/models/calendar/company_activity_type.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <optional>

#include <qcoro/qcorotask.h>

QCoro::Task<QList<CompanyActivityType>> loadCompanyActivityTypes(state::Ref &ref);
QCoro::Task<QList<CompanyActivityType>> loadActiveCompanyActivityTypes(state::Ref &ref);

/// The activity types the active company defined itself, active or not, in their sort order;
/// fetched again after every write to them and when the user switches company. Empty while
/// nobody is signed in; a failed fetch is its error.
inline const auto companyActivityTypesProvider = state::futureProvider(loadCompanyActivityTypes);

/// The company's activity types that are in use, in the same order.
inline const auto activeCompanyActivityTypesProvider
    = state::futureProvider(loadActiveCompanyActivityTypes);

/// The writes answer none once stored, else the text to show; the lists load again after each
/// stored write.
QCoro::Task<std::optional<QString>> createCompanyActivityType(
    state::Scope &scope, NewCompanyActivityType type);
QCoro::Task<std::optional<QString>> updateCompanyActivityType(
    state::Scope &scope, QString typeId, CompanyActivityTypeChanges changes);

/// A delete's outcome: the refusal's text, or the backend's notice when it kept the type
/// (deactivated because activities use it).
struct CompanyActivityTypeDeletion {
    std::optional<QString> error;
    std::optional<QString> notice;
    bool operator==(const CompanyActivityTypeDeletion &) const = default;
};
QCoro::Task<CompanyActivityTypeDeletion> deleteCompanyActivityType(
    state::Scope &scope, QString typeId);
