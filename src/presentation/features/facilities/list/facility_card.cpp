#include "presentation/features/facilities/list/facility_card.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/dashboard_tasks_import_report.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/pipeline_contract_dashboard_quickbooks_texts.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/icon_button.h"
#include "ui/divider.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel *facilityBadge(const QString &text, QColor (*fill)(), QColor (*ink)())
{
    auto *label = new PillLabel(fill, ink);
    label->setText(text);
    label->setMinimumSize(label->sizeHint());
    return label;
}

// A count of the facility's with its icon, the figure above its label.
QWidget *statChip(const QString &icon, const QString &label, qint64 value)
{
    const ui::Theme &theme = ui::theme();
    auto *chip = new QWidget;
    auto *column = new QVBoxLayout(chip);
    column->setContentsMargins({});
    column->setSpacing(theme.spacing.xxs);
    auto *row = new QHBoxLayout;
    row->setSpacing(theme.spacing.xs);
    row->addWidget(IconView::themed(icon, 16, [] { return ui::theme().colors.primary; }));
    auto *figure = styledLabel(QString::number(value), theme.text.titleSmall.withWeight(700));
    keepTextColor(figure, [] { return ui::theme().colors.primary; });
    row->addWidget(figure);
    row->addStretch();
    column->addLayout(row);
    auto *caption = styledLabel(label, theme.text.bodySmall);
    keepMutedText(caption);
    column->addWidget(caption);
    return chip;
}

} // namespace

QStringList FacilityCard::menuValues(const Facility &facility, bool contextMenu)
{
    QStringList values;
    if (contextMenu)
        values << u"open"_s;
    values << u"service_areas"_s;
    if (!facility.isMain)
        values << u"set_main"_s << u"toggle_active"_s << u"delete"_s;
    return values;
}

FacilityCard::FacilityCard(const AppLocalizations &l10n, const Facility &facility, QWidget *parent)
    : ui::Card(ui::Card::Variant::Outlined, parent)
    , _facility(facility)
{
    setObjectName(u"facilityCard_"_s + facility.id);
    setClickable(true);
    const ui::Theme &theme = ui::theme();
    contentLayout()->setSpacing(theme.spacing.sm);

    auto *top = new QHBoxLayout;
    top->setSpacing(theme.spacing.md);
    auto *tile = new QLabel;
    tile->setObjectName(u"facilityCardIcon"_s);
    keepAccentIcon(tile, facility.isMain ? u"home_work"_s : u"business"_s, 24,
        facility.isMain ? theme.colors.primary : theme.colors.onSurfaceVariant);
    top->addWidget(tile, 0, Qt::AlignTop);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(theme.spacing.xxs);
    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(theme.spacing.sm);
    auto *name = styledLabel(facility.name, theme.text.titleMedium.withWeight(600));
    name->setObjectName(u"facilityCardName"_s);
    name->setTextFormat(Qt::PlainText);
    name->setWordWrap(true);
    if (!facility.isActive)
        keepMutedText(name);
    nameRow->addWidget(name, 1);
    if (facility.isMain) {
        QLabel *main = facilityBadge(
            texts::headquarters(l10n), [] { return ui::theme().colors.primaryContainer; },
            [] { return ui::theme().colors.onPrimaryContainer; });
        main->setObjectName(u"facilityCardMain"_s);
        nameRow->addWidget(main, 0, Qt::AlignTop);
    }
    if (!facility.isActive) {
        QLabel *inactive = facilityBadge(
            texts::inactive(l10n), [] { return ui::theme().colors.errorContainer; },
            [] { return ui::theme().colors.onErrorContainer; });
        inactive->setObjectName(u"facilityCardInactive"_s);
        nameRow->addWidget(inactive, 0, Qt::AlignTop);
    }
    titles->addLayout(nameRow);
    if (facility.code && !facility.code->isEmpty()) {
        auto *code = styledLabel(*facility.code, theme.text.bodySmall);
        code->setObjectName(u"facilityCardCode"_s);
        code->setTextFormat(Qt::PlainText);
        keepTextColor(code, [] { return ui::theme().colors.primary; });
        titles->addWidget(code);
    }
    top->addLayout(titles, 1);
    auto *menu = new ui::IconButton(u"more_vert"_s);
    menu->setObjectName(u"facilityCardMenu"_s);
    connect(menu, &ui::IconButton::clicked, this,
        [this, menu] { openMenu(menu->mapToGlobal(QPoint(0, menu->height())), false); });
    top->addWidget(menu, 0, Qt::AlignTop);
    contentLayout()->addLayout(top);

    if (facility.fullAddress && !facility.fullAddress->trimmed().isEmpty()) {
        auto *row = new QHBoxLayout;
        row->setSpacing(theme.spacing.xs);
        row->addWidget(IconView::themed(u"location_on"_s, 16,
                           [] { return ui::theme().colors.onSurfaceVariant; }),
            0, Qt::AlignTop);
        auto *address = styledLabel(*facility.fullAddress, theme.text.bodySmall);
        address->setObjectName(u"facilityCardAddress"_s);
        address->setTextFormat(Qt::PlainText);
        address->setWordWrap(true);
        address->setMaximumHeight(address->fontMetrics().lineSpacing() * 2);
        keepMutedText(address);
        row->addWidget(address, 1);
        contentLayout()->addLayout(row);
    }
    if (facility.stats) {
        contentLayout()->addWidget(new ui::Divider);
        auto *stats = new QHBoxLayout;
        QWidget *projects
            = statChip(u"folder"_s, texts::projects(l10n), facility.stats->projectsCount);
        projects->setObjectName(u"facilityCardProjects"_s);
        QWidget *active = statChip(
            u"play_arrow"_s, texts::activeProjects(l10n), facility.stats->activeProjectsCount);
        active->setObjectName(u"facilityCardActiveProjects"_s);
        stats->addWidget(projects, 1);
        stats->addWidget(active, 1);
        contentLayout()->addLayout(stats);
    }
    connect(this, &ui::Card::clicked, this, [this] { emit chosen(u"open"_s); });
}

void FacilityCard::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        openMenu(event->globalPosition().toPoint(), true);
        return;
    }
    ui::Card::mousePressEvent(event);
}

void FacilityCard::openMenu(const QPoint &globalPosition, bool contextMenu)
{
    const AppLocalizations l10n = pageTexts(this);
    ui::PopupMenu menu(this);
    if (!contextMenu)
        menu.setItemHeight(48);
    for (const QString &value : menuValues(_facility, contextMenu)) {
        if (value == u"open")
            menu.addItem(u"open_in_new"_s, texts::edit(l10n), value);
        else if (value == u"service_areas")
            menu.addItem(u"map"_s, texts::serviceAreas(l10n), value);
        else if (value == u"set_main")
            menu.addItem(u"home_work"_s, texts::setAsMain(l10n), value);
        else if (value == u"toggle_active" && _facility.isActive)
            menu.addItem(u"visibility_off"_s, texts::deactivate(l10n), value);
        else if (value == u"toggle_active")
            menu.addItem(u"visibility"_s, texts::activate(l10n), value);
        else {
            if (contextMenu)
                menu.addSeparator();
            menu.addDestructiveItem(u"delete"_s, texts::delete_(l10n), value);
        }
    }
    if (const std::optional<QVariant> value = menu.choose(globalPosition))
        emit chosen(value->toString());
}
