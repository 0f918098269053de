/*
 * Builds the small window that describes one scheduled activity while the mouse is on its card.
 * The constructor lays out the summary from the activity it is given, then watches the internal
 * notes, which load separately and fill a frame below the summary. Each change in the notes
 * replaces that frame and fits the window to its new content. Enter and leave events go out as
 * signals, so the owner can decide when to close the window.
 */
#include "presentation/features/calendar/widgets/activity_hover_popover.h"

#include "core/providers/shared_state_providers.h"
#include "data/labels/calendar_labels.h"
#include "data/models/calendar/daily_workload.h"
#include "data/models/clients/client.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/quote_page_project_form.h"
#include "l10n/texts/shared_view_invoice_field_work_texts.h"
#include "presentation/common/calendar/activity_providers.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/calendar/calendar_date_text.h"
#include "presentation/common/html/note_text.h"
#include "presentation/common/settings/user_units.h"
#include "presentation/common/widgets/fields/selector_row_parts.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/calendar/widgets/current_state_chip.h"

#include "state/widgets.h"
#include "ui/buttons/icon_button.h"
#include "ui/divider.h"
#include "ui/progress/linear_progress.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Opaque ARGB brown for the row that warns of a missing assignment; buildSummary lightens it in
// the dark theme.
constexpr QRgb kHoverUnassignedColor = 0xFF8F5E0F;
constexpr int kHoverMinWidth = 240;
constexpr int kHoverMaxWidth = 320;
// Greatest height of the notes list in pixels; longer lists scroll inside it.
constexpr int kNotesListHeight = 190;

QLabel *wrappedLine(QLabel *label)
{
    label->setWordWrap(true);
    return label;
}

// Builds one note: author and date, then the text, then a line for each attachment. Each part
// copes with missing data: a note without an author gets a fixed text, one without a date shows
// none, and an empty body adds no widget. The entry has no parent until the caller adds it to a
// layout.
QWidget *noteEntry(const AppLocalizations &l10n, const ActivityInternalNote &note)
{
    const ui::Theme &theme = ui::theme();
    auto *entry = new QWidget;
    auto *column = new QVBoxLayout(entry);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    auto *header = new QHBoxLayout;
    header->addWidget(rowText(note.authorName.value_or(texts::migratedNoteAuthor(l10n)),
                          theme.text.labelSmall.withWeight(600), theme.colors.onSurface),
        1);
    // The time is converted to local time before the date is taken, because the day can differ:
    // 23:30 UTC on 4 May is already 5 May at UTC+2.
    if (note.createdAt)
        header->addWidget(rowText(
            calendarDateText(l10n, note.createdAt->toQDateTime().toLocalTime().date(), u"yMd"_s),
            theme.text.labelSmall, theme.colors.onSurfaceVariant));
    column->addLayout(header);
    // A body of nothing but white space counts as empty after trimming, though its attachments are
    // still listed.
    const QString body = note.body.value_or(QString()).trimmed();
    if (!body.isEmpty()) {
        auto *text = new NoteText(body);
        text->setFont(theme.font(theme.text.bodySmall));
        column->addWidget(text);
    }
    for (const ActivityInternalNoteAttachment &attachment : note.attachments) {
        auto *line = new QHBoxLayout;
        line->setSpacing(3);
        line->addWidget(new IconView(u"attach_file"_s, 13, theme.colors.onSurfaceVariant));
        line->addWidget(
            rowText(attachment.originalName, theme.text.labelSmall, theme.colors.onSurfaceVariant),
            1);
        column->addLayout(line);
    }
    return entry;
}

} // namespace

// Picks the drawing areas the activity covers. No project or no drawing gives an empty list, while
// an empty areaIds means the whole drawing, not nothing. Otherwise the result keeps the drawing's
// order: areas 1, 2, 3 with ids 3 and 1 give 1, 3. Areas without an id are left out, and so are
// ids that match no area.
QList<DrawingAreaSummary> hoverAreas(const ScheduledActivity &activity)
{
    if (!activity.project || !activity.project->latestCountertopDrawing)
        return {};
    const QList<DrawingAreaSummary> &areas = activity.project->latestCountertopDrawing->areas();
    if (activity.areaIds.isEmpty())
        return areas;
    QList<DrawingAreaSummary> named;
    for (const DrawingAreaSummary &area : areas) {
        if (area.id && activity.areaIds.contains(*area.id))
            named.append(area);
    }
    return named;
}

// The ToolTip flag makes this a window of its own although it has a parent, so it can reach beyond
// the parent's edges, and the parent still owns it.
ActivityHoverPopover::ActivityHoverPopover(
    state::Container &scope, const ScheduledActivity &activity, QWidget *parent)
    : QFrame(parent, Qt::ToolTip | Qt::FramelessWindowHint)
    , _scope(scope)
    , _activityId(activity.id)
    , _column(new QVBoxLayout(this))
{
    setObjectName(u"activityHoverPopover"_s);
    // Showing the popover must not take the keyboard focus from the window the user is working in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setMinimumWidth(kHoverMinWidth);
    setMaximumWidth(kHoverMaxWidth);
    _column->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.md,
        ui::theme().spacing.md, ui::theme().spacing.md);
    _column->setSpacing(ui::theme().spacing.xs);
    // The summary is built before the watch starts, so the notes frame is appended below it.
    buildSummary(activity);
    _internalNotes = state::watch(_scope, activityInternalNotesProvider(_activityId), this,
        [this](const auto &) { showInternalNotes(); });
}

// Adds an icon and a wrapped text as one row. A valid colour applies to both; an invalid one
// stands for the theme's own, primary for the icon and onSurface for the text.
void ActivityHoverPopover::addRow(const QString &icon, const QString &text, const QColor &color)
{
    const ui::Theme &theme = ui::theme();
    auto *row = new QHBoxLayout;
    row->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    // Aligned to the top, so the icon stays beside the first line when the text wraps.
    row->addWidget(
        new IconView(icon, 14, color.isValid() ? color : theme.colors.primary), 0, Qt::AlignTop);
    QLabel *label = wrappedLine(
        rowText(text, theme.text.bodySmall, color.isValid() ? color : theme.colors.onSurface));
    row->addWidget(label, 1);
    _column->addLayout(row);
}

// Fills the column from top to bottom in the order of the calls, leaving out rows that have no
// data. The constructor runs it once, so the summary is a snapshot of the activity as it was when
// the popover opened.
void ActivityHoverPopover::buildSummary(const ScheduledActivity &activity)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *header = new QHBoxLayout;
    header->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    const ActivityTypeLookup types = _scope.read(activityTypeLookupProvider);
    const QColor color = types.scheduledActivityColor(activity);
    header->addWidget(new IconView(u"circle"_s, 10, color));
    header->addWidget(rowText(types.scheduledActivityTypeLabel(l10n, activity),
                          theme.text.labelMedium.withWeight(700), theme.colors.onSurface),
        1);
    // Shows the time range when one can be worked out, and the scheduled time alone otherwise.
    // Without a scheduled time the header ends at the type label.
    if (activity.scheduledTime)
        header->addWidget(rowText(activityTimeRange(activity).value_or(*activity.scheduledTime),
            theme.text.labelSmall.withWeight(600), theme.colors.onSurfaceVariant));
    _column->addLayout(header);
    const std::optional<Project> &project = activity.project;
    _column->addWidget(wrappedLine(rowText(project ? project->name() : texts::noProject(l10n),
        theme.text.titleSmall.withWeight(600), theme.colors.onSurface)));
    // The state depends on the current time, which comes from the clock provider, so it follows
    // whatever clock the scope supplies.
    const auto clock = _scope.read(appClockProvider);
    const ActivityCurrentState state = activity.currentState(*clock);
    _column->addSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    _column->addWidget(
        new CurrentStateChip(state, activityCurrentStateLabel(l10n, state)), 0, Qt::AlignLeft);
    // The project and its client are both optional, so both are tested before the name is read.
    if (project && project->client && !project->client->name.isEmpty())
        addRow(u"person"_s, project->client->name);
    if (!activity.fullAddress().isEmpty())
        addRow(u"location_on"_s, activity.fullAddress());
    if (activity.assignedUser)
        addRow(u"engineering"_s, activity.assignedUser->name);
    if (!activity.participants.isEmpty()) {
        QStringList names;
        for (const User &participant : activity.participants)
            names.append(participant.name);
        addRow(u"group"_s, names.join(u", "_s));
    }
    if (activity.isUnassigned()) {
        const QColor brown = QColor::fromRgba(kHoverUnassignedColor);
        addRow(u"warning_amber"_s, texts::unassigned(l10n),
            theme.isDark() ? brown.lighter(190) : brown);
    }
    if (project && project->latestCountertopDrawing) {
        if (const auto material = project->latestCountertopDrawing->materialName())
            addRow(u"layers"_s, *material);
        // An area of zero gets no row, so an activity without a measured area does not show a
        // zero.
        const double squareFeet = activitySqft(activity);
        if (squareFeet > 0)
            addRow(u"straighten"_s, areaText(squareFeet, usesMetric(_scope), l10n));
    }
    const QList<DrawingAreaSummary> areas = hoverAreas(activity);
    // The list of areas appears from two areas up; a single area gets neither divider nor list.
    if (areas.size() >= 2) {
        _column->addSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
        _column->addWidget(new ui::Divider);
        for (const DrawingAreaSummary &area : areas) {
            auto *line = new QHBoxLayout;
            line->setSpacing(ui::theme().spacing.xs);
            line->addWidget(new IconView(u"crop_square"_s, 12, theme.colors.onSurfaceVariant));
            // An area without a name shows a dash, so its size still stands beside something.
            line->addWidget(rowText(area.name.isEmpty() ? u"—"_s : area.name, theme.text.labelSmall,
                                theme.colors.onSurface),
                1);
            line->addWidget(rowText(areaText(area.totalAreaSqft, usesMetric(_scope), l10n),
                theme.text.labelSmall.withWeight(600), theme.colors.onSurfaceVariant));
            _column->addLayout(line);
            // A missing and an empty material name are treated alike. Passing the test also proves
            // that the optional holds a value, which makes the dereference below valid.
            if (!area.materialName.value_or(QString()).isEmpty()) {
                QLabel *material = rowText(
                    *area.materialName, theme.text.labelSmall, theme.colors.onSurfaceVariant);
                material->setContentsMargins(ui::theme().spacing.lg, 0, 0, 0);
                QFont italic = material->font();
                italic.setItalic(true);
                material->setFont(italic);
                _column->addWidget(material);
            }
        }
    }
    // Here too a non-empty result means the optional is set, so it can be dereferenced.
    if (!activity.notes.value_or(QString()).isEmpty()) {
        _column->addSpacing(ui::theme().spacing.sm);
        auto *notes = new NoteText(*activity.notes, 4);
        QFont italic = theme.font(theme.text.bodySmall);
        italic.setItalic(true);
        notes->setFont(italic);
        _column->addWidget(notes);
    }
}

// Draws the notes section anew from the provider's current state: the list when there is a value,
// an error line with a retry button when loading failed, a thin progress bar otherwise. A value is
// tested first, so notes already loaded stay visible even if the state also reports loading or an
// error.
void ActivityHoverPopover::showInternalNotes()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    // Deletion is deferred because the old frame can hold the retry button, whose click may still
    // be running when the invalidated provider leads back here.
    if (_notes)
        _notes->deleteLater();
    // Cleared before the early return below, so the member does not keep pointing at a frame that
    // is about to go.
    _notes = nullptr;
    const auto notes = _scope.read(activityInternalNotesProvider(_activityId));
    // Loaded but empty means there is nothing to show, so the section is left out altogether,
    // heading included.
    if (notes.hasValue() && notes.value().isEmpty())
        return;
    auto *frame = new QFrame;
    frame->setObjectName(u"hoverInternalNotes"_s);
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(
        ui::theme().spacing.sm, 7, ui::theme().spacing.sm, ui::theme().spacing.sm);
    column->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    auto *header = new QHBoxLayout;
    header->setSpacing(5);
    header->addWidget(new IconView(u"lock_outline"_s, 14, theme.colors.primary));
    header->addWidget(rowText(texts::internalNotes(l10n), theme.text.labelSmall.withWeight(700),
                          theme.colors.onSurface),
        1);
    column->addLayout(header);
    if (notes.hasValue()) {
        QLabel *count = rowText(QString::number(notes.value().size()),
            theme.text.labelSmall.withWeight(700), theme.colors.onPrimaryContainer);
        count->setObjectName(u"hoverInternalNotesCount"_s);
        header->addWidget(count);
        auto *list = new QWidget;
        auto *entries = new QVBoxLayout(list);
        entries->setContentsMargins(0, 0, 0, 0);
        entries->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
        for (const ActivityInternalNote &note : notes.value()) {
            // A divider goes in front of each entry but the first, so three notes get two dividers
            // and none at the end.
            if (entries->count() > 0)
                entries->addWidget(new ui::Divider);
            entries->addWidget(noteEntry(l10n, note));
        }
        auto *scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The list is filled before this call, so its layout is in place when the scroll area
        // takes it over and its size hint below counts all the notes.
        scroll->setWidget(list);
        scroll->setMaximumHeight(kNotesListHeight);
        // Lets a short list take just the height it needs: a hint of 80 gives a minimum of 80,
        // while a hint of 600 gives 190 and the rest scrolls.
        scroll->setMinimumHeight(std::min(kNotesListHeight, list->sizeHint().height()));
        column->addWidget(scroll);
    } else if (notes.hasError() && !notes.isLoading()) {
        // Reached when loading has failed and no new attempt is running. During a retry the state
        // is loading again, so the progress bar takes the place of this line.
        auto *line = new QHBoxLayout;
        line->addWidget(new IconView(u"error_outline"_s, 14, theme.colors.error));
        line->addWidget(
            rowText(texts::errorOccurred(l10n), theme.text.bodySmall, theme.colors.onSurface), 1);
        auto *retry = new ui::IconButton(u"refresh"_s);
        retry->setToolTip(texts::retry(l10n));
        // Invalidating the provider asks for the notes again; the watch set up in the constructor
        // then redraws this section.
        connect(retry, &ui::IconButton::clicked, this,
            [this] { _scope.invalidate(activityInternalNotesProvider(_activityId)); });
        line->addWidget(retry);
        column->addLayout(line);
    } else {
        auto *progress = new ui::LinearProgress;
        progress->setFixedHeight(2);
        column->addWidget(progress);
    }
    _column->addSpacing(ui::theme().spacing.sm);
    _column->addWidget(frame);
    _notes = frame;
    // The popover may already be on screen when the notes arrive, so the window is fitted again to
    // hold the new frame.
    adjustSize();
}

// Tells the hover controller that the pointer has arrived, which stops its timer and so cancels a
// waiting close.
void ActivityHoverPopover::enterEvent(QEnterEvent *event)
{
    emit pointerEntered();
    QFrame::enterEvent(event);
}

// Leaving the popover counts as leaving the card: the controller starts the same short delay
// before it closes the window.
void ActivityHoverPopover::leaveEvent(QEvent *event)
{
    emit pointerLeft();
    QFrame::leaveEvent(event);
}
