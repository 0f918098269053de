/*
 * Builds the small badges, tags and lines that project rows are put together from, and holds the
 * rules behind them: which sources count as online and which colour a stay in a stage gets. The
 * widgets come back without a parent, so the caller places them. Two builders return null when
 * they have nothing to show, and the caller must check for that before adding the result to a
 * layout.
 */
#include "presentation/common/projects/project_row_parts.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"
#include "l10n/texts/workspace_shell_shared_views.h"
#include "presentation/common/widgets/fields/selector_row_parts.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

constexpr quint32 kOnlineBlue = fixedcolors::kBlue500;

// Takes the style by value, so the theme's own style keeps its size.
ui::TextStyle sized(ui::TextStyle style, qreal size)
{
    style.size = size;
    return style;
}

} // namespace

bool isOnlineRequest(const std::optional<QString> &source)
{
    // The match is exact and case-sensitive, and an absent source is not online. A source added
    // here also needs a branch in `projectSourceBadge`, or it shows the client portal's icon and
    // label.
    static const QStringList online { u"quote_widget"_s, u"widget_chat"_s,
        u"portal_quote_request"_s, u"visualizer_widget"_s };
    return source && online.contains(*source);
}

QWidget *projectCodeBadge(const QString &code)
{
    const ui::Theme &theme = ui::theme();
    QWidget *badge = rowPill(code, ui::withAlpha(theme.colors.primary, 0.85),
        theme.colors.onPrimary, sized(theme.text.labelSmall.withWeight(700), 10), 4);
    badge->setObjectName(u"projectCodeBadge"_s);
    return badge;
}

QWidget *projectSourceBadge(const std::optional<QString> &source, const AppLocalizations &l10n)
{
    // This also rules out an absent source, so the dereferences below always have a value.
    if (!isOnlineRequest(source))
        return nullptr;
    // The starting values belong to `portal_quote_request`, the one online source without a branch
    // below.
    QString icon = u"badge"_s;
    QString label = texts::clientPortal(l10n);
    if (*source == u"quote_widget"_s) {
        icon = u"language"_s;
        label = texts::quoteWidget(l10n);
    } else if (*source == u"widget_chat"_s) {
        icon = u"chat_bubble"_s;
        label = texts::liveChat(l10n);
    } else if (*source == u"visualizer_widget"_s) {
        icon = u"auto_awesome"_s;
        label = texts::aiVisualizer(l10n);
    }
    const ui::Theme &theme = ui::theme();
    QWidget *chip = rowTag(icon, label, QColor::fromRgba(kOnlineBlue),
        sized(theme.text.labelSmall.withWeight(600), 10), 0.1, 16);
    chip->setObjectName(u"projectSourceBadge"_s);
    return chip;
}

QColor daysInStageColor(qint64 days)
{
    // Each limit belongs to the lower band: 3 days is still the first colour, 4 to 7 the second, 8
    // to 14 the third, and 15 or more the last. The tests must stay in rising order, since the
    // first that holds decides.
    if (days <= 3)
        return argb(fixedcolors::kForest);
    if (days <= 7)
        return argb(fixedcolors::kAmber500);
    if (days <= 14)
        return argb(fixedcolors::kUmber);
    return argb(fixedcolors::kBrick);
}

QWidget *daysInStageIndicator(qint64 days, const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    QWidget *tag = rowTag(u"schedule"_s, texts::daysInStage(l10n, days), daysInStageColor(days),
        sized(theme.text.labelSmall.withWeight(600), 11), 0.12, 6);
    tag->setObjectName(u"daysInStage"_s);
    return tag;
}

QWidget *projectClientLocationLine(const Project &project)
{
    const ui::Theme &theme = ui::theme();
    // A missing client and a client with an empty name both become an empty string, so the checks
    // below need only one test; the location is treated the same way.
    const QString client = project.client ? project.client->name : QString();
    const QString location = project.shortLocation().value_or(QString());
    if (client.isEmpty() && location.isEmpty())
        return nullptr;
    auto *line = new QWidget;
    line->setObjectName(u"projectClientLocation"_s);
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.xs);
    if (!client.isEmpty()) {
        row->addWidget(rowIcon(u"person"_s, theme.colors.onSurfaceVariant, 12));
        QLabel *name = rowText(client, theme.text.bodySmall, theme.colors.onSurfaceVariant);
        name->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        row->addWidget(name, 0);
    }
    if (!location.isEmpty()) {
        // The wide gap separates two parts, so a location without a client starts at the left
        // edge.
        if (!client.isEmpty())
            row->addSpacing(ui::theme().spacing.lg);
        row->addWidget(
            rowText(location, sized(theme.text.bodySmall, 11), theme.colors.onSurfaceVariant), 1);
    } else {
        // With no location to take the spare width, the stretch does, which keeps the client's
        // name at the left beside its icon.
        row->addStretch(1);
    }
    return line;
}
