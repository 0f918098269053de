/*
 * Turns a found activity into the lines of one search row. calendarSearchTileTexts() picks the
 * texts first, with fallbacks between client, project and activity, and the constructor then lays
 * them out, skipping the optional ones that are empty. The type's label and colour are read from
 * the lookup during construction only, so a later change of types needs a new tile.
 */
#include "presentation/features/calendar/widgets/calendar_search_tile.h"

#include "data/labels/calendar_labels.h"
#include "data/models/calendar/scheduled_activity.h"
#include "data/models/clients/client.h"
#include "data/models/projects/project_extensions.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/calendar/calendar_date_text.h"
#include "presentation/common/projects/project_code_badge.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTypeDotSize = 10;

// Falls back to the project's account name when there is no client or the client's name is empty;
// the result is empty when neither exists.
QString searchClientName(const Project &project)
{
    if (project.client && !project.client->name.isEmpty())
        return project.client->name;
    return project.accountName.value_or(QString());
}

// A project counts as described when its title or description has text; without either, name() is
// not used as a line. A name equal to the client's is dropped too, so the same words do not stand
// twice.
QString projectLineOf(const Project &project, const QString &clientName)
{
    const bool described = !project.title.value_or(QString()).isEmpty()
        || !project.description.value_or(QString()).isEmpty();
    if (!described || project.name() == clientName)
        return {};
    return project.name();
}

// Joins only the parts that exist: an activity with a date but no time gives the type and the date
// with one separator between them.
QString detailsOf(
    const AppLocalizations &l10n, const ScheduledActivity &activity, const QString &typeLabel)
{
    QStringList parts { typeLabel };
    if (activity.scheduledDate)
        parts.append(calendarDateText(l10n,
            QDate::fromString(activity.scheduledDate->toIsoDate(), Qt::ISODate), u"yMMMEd"_s));
    if (const auto time = activityTimeRange(activity))
        parts.append(*time);
    return parts.join(u" · "_s);
}

// The ignored width hint and zero minimum let the tile cut a long text instead of being widened by
// it, and the plain text format shows markup characters in a name as typed.
QLabel *tileLine(const QString &text, const QFont &font, bool muted)
{
    auto *label = new QLabel(text);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setMinimumWidth(0);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    if (muted)
        keepMutedText(label);
    return label;
}

} // namespace

CalendarSearchTileTexts calendarSearchTileTexts(
    const AppLocalizations &l10n, const ScheduledActivity &activity, const QString &typeLabel)
{
    CalendarSearchTileTexts texts;
    QString clientName;
    QString projectLine;
    if (const auto &project = activity.project) {
        texts.code = project->code.value_or(QString());
        clientName = searchClientName(*project);
        projectLine = projectLineOf(*project, clientName);
        if (project->latestCountertopDrawing)
            texts.material = project->latestCountertopDrawing->materialName().value_or(QString());
        // The activity's own address comes first; the project's fills in only when that is empty.
        texts.address = activity.fullAddress();
        if (texts.address.isEmpty())
            texts.address = project->fullAddress().value_or(QString());
    } else {
        texts.address = activity.fullAddress();
    }
    // With client "Client A" and project "Kitchen" the heading is "Client A" and the project line
    // "Kitchen". Without a client name "Kitchen" moves up to the heading and the line stays empty;
    // with neither, the type's label is the heading.
    texts.heading = !clientName.isEmpty() ? clientName
        : !projectLine.isEmpty()          ? projectLine
                                          : typeLabel;
    if (!clientName.isEmpty())
        texts.projectLine = projectLine;
    texts.details = detailsOf(l10n, activity, typeLabel);
    return texts;
}

// The base is initialised before _onOpen, so it receives onOpen intact and the member takes it by
// move afterwards; a move in the base's initialiser could leave the key handler nothing to call.
CalendarSearchTile::CalendarSearchTile(const AppLocalizations &l10n,
    const ScheduledActivity &activity, const ActivityTypeLookup &types,
    std::function<void()> onOpen, QWidget *parent)
    : ClickableRow(onOpen, parent)
    , _onOpen(std::move(onOpen))
{
    setObjectName(u"calendarSearchTile"_s);
    setFocusPolicy(Qt::StrongFocus);
    const ui::Theme &theme = ui::theme();
    const CalendarSearchTileTexts texts
        = calendarSearchTileTexts(l10n, activity, types.scheduledActivityTypeLabel(l10n, activity));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ui::theme().spacing.lg,
        ui::theme().spacing.sm + ui::theme().spacing.xxs, ui::theme().spacing.md,
        ui::theme().spacing.sm + ui::theme().spacing.xxs);
    row->setSpacing(ui::theme().spacing.md);
    row->addWidget(new IconView(u"circle"_s, kTypeDotSize, types.scheduledActivityColor(activity)),
        0, Qt::AlignTop);
    auto *column = new QVBoxLayout;
    column->setSpacing(ui::theme().spacing.xxs);
    auto *headingRow = new QHBoxLayout;
    headingRow->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    if (!texts.code.isEmpty())
        headingRow->addWidget(new ProjectCodeBadge(texts.code));
    QFont bold = theme.font(theme.text.bodyLarge);
    bold.setBold(true);
    auto *heading = tileLine(texts.heading, bold, false);
    heading->setObjectName(u"calendarSearchHeading"_s);
    headingRow->addWidget(heading, 1);
    column->addLayout(headingRow);
    if (!texts.projectLine.isEmpty())
        column->addWidget(tileLine(texts.projectLine, theme.font(theme.text.bodyMedium), false));
    column->addWidget(tileLine(texts.details, theme.font(theme.text.bodySmall), true));
    if (!texts.material.isEmpty()) {
        auto *material = new QHBoxLayout;
        material->addWidget(new IconView(u"layers"_s, 14, theme.colors.onSurfaceVariant));
        material->addWidget(tileLine(texts.material, theme.font(theme.text.bodySmall), false), 1);
        column->addLayout(material);
    }
    if (!texts.address.isEmpty())
        column->addWidget(tileLine(texts.address, theme.font(theme.text.bodySmall), true));
    row->addLayout(column, 1);
    row->addWidget(new IconView(u"chevron_right"_s, 20, theme.colors.onSurfaceVariant));
}

void CalendarSearchTile::keyPressEvent(QKeyEvent *event)
{
    // These keys return without reaching the base, so one key event calls _onOpen once here; other
    // keys keep the base's behaviour.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
        || event->key() == Qt::Key_Space) {
        _onOpen();
        return;
    }
    ClickableRow::keyPressEvent(event);
}
