#pragma once

#include "data/models/team/team_member.h"

#include "state/providers.h"

#include <QList>

#include <qcoro/qcorotask.h>

/// The companies the signed-in user belongs to, the current one marked.
QCoro::Task<QList<UserCompany>> loadUserCompanies(state::Ref &ref);

/// Kept for the whole run: a switch or a new session reads it again.
inline const auto userCompaniesProvider
    = state::futureProvider(loadUserCompanies, state::Lifetime::KeepAlive);

/// Whether the user belongs to more than one company; false without a company, a failure when
/// the companies could not be read.
QCoro::Task<bool> loadHasMultipleCompanies(state::Ref &ref);

/// Read by the dashboard's hero, which offers the company switch on the company's name.
inline const auto hasMultipleCompaniesProvider = state::futureProvider(loadHasMultipleCompanies);
