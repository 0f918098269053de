/*
 * Builds the sidebar and the bottom panel that list a facility's areas, from the areas, the
 * selected id and a set of callbacks. Both look the selected area up by its id and take their
 * wording from the same title and kind functions. Row and button handlers carry their own copies
 * of the area, so a panel keeps showing the data it was built from, and a changed list or
 * selection needs a new one. The returned widgets have no parent yet, so the caller has to place
 * or delete them.
 */
#include "presentation/features/facilities/service_areas/service_area_panels.h"

#include "core/theme/hex_color.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/service_areas.h"
#include "presentation/common/clients/clickable_row.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/features/facilities/service_areas/service_area_editor.h"

#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSidebarWidth = 320;
constexpr int kRowDot = 12;
constexpr int kPanelDot = 16;

// Null when no id is given or when no area has it, so callers must test the result. The pointer
// leads into the caller's list and holds only while that list stays unchanged.
const ServiceArea *areaWithId(const QList<ServiceArea> &areas, const std::optional<QString> &id)
{
    if (!id)
        return nullptr;
    for (const ServiceArea &area : areas) {
        if (area.id == *id)
            return &area;
    }
    return nullptr;
}

// A disc of the area's colour, ringed in it when selected.
class AreaDot : public QWidget {
public:
    AreaDot(QColor color, int size, bool ringed)
        : _color(std::move(color))
        , _ringed(ringed)
    {
        // A bare QWidget without a layout has no size hint of its own, so the dot needs a fixed
        // size to keep its place in a row.
        setFixedSize(size, size);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(_ringed ? QPen(_color, 2) : QPen(Qt::NoPen));
        painter.setBrush(_ringed ? ui::withAlpha(_color, 0.5) : _color);
        // The ring's pen is 2 wide and centred on the outline, so 1 of it falls outside the
        // ellipse. The inset of 1 on each side keeps it within the widget: a dot of 12 draws an
        // ellipse of 10.
        painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    }

private:
    QColor _color;
    bool _ringed;
};

// The default colour is invalid, which leaves the label with its inherited text colour.
QLabel *areaText(const QString &text, const QFont &font, const QColor &color = {})
{
    auto *label = new QLabel(text);
    // Labels can hold text typed by users. By default QLabel guesses the format and would render
    // markup found in it.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    if (color.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, color);
        label->setPalette(palette);
    }
    return label;
}

ui::IconButton *smallButton(const QString &icon, const QString &name, std::function<void()> onClick,
    const QColor &color = {})
{
    auto *button = new ui::IconButton(icon);
    button->setObjectName(name);
    if (color.isValid())
        button->setContentColor(color);
    // The button is also the context of the connection, so the stored function goes away together
    // with it.
    QObject::connect(button, &ui::IconButton::clicked, button, std::move(onClick));
    return button;
}

QWidget *areaRow(const ServiceArea &area, bool selected, const ServiceAreaPanelActions &actions,
    bool metric, const AppLocalizations &l10n)
{
    const ui::Theme &t = ui::theme();
    const QColor color = colorFromHex(area.color);
    // The area is copied into the handler because the click comes after this call, when the
    // reference may no longer be valid. The edit and delete buttons do the same.
    auto *row = new ClickableRow([onRow = actions.onRow, area] { onRow(area); });
    row->setObjectName(u"serviceAreaRow_"_s + area.id);
    if (selected) {
        // The palette's window colour is painted only when the widget fills its own background.
        row->setAutoFillBackground(true);
        QPalette palette = row->palette();
        palette.setColor(QPalette::Window, ui::withAlpha(color, 0.08));
        row->setPalette(palette);
    }
    QFont titleFont = t.font(t.text.bodyMedium);
    titleFont.setWeight(selected ? QFont::Bold : QFont::Medium);
    auto *texts = new QWidget;
    ui::column(texts, 0,
        { areaText(serviceAreaTitle(area, l10n), titleFont),
            areaText(serviceAreaKind(area, metric, l10n), t.font(t.text.bodySmall),
                t.colors.onSurfaceVariant) });
    QList<QWidget *> parts { new AreaDot(color, kRowDot, selected), texts };
    // Only the selected row has these buttons, so their object names occur once in the sidebar as
    // long as the areas' ids differ.
    if (selected) {
        parts.append(smallButton(
            u"edit"_s, u"serviceAreaEdit"_s, [onEdit = actions.onEdit, area] { onEdit(area); }));
        parts.append(smallButton(
            u"delete"_s, u"serviceAreaDelete"_s,
            [onDelete = actions.onDelete, area] { onDelete(area); }, t.colors.error));
    }
    QHBoxLayout *layout = ui::row(
        row, t.spacing.md, parts, QMargins(t.spacing.lg, t.spacing.sm, t.spacing.sm, t.spacing.sm));
    // The texts take the spare width, which pushes the buttons to the right edge.
    layout->setStretchFactor(texts, 1);
    return row;
}

QFrame *areaDivider()
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    // The single argument fills both places marked %1, so the line and its background have the
    // same colour.
    line->setStyleSheet(
        u"color: %1; background: %1;"_s.arg(ui::theme().colors.outlineVariant.name()));
    return line;
}

// Two lines under a divider: the dot, title and buttons first, then the kind and the centre.
// Unlike a sidebar row it has a close button, whose callback takes no area.
QWidget *selectedPanel(const ServiceArea &area, const ServiceAreaPanelActions &actions, bool metric,
    const AppLocalizations &l10n)
{
    const ui::Theme &t = ui::theme();
    auto *panel = new QWidget;
    panel->setObjectName(u"serviceAreaPanel_"_s + area.id);
    QFont bold = t.font(t.text.titleSmall);
    bold.setBold(true);
    auto *title = areaText(serviceAreaTitle(area, l10n), bold);
    auto *first = new QWidget;
    QHBoxLayout *firstRow = ui::row(first, t.spacing.sm,
        { new AreaDot(colorFromHex(area.color), kPanelDot, false), title,
            smallButton(u"edit"_s, u"serviceAreaPanelEdit"_s,
                [onEdit = actions.onEdit, area] { onEdit(area); }),
            smallButton(
                u"delete"_s, u"serviceAreaPanelDelete"_s,
                [onDelete = actions.onDelete, area] { onDelete(area); }, t.colors.error),
            smallButton(u"close"_s, u"serviceAreaPanelClose"_s, actions.onClose) });
    // The title takes the spare width, so the three buttons stay together at the right.
    firstRow->setStretchFactor(title, 1);
    auto *kindIcon = new QLabel;
    // Chosen by the same test as serviceAreaPanelKind(), so the icon and the text beside it agree.
    kindIcon->setPixmap(ui::icon(
        area.type == u"polygon"_s ? u"pentagon"_s : u"straighten"_s, t.colors.onSurfaceVariant, 16)
                            .pixmap(16));
    auto *pinIcon = new QLabel;
    pinIcon->setPixmap(ui::icon(u"location_on"_s, t.colors.onSurfaceVariant, 16).pixmap(16));
    auto *second = new QWidget;
    // The stretch at the end takes the spare width and keeps both icons next to their texts.
    ui::row(second, t.spacing.xs,
        { kindIcon,
            areaText(serviceAreaPanelKind(area, metric, l10n), t.font(t.text.bodySmall),
                t.colors.onSurfaceVariant),
            pinIcon,
            areaText(
                serviceAreaCentre(area), t.font(t.text.bodySmall), t.colors.onSurfaceVariant) })
        ->addStretch(1);
    ui::column(panel, t.spacing.xs, { areaDivider(), first, second },
        QMargins(t.spacing.lg, 0, t.spacing.lg, t.spacing.sm));
    return panel;
}

} // namespace

QString serviceAreaTitle(const ServiceArea &area, const AppLocalizations &l10n)
{
    // The general name stands in only for a label that is not set; an empty string counts as set
    // and is returned as it is.
    return area.label.value_or(texts::serviceArea(l10n));
}

QString serviceAreaKind(const ServiceArea &area, bool metric, const AppLocalizations &l10n)
{
    if (area.type == u"polygon"_s)
        return texts::polygon(l10n);
    // Formatted with the decimal mark of the user's language: 10 miles reads 16.1 or 16,1 before
    // the kilometre unit.
    return QLocale(l10n.languageCode())
               .toString(radiusInUserUnits(area.radiusMiles, metric), 'f', 1)
        + u' ' + (metric ? texts::kilometresShort(l10n) : texts::milesShort(l10n));
}

QString serviceAreaPanelKind(const ServiceArea &area, bool metric, const AppLocalizations &l10n)
{
    // The panel tells how many corners a polygon has, where a sidebar row gives only the word for
    // it. A circle reads the same in both.
    if (area.type == u"polygon"_s)
        return texts::serviceAreaPolygonPoints(l10n, int(area.polygonPoints.size()));
    return serviceAreaKind(area, metric, l10n);
}

QString serviceAreaCentre(const ServiceArea &area)
{
    // QString::number() ignores the language, so the decimal mark is a point and cannot be
    // mistaken for the comma between the values: 52.52 reads 52.5200. A polygon also shows its
    // stored latitude and longitude here, not the mean of its corners.
    return QString::number(area.latitude, 'f', 4) + u", "_s
        + QString::number(area.longitude, 'f', 4);
}

QWidget *serviceAreaSidebar(const QList<ServiceArea> &areas,
    const std::optional<QString> &selectedId, const ServiceAreaPanelActions &actions, bool metric,
    const AppLocalizations &l10n)
{
    const ui::Theme &t = ui::theme();
    auto *sidebar = new QFrame;
    sidebar->setObjectName(u"serviceAreaSidebar"_s);
    sidebar->setFixedWidth(kSidebarWidth);
    auto *mapIcon = new QLabel;
    mapIcon->setPixmap(ui::icon(u"map"_s, t.colors.primary, 20).pixmap(20));
    QFont bold = t.font(t.text.titleSmall);
    bold.setBold(true);
    auto *title = areaText(texts::serviceAreas(l10n), bold);
    auto *count = areaText(QString::number(areas.size()), t.font(t.text.labelMedium));
    count->setObjectName(u"serviceAreaCount"_s);
    auto *header = new QWidget;
    // The title takes the spare width, so the count stands at the right edge.
    ui::row(header, t.spacing.sm, { mapIcon, title, count },
        QMargins(t.spacing.lg, t.spacing.md, t.spacing.lg, t.spacing.md))
        ->setStretchFactor(title, 1);
    // Both branches below set it, so it is no longer null when the layout takes it.
    QWidget *body = nullptr;
    if (areas.isEmpty()) {
        EmptyStateOptions options;
        options.icon = u"add_location_alt"_s;
        options.iconSize = 48;
        options.title = texts::noServiceAreasConfigured(l10n);
        options.message = texts::tapAddToCreateServiceArea(l10n);
        body = new EmptyState(options);
        body->setObjectName(u"serviceAreasEmpty"_s);
    } else {
        // Null when nothing is selected or the id is not in the list; the loop tests for that
        // before reading the id, and no row is then marked.
        const ServiceArea *selected = areaWithId(areas, selectedId);
        auto *rows = new QWidget;
        QVBoxLayout *column = ui::column(rows, 0, {}, QMargins(0, t.spacing.sm, 0, t.spacing.sm));
        for (int i = 0; i < areas.size(); ++i) {
            // A divider goes before every row but the first, so three rows have two.
            if (i > 0)
                column->addWidget(areaDivider());
            column->addWidget(
                areaRow(areas[i], selected && selected->id == areas[i].id, actions, metric, l10n));
        }
        // Takes the height left over, so a short list stays at the top.
        column->addStretch(1);
        auto *scroll = new QScrollArea;
        // Lets the rows follow the width of the view; without it they would keep their own size.
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        // The scroll area takes ownership of the rows.
        scroll->setWidget(rows);
        body = scroll;
    }
    auto *left = new QFrame;
    left->setFrameShape(QFrame::VLine);
    left->setFixedWidth(1);
    left->setStyleSheet(u"color: %1; background: %1;"_s.arg(t.colors.outlineVariant.name()));
    auto *inner = new QWidget;
    // Only the body stretches, so the header and the divider keep their height and the list
    // scrolls beneath them.
    ui::column(inner, 0, { header, areaDivider(), body })->setStretchFactor(body, 1);
    ui::row(sidebar, 0, { left, inner })->setStretchFactor(inner, 1);
    return sidebar;
}

QWidget *serviceAreaBottomPanel(const QList<ServiceArea> &areas,
    const std::optional<QString> &selectedId, const ServiceAreaPanelActions &actions, bool metric,
    const AppLocalizations &l10n)
{
    // The details appear only when the id is found. An id that matches no area falls through to
    // the summary, just as no selection does.
    if (const ServiceArea *selected = areaWithId(areas, selectedId))
        return selectedPanel(*selected, actions, metric, l10n);
    const ui::Theme &t = ui::theme();
    auto *panel = new QWidget;
    panel->setObjectName(u"serviceAreaBottomPanel"_s);
    auto *mapIcon = new QLabel;
    mapIcon->setPixmap(ui::icon(u"map"_s, t.colors.onSurfaceVariant, 20).pixmap(20));
    // With no areas the text says so in words instead of giving a count of 0.
    auto *text = areaText(areas.isEmpty() ? texts::noServiceAreasConfigured(l10n)
                                          : texts::serviceAreaCount(l10n, int(areas.size())),
        t.font(t.text.bodyMedium));
    text->setObjectName(u"serviceAreaSummary"_s);
    auto *line = new QWidget;
    ui::row(line, t.spacing.sm, { mapIcon, text },
        QMargins(t.spacing.lg, t.spacing.md, t.spacing.lg, t.spacing.md))
        ->addStretch(1);
    ui::column(panel, 0, { areaDivider(), line });
    return panel;
}
