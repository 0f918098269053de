/*
 * Turns an activity into the icon-and-text rows of the quick view. quickViewInfoRows() goes
 * through the activity in a fixed order, adds rows for what is present and skips the rest, while
 * quickViewRow() lays out a single row with its optional second line, call link and copy button.
 * The widgets come back without a parent, so the caller must put them in a layout. Call links keep
 * a reference to the scope, which has to outlive the rows.
 */
#include "presentation/features/calendar/quick_view/quick_view_rows.h"

#include "core/utils/note_markup.h"
#include "data/labels/calendar_labels.h"
#include "data/models/calendar/daily_workload.h"
#include "data/models/calendar/scheduled_activity.h"
#include "data/models/clients/client.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/calendar_quick_view.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "presentation/common/maps/outside_link.h"
#include "presentation/common/settings/user_units.h"
#include "presentation/common/widgets/clipboard_helper.h"
#include "presentation/common/widgets/fields/selector_row_parts.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/features/calendar/quick_view/activity_quick_edits.h"
#include "presentation/features/calendar/widgets/activity_hover_popover.h"

#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// A call link: the phone icon and the number in the primary colour, opened by a click.
class QuickCallLink : public QAbstractButton {
public:
    // The child label draws the number; the button's own text isn't painted. Building on
    // QAbstractButton lets the keyboard trigger the link as well as the mouse.
    QuickCallLink(const QString &phone, std::function<void()> onTap)
    {
        const ui::Theme &theme = ui::theme();
        setCursor(Qt::PointingHandCursor);
        setText(phone);
        setAccessibleName(phone);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(ui::theme().spacing.xs);
        row->addWidget(new IconView(u"phone"_s, 13, theme.colors.primary));
        row->addWidget(
            rowText(phone, theme.text.bodySmall.withWeight(600), theme.colors.primary), 1);
        connect(this, &QAbstractButton::clicked, this, std::move(onTap));
    }
    QSize sizeHint() const override { return layout()->sizeHint(); }

protected:
    // QAbstractButton leaves paintEvent pure virtual, so it has to be defined; the child icon and
    // label do the drawing.
    void paintEvent(QPaintEvent *) override { }
};

// The order of the tests matters: contains() comes after is_object(), and the key is read once it
// is known to exist, because operator[] on a const value requires that. A phone stored as a
// number, not a string, gives an empty text, where get<std::string>() would throw.
QString contactText(const nlohmann::ordered_json &entry, const char *key)
{
    if (!entry.is_object() || !entry.contains(key) || !entry[key].is_string())
        return {};
    return QString::fromStdString(entry[key].get<std::string>()).trimmed();
}

std::function<void()> callOf(state::Container &scope, const QString &phone)
{
    return [&scope, phone] { openOutsideRouteLink(scope, quickViewCallLink(phone)); };
}

// Empty parts leave no blank line: a name with an empty phone gives the name alone, with no
// newline after it.
QString lines(const QStringList &parts)
{
    QStringList kept;
    for (const QString &part : parts) {
        if (!part.isEmpty())
            kept.append(part);
    }
    return kept.join(u'\n');
}

QWidget *areaBlock(const ScheduledActivity &activity, bool metric, const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    auto *block = new QWidget;
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(ui::theme().spacing.xxl, ui::theme().spacing.xxs, 0,
        ui::theme().spacing.xs + ui::theme().spacing.xxs);
    column->setSpacing(ui::theme().spacing.xxs);
    for (const DrawingAreaSummary &area : hoverAreas(activity)) {
        column->addWidget(rowText(area.name + u": "_s + areaText(area.totalAreaSqft, metric, l10n),
            theme.text.bodySmall, theme.colors.onSurfaceVariant));
        if (!area.materialName.value_or(QString()).isEmpty()) {
            QLabel *material
                = rowText(*area.materialName, theme.text.labelSmall, theme.colors.onSurfaceVariant);
            QFont italic = material->font();
            italic.setItalic(true);
            material->setFont(italic);
            material->setContentsMargins(ui::theme().spacing.sm, 0, 0, 0);
            column->addWidget(material);
        }
    }
    return block;
}

} // namespace

QWidget *quickViewRow(const AppLocalizations &l10n, const QuickViewRow &row)
{
    const ui::Theme &theme = ui::theme();
    auto *widget = new QWidget;
    auto *line = new QHBoxLayout(widget);
    line->setContentsMargins(0, 0, 0, ui::theme().spacing.xs + ui::theme().spacing.xxs);
    line->setSpacing(ui::theme().spacing.sm);
    // A one-line row is centred on its icon; from two lines on, the icon and the copy button stay
    // at the top, beside the first line.
    const Qt::Alignment align = row.maxLines < 2 ? Qt::AlignVCenter : Qt::AlignTop;
    line->addWidget(new IconView(row.icon, 16, theme.colors.onSurfaceVariant), 0, align);
    auto *column = new QVBoxLayout;
    column->setSpacing(1);
    QLabel *title = rowText(row.title, theme.text.bodyMedium, theme.colors.onSurface);
    if (row.maxLines > 1) {
        title->setWordWrap(true);
        // Word wrap alone sets no limit, so the height is capped: at a line spacing of 18 and
        // maxLines 3 the title gets at most 54 pixels, and later lines are cut off.
        title->setMaximumHeight(title->fontMetrics().lineSpacing() * row.maxLines);
    }
    column->addWidget(title);
    if (!row.subtitle.isEmpty()) {
        if (row.onSubtitleTap)
            column->addWidget(new QuickCallLink(row.subtitle, row.onSubtitleTap));
        else
            column->addWidget(
                rowText(row.subtitle, theme.text.bodySmall, theme.colors.onSurfaceVariant));
    }
    line->addLayout(column, 1);
    // A value of spaces alone gets no copy button; the test trims, but what is copied is the value
    // as given. The row widget is the connection's context, so the handler goes with it.
    if (!row.copyValue.trimmed().isEmpty()) {
        auto *copy = new ui::IconButton(u"content_copy"_s);
        copy->setToolTip(texts::copy(l10n));
        copy->setContentColor(theme.colors.primary);
        QPointer<QWidget> owner = widget;
        QObject::connect(copy, &ui::IconButton::clicked, widget,
            [owner, l10n, value = row.copyValue] { ClipboardHelper::copy(owner, l10n, value); });
        line->addWidget(copy, 0, align);
    }
    return widget;
}

QList<QWidget *> quickViewInfoRows(
    state::Container &scope, const AppLocalizations &l10n, const ScheduledActivity &activity)
{
    QList<QWidget *> rows;
    const auto add = [&](const QuickViewRow &row) { rows.append(quickViewRow(l10n, row)); };
    // Without a start time the length isn't shown either. When no time range can be formed,
    // scheduledTime is shown as stored, and this test is what makes its dereference valid.
    if (activity.scheduledTime)
        add({ u"schedule"_s, activityTimeRange(activity).value_or(*activity.scheduledTime),
            activity.durationMinutes
                ? QString::number(*activity.durationMinutes) + u" "_s + texts::minutesAbbr(l10n)
                : QString() });
    const std::optional<Project> &project = activity.project;
    const std::optional<Client> client = project ? project->client : std::nullopt;
    if (client) {
        const QString phone = client->phone.value_or(QString()).trimmed();
        add({ u"person"_s, client->name, phone, lines({ client->name, phone }), 1,
            phone.isEmpty() ? std::function<void()>() : callOf(scope, phone) });
    }
    if (project) {
        for (const OpaqueJson &contact : project->activitySiteContacts()) {
            const QString name = contactText(contact.json(), "name");
            const QString phone = contactText(contact.json(), "phone");
            // A contact may carry a name, a phone or both: without a name the label stands alone
            // with the phone under it, without a phone the row has no call link. With neither
            // there is nothing to show.
            if (name.isEmpty() && phone.isEmpty())
                continue;
            const QString label = texts::activityContactOnSite(l10n);
            add({ u"person_pin"_s, name.isEmpty() ? label : label + u": "_s + name, phone,
                lines({ name, phone }), 1,
                phone.isEmpty() ? std::function<void()>() : callOf(scope, phone) });
        }
    }
    const std::optional<DrawingSummary> drawing
        = project ? project->latestCountertopDrawing : std::nullopt;
    if (drawing) {
        const bool metric = usesMetric(scope);
        add({ u"straighten"_s, areaText(activitySqft(activity), metric, l10n) });
        // The total has its own row above; the list by area is added from two areas on, so a
        // drawing with one area shows the total alone.
        if (drawing->areas().size() >= 2)
            rows.append(areaBlock(activity, metric, l10n));
        if (const std::optional<QString> material = drawing->materialName())
            add({ u"palette"_s, *material, {}, *material });
    }
    if (project) {
        // The custom type name comes after the chosen types, so two types and a custom one read as
        // three names parted by commas; with none of them the row is left out.
        QStringList types;
        for (const ProjectType &type : project->projectTypes)
            types.append(type.name);
        if (!project->customTypeName.value_or(QString()).isEmpty())
            types.append(*project->customTypeName);
        if (!types.isEmpty())
            add({ u"category"_s, types.join(u", "_s) });
    }
    if (activity.assignedUser)
        add({ u"engineering"_s, texts::assignedTo(l10n) + u": "_s + activity.assignedUser->name });
    if (project && project->salesperson && !project->salesperson->name.isEmpty())
        add({ u"badge"_s, texts::salesperson(l10n) + u": "_s + project->salesperson->name });
    if (const QString address = activity.fullAddress(); !address.isEmpty())
        add({ u"location_on"_s, address, {}, address });
    // The markup is stripped and the row held to three lines; the sheet's own notes box is where
    // the text is edited.
    if (!activity.notes.value_or(QString()).isEmpty())
        add({ u"notes"_s, stripNoteMarkup(*activity.notes), {}, {}, 3 });
    return rows;
}
