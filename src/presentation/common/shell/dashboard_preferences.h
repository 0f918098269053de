#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace prefs {
class Preferences;
}

/// How the pipeline preview shows projects.
enum class DashboardViewMode { kanban, list };

/// The cards of the dashboard grid, in their default order.
enum class DashboardCardId {
    kpiCards,
    pendingActions,
    kanban,
    myTasks,
    todaysAgenda,
    upcomingDeadlines,
    recentQuotes,
    overdueInvoices,
    recentPayments,
};

QString dashboardCardName(DashboardCardId card);
std::optional<DashboardCardId> dashboardCardNamed(const QString &name);
QList<DashboardCardId> defaultDashboardCardOrder();

/// The dashboard's and the sidebar's view preferences; they belong to the machine, not to a user.
struct DashboardPreferences {
    int maxProjectsPerStage = 5;
    DashboardViewMode viewMode = DashboardViewMode::kanban;
    bool sidebarCollapsed = false;
    bool sidebarMonochrome = true;
    QList<DashboardCardId> cardOrder = defaultDashboardCardOrder();
    // Insertion order is what the store keeps, so these are lists without repeats.
    QList<DashboardCardId> collapsedCards;
    QStringList collapsedSections;

    struct Changes {
        std::optional<int> maxProjectsPerStage;
        std::optional<DashboardViewMode> viewMode;
        std::optional<bool> sidebarCollapsed;
        std::optional<bool> sidebarMonochrome;
        std::optional<QList<DashboardCardId>> cardOrder;
        std::optional<QList<DashboardCardId>> collapsedCards;
        std::optional<QStringList> collapsedSections;
    };
    [[nodiscard]] DashboardPreferences copyWith(const Changes &changes) const;
    bool operator==(const DashboardPreferences &) const = default;

    /// What the store holds; a value of an unexpected type or form falls back to the default.
    static DashboardPreferences read(const prefs::Preferences &store);
};

namespace dashboardprefs {

inline const QString kMaxProjectsPerStageKey = QStringLiteral("dashboard_max_projects_per_stage");
inline const QString kViewModeKey = QStringLiteral("dashboard_view_mode");
inline const QString kSidebarCollapsedKey = QStringLiteral("dashboard_sidebar_collapsed");
inline const QString kSidebarMonochromeKey = QStringLiteral("dashboard_sidebar_monochrome");
inline const QString kCardOrderKey = QStringLiteral("dashboard_card_order");
inline const QString kCollapsedCardsKey = QStringLiteral("dashboard_collapsed_cards");
inline const QString kCollapsedSectionsKey = QStringLiteral("dashboard_collapsed_sidebar_sections");

/// The stored order with `shown[oldIndex]` moved to `newIndex` of `shown` (counted before the
/// card leaves its place); hidden cards keep their places.
QList<DashboardCardId> movedCard(const QList<DashboardCardId> &stored,
    const QList<DashboardCardId> &shown, int oldIndex, int newIndex);

QString joinedCardNames(const QList<DashboardCardId> &cards);

} // namespace dashboardprefs

/// Only the kanban cards while the company is getting started.
QList<DashboardCardId> dashboardCardsToShow(
    const QList<DashboardCardId> &cards, bool gettingStarted);
