#pragma once

#include "presentation/features/projects/project_page/project_detail_preferences.h"

#include "state/state.h"

/// The user's project page cards, read from the preferences store once per run; every change
/// shows at once and is then written back whole.
class ProjectDetailPreferencesNotifier final : public state::Notifier<ProjectDetailPrefs> {
public:
    ProjectDetailPrefs build() override;

    void toggle(ProjectDetailCardId card);
    void reorder(int from, int to, const QList<ProjectDetailCardId> &listed);
    void reset();

private:
    void store(const QString &key, const std::optional<QString> &value);
};

inline const auto projectDetailPreferencesProvider
    = state::notifierProvider<ProjectDetailPreferencesNotifier>(state::Lifetime::KeepAlive);
