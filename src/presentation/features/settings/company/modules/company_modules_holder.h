#pragma once

#include "state/state.h"

#include <QStringList>

#include <qcoro/qcorotask.h>

/// Stores the signed-in company's disabled modules, replacing its whole list, and hands the
/// stored company to the session, which follows even when the page has gone meanwhile. Sends
/// nothing without a company; a failure reaches the caller.
class CompanyModulesHolder final : public state::Notifier<bool> {
public:
    bool build() override { return true; }

    QCoro::Task<> save(QStringList disabledModules);
};

inline const auto companyModulesHolderProvider = state::notifierProvider<CompanyModulesHolder>();
