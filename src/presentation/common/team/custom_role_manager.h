#pragma once

#include "data/datasources/company/company_datasource.h"

#include "state/state.h"

#include <QString>

/// The custom-role writes hold nothing: their state is always this.
struct CustomRoleActionsIdle {
    bool operator==(const CustomRoleActionsIdle &) const = default;
};

/// Creates, changes, duplicates and deletes a company's custom roles. Each write's change
/// notice reloads the company's permission catalogue; a refusal reaches the caller, which keeps
/// what the user entered.
class CustomRoleManager : public state::AsyncNotifier<CustomRoleActionsIdle> {
public:
    QCoro::Task<CustomRoleActionsIdle> build() override;

    QCoro::Task<> createRole(QString companyId, CustomRoleInput role);
    QCoro::Task<> updateRole(QString companyId, QString roleId, CustomRoleInput role);
    QCoro::Task<> deleteRole(QString companyId, QString roleId);
    QCoro::Task<> duplicateRole(QString companyId, QString name, QString roleId);
};

/// Kept from its first use: a write still on its way when the page closes finishes.
inline const auto customRoleManagerProvider
    = state::asyncNotifierProvider<CustomRoleManager>(state::Lifetime::KeepAlive);
