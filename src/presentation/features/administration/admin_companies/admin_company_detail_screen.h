#pragma once

#include "router/route.h"
#include "state/subscription.h"

#include <QString>
#include <QWidget>

#include <nlohmann/json_fwd.hpp>

class HolderArea;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// One company as the operators see it: contact, verification, counts and team.
class AdminCompanyDetailScreen : public QWidget {
    Q_OBJECT
public:
    AdminCompanyDetailScreen(
        state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);

    /// A team member's own fields: those of its `user` when the row has one, else the row's.
    static const nlohmann::ordered_json &memberPerson(const nlohmann::ordered_json &member);

private:
    void render();
    QWidget *buildBody(const nlohmann::ordered_json &detail);
    QWidget *buildHeader(const nlohmann::ordered_json &company);
    QWidget *buildStats(const nlohmann::ordered_json &stats);
    QWidget *buildMember(const nlohmann::ordered_json &member);

    state::Scope &_scope;
    QString _companyId;
    HolderArea *_area;
    state::Subscription _detail;
};
