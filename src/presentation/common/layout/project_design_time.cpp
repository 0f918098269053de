/*
 * Shows the time spent on a project's design as one muted line that hides itself when there is
 * nothing worth showing. The constructor watches the project's report and calls render() once for
 * the value at hand; later changes come through the watch and run the same render().
 */
#include "presentation/common/layout/project_design_time.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/design_time.h"
#include "presentation/common/layout/design_time_providers.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/theme.h"

using namespace Qt::StringLiterals;

namespace {

// In seconds. A shorter time would read "0 min", so the line stays hidden below it.
constexpr qint64 kShownFrom = 60;

} // namespace

QString formatDesignTime(qint64 seconds)
{
    const qint64 hours = seconds / 3600;
    // The remainder drops the full hours: 3900 seconds are 65 minutes, which leaves 5 beside the 1
    // hour.
    const qint64 minutes = seconds / 60 % 60;
    if (hours == 0)
        return QString::number(minutes) + u" min"_s;
    if (minutes == 0)
        return QString::number(hours) + u" h"_s;
    return QString::number(hours) + u" h "_s + QString::number(minutes) + u" min"_s;
}

ProjectDesignTime::ProjectDesignTime(state::Scope &scope, QString projectId, QWidget *parent)
    : QLabel(parent)
    , _scope(scope)
    , _projectId(std::move(projectId))
{
    setObjectName(u"project-design-time"_s);
    setTextFormat(Qt::PlainText);
    setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(this);
    _watch = state::watch(
        _scope, projectDesignTimeProvider(_projectId), this, [this](const auto &) { render(); });
    render();
}

void ProjectDesignTime::render()
{
    const auto report = _scope.read(projectDesignTimeProvider(_projectId));
    // A report that is loading without a value, or has failed without one, hides the line; no
    // error is shown here.
    const bool shown = report.hasValue() && report.value().totalSeconds >= kShownFrom;
    setVisible(shown);
    if (!shown)
        return;
    const AppLocalizations l10n = pageTexts(this);
    const QString time = formatDesignTime(report.value().totalSeconds);
    setText(report.value().companyWide ? texts::dtOnCard(l10n, time)
                                       : texts::dtYoursOnCard(l10n, time));
}
