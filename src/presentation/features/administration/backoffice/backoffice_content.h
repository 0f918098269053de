#pragma once

#include <QWidget>

#include <nlohmann/json.hpp>

class AppLocalizations;
class QVBoxLayout;
class TileGrid;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The back office's page below its bar: impersonation, the live feed, the service's totals,
/// the companies waiting for approval, the newest users and the tools.
class BackofficeContent : public QWidget {
    Q_OBJECT
public:
    BackofficeContent(
        state::Scope &scope, const nlohmann::ordered_json &dashboard, QWidget *parent = nullptr);

    /// Shows the figures of a dashboard read again; the rest of the page stays as it is.
    void setDashboard(const nlohmann::ordered_json &dashboard);

private:
    void showFigures();
    QWidget *buildPending(const AppLocalizations &l10n);
    QWidget *buildRecentUsers(const AppLocalizations &l10n);
    QWidget *buildTools(const AppLocalizations &l10n);

    state::Scope &_scope;
    nlohmann::ordered_json _dashboard;
    QWidget *_figures;
    QVBoxLayout *_figuresColumn;
};
