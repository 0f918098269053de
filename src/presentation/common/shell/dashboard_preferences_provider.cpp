/*
 * Loads the preferences when the notifier is built and afterwards applies changes in one pattern:
 * work out the new value, write it under its key, publish a copy with the changed fields. A failed
 * write arrives as false and becomes an exception before the publishing step. The texts written
 * here are the ones DashboardPreferences::read parses, so the formats on both sides must agree.
 */
#include "presentation/common/shell/dashboard_preferences_provider.h"

#include "core/errors/failure_log.h"
#include "core/providers/shared_state_providers.h"
#include "core/storage/preferences_source.h"

#include "prefs/preferences.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Throwing leaves the caller before its setState, so the published state does not run ahead of the
// store.
void ensurePreferenceWritten(bool written, const QString &key)
{
    if (!written)
        throw std::runtime_error("the preference " + key.toStdString() + " could not be written");
}

// Works on its own copy, so the held state stays untouched until the caller publishes. A new
// member goes to the end: toggling kanban in [myTasks] gives [myTasks, kanban], and toggling it
// again gives [myTasks].
template <typename T> QList<T> withMemberToggled(QList<T> members, const T &member)
{
    if (members.contains(member))
        members.removeAll(member);
    else
        members.append(member);
    return members;
}

} // namespace

DashboardPreferences DashboardPreferencesNotifier::build()
{
    const auto source = read(preferencesSourceProvider);
    try {
        return DashboardPreferences::read(source->open());
    } catch (const std::exception &) {
        // Opening or reading the store may throw; the dashboard then starts with the struct's
        // defaults instead of failing to build.
        logIgnoredFailure(u"dashboard preferences"_s, std::current_exception());
        return {};
    }
}

void DashboardPreferencesNotifier::reorderCards(
    int oldIndex, int newIndex, const QList<DashboardCardId> &shown)
{
    // The indices count within `shown`, while the order that is stored also covers the hidden
    // cards.
    const QList<DashboardCardId> order
        = dashboardprefs::movedCard(state().cardOrder, shown, oldIndex, newIndex);
    ensurePreferenceWritten(
        read(preferencesSourceProvider)
            ->open()
            .setString(dashboardprefs::kCardOrderKey, dashboardprefs::joinedCardNames(order)),
        dashboardprefs::kCardOrderKey);
    setState(state().copyWith({ .cardOrder = order }));
}

void DashboardPreferencesNotifier::toggleCollapsed(DashboardCardId card)
{
    const QList<DashboardCardId> folded = withMemberToggled(state().collapsedCards, card);
    ensurePreferenceWritten(
        read(preferencesSourceProvider)
            ->open()
            .setString(dashboardprefs::kCollapsedCardsKey, dashboardprefs::joinedCardNames(folded)),
        dashboardprefs::kCollapsedCardsKey);
    setState(state().copyWith({ .collapsedCards = folded }));
}

void DashboardPreferencesNotifier::setMaxProjectsPerStage(int count)
{
    ensurePreferenceWritten(read(preferencesSourceProvider)
                                ->open()
                                .setInt(dashboardprefs::kMaxProjectsPerStageKey, count),
        dashboardprefs::kMaxProjectsPerStageKey);
    setState(state().copyWith({ .maxProjectsPerStage = count }));
}

void DashboardPreferencesNotifier::setViewMode(DashboardViewMode mode)
{
    // The reader tests for "list" alone and takes anything else as kanban.
    const QString name = mode == DashboardViewMode::list ? u"list"_s : u"kanban"_s;
    ensurePreferenceWritten(
        read(preferencesSourceProvider)->open().setString(dashboardprefs::kViewModeKey, name),
        dashboardprefs::kViewModeKey);
    setState(state().copyWith({ .viewMode = mode }));
}

void DashboardPreferencesNotifier::toggleSection(const QString &section)
{
    const QStringList folded = withMemberToggled(state().collapsedSections, section);
    ensurePreferenceWritten(
        read(preferencesSourceProvider)
            ->open()
            .setString(dashboardprefs::kCollapsedSectionsKey, folded.join(u',')),
        dashboardprefs::kCollapsedSectionsKey);
    setState(state().copyWith({ .collapsedSections = folded }));
}

void DashboardPreferencesNotifier::toggleSidebar()
{
    // The new value comes from the held state, not from a fresh read of the store.
    const bool collapsed = !state().sidebarCollapsed;
    ensurePreferenceWritten(read(preferencesSourceProvider)
                                ->open()
                                .setBool(dashboardprefs::kSidebarCollapsedKey, collapsed),
        dashboardprefs::kSidebarCollapsedKey);
    setState(state().copyWith({ .sidebarCollapsed = collapsed }));
}

void DashboardPreferencesNotifier::setSidebarMonochrome(bool monochrome)
{
    ensurePreferenceWritten(read(preferencesSourceProvider)
                                ->open()
                                .setBool(dashboardprefs::kSidebarMonochromeKey, monochrome),
        dashboardprefs::kSidebarMonochromeKey);
    setState(state().copyWith({ .sidebarMonochrome = monochrome }));
}

void DashboardPreferencesNotifier::resetLayout()
{
    // Removing the keys, rather than writing defaults, lets a later read fall back to the default
    // order and to no collapsed cards. Collapsed sections and the sidebar settings are not part of
    // this reset.
    prefs::Preferences &store = read(preferencesSourceProvider)->open();
    ensurePreferenceWritten(
        store.remove(dashboardprefs::kCardOrderKey), dashboardprefs::kCardOrderKey);
    ensurePreferenceWritten(
        store.remove(dashboardprefs::kCollapsedCardsKey), dashboardprefs::kCollapsedCardsKey);
    // There is one publish after both removals, so no state with only half of the layout reset
    // appears.
    setState(state().copyWith(
        { .cardOrder = defaultDashboardCardOrder(), .collapsedCards = QList<DashboardCardId> {} }));
}
