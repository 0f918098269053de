/*
 * Shows which facility the app is narrowed to and lets the user change it from a popup menu. Two
 * watches, on the active id and on the list of active facilities, store what they receive and call
 * render(). A click leads through openMenu() and choose() to navigation or to select(), which asks
 * the notifier for the change; the new id then returns through the watch. The compact form has
 * only `_button` and the full form only `_face` with its labels, so null checks on these two tell
 * the forms apart.
 */
#include "presentation/common/company/facility_scope_switcher.h"

#include "core/errors/failure_log.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/storage/preferences_source.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/radius_scale_theme.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "presentation/common/company/active_facility_id_provider.h"
#include "presentation/common/company/facilities_list_provider.h"
#include "presentation/common/company/facility_scope_helper_text.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/shell/shell_target_router.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFaceIconSize = 18;
constexpr int kFaceRadius = 8;
constexpr int kFillMillis = 200;
constexpr int kFacilityMenuRowHeight = 48;
const QString kAllEntry = u"all"_s;
const QString kManageEntry = u"manage"_s;
// The prefix keeps facility ids apart from the fixed entries: an id "all" becomes "facility:all"
// and can't be mistaken for kAllEntry.
const QString kFacilityEntry = u"facility:"_s;

// Gives null when the preferences can't be opened. The helper text then stays hidden, and the
// switcher itself still works.
prefs::Preferences *helperStore(state::Scope &scope)
{
    try {
        return &scope.read(preferencesSourceProvider)->open();
    } catch (const std::exception &) {
        logIgnoredFailure(u"[FacilityScope] opening the preferences"_s, std::current_exception());
        return nullptr;
    }
}

// Half-transparent, and built on the plain surface colour when the theme sets no highest container
// colour.
QColor faceFill()
{
    const ui::Theme &t = ui::theme();
    const QColor highest = t.colors.surfaceContainerHighest.isValid()
        ? t.colors.surfaceContainerHighest
        : t.colors.surface;
    return ui::withAlpha(highest, 0.5);
}

QPixmap buildingIcon(bool scoped, int size)
{
    const ui::Theme &t = ui::theme();
    const QColor color = scoped ? t.colors.primary : ui::withAlpha(t.colors.onSurface, 0.6);
    return ui::icon(scoped ? u"business"_s : u"domain"_s, color, size).pixmap(size, size);
}

} // namespace

FacilityScopeSwitcher::FacilityScopeSwitcher(state::Scope &scope, bool compact, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _compact(compact)
    , _fill(new QVariantAnimation(this))
{
    setObjectName(u"facilityScopeSwitcher"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(ui::theme().spacing.xs);
    if (_compact) {
        _button = new ui::IconButton(u"domain"_s, ui::IconButton::Variant::Standard, this);
        _button->setObjectName(u"facilityScopeButton"_s);
        connect(_button, &ui::IconButton::clicked, this, &FacilityScopeSwitcher::openMenu);
        column->addWidget(_button);
    } else {
        _face = new QWidget(this);
        _face->setObjectName(u"facilityScopeFace"_s);
        _face->setCursor(Qt::PointingHandCursor);
        auto *row = new QHBoxLayout(_face);
        row->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.sm,
            ui::theme().spacing.md, ui::theme().spacing.sm);
        row->setSpacing(ui::theme().spacing.sm);
        _buildingIcon = new QLabel(_face);
        _label = new QLabel(_face);
        _label->setObjectName(u"facilityScopeLabel"_s);
        _label->setTextFormat(Qt::PlainText);
        // Ignored lets the layout disregard the text's width, so a long facility name can't widen
        // the row; elideLabel() cuts it to the space left.
        _label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        _label->installEventFilter(this);
        const ui::Theme &t = ui::theme();
        QFont font = t.font(t.text.bodySmall);
        font.setWeight(QFont::Medium);
        _label->setFont(font);
        keepMutedText(_label);
        _chevron = new QLabel(_face);
        row->addWidget(_buildingIcon);
        row->addWidget(_label, 1);
        row->addWidget(_chevron);
        column->addWidget(_face);
        column->addWidget(new FacilityScopeHelperText(helperStore(scope), this));
    }
    _fill->setDuration(kFillMillis);
    // Start and end are equal, so the first render() finds its target already set and fades
    // nothing. Only a later change of the theme's fill starts the animation.
    _fill->setStartValue(faceFill());
    _fill->setEndValue(faceFill());
    // Each step only asks for a repaint; paintEvent() reads the current colour from the animation.
    connect(_fill, &QVariantAnimation::valueChanged, this, [this] { update(); });
    // The face's icons are pictures in the theme's colours, painted again when it changes.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        &FacilityScopeSwitcher::render);
    // The watches come last because their callbacks run render(), which uses the button or the
    // labels and `_fill` made above.
    _active = state::watch(
        _scope, activeFacilityIdProvider, this, [this](const std::optional<QString> &id) {
            _activeId = id;
            render();
        });
    // `true` asks for active facilities only, so inactive ones are neither offered nor counted.
    _list = state::watch(_scope, facilitiesListProvider(true), this,
        [this](const state::AsyncValue<QList<Facility>> &list) {
            // A list that carries an error counts as empty even if it still holds a value, and
            // render() then hides the switcher.
            _facilities
                = list.hasValue() && !list.hasError() ? list.valueOr({}) : QList<Facility>();
            render();
        });
}

QString FacilityScopeSwitcher::currentLabelForId(
    const std::optional<QString> &id, const QList<Facility> &facilities, const QString &fallback)
{
    if (!id)
        return fallback;
    for (const Facility &facility : facilities) {
        if (facility.id == *id)
            return facility.name;
    }
    // An id missing from the list also gives the fallback, for example while the list is still
    // loading.
    return fallback;
}

// Fewer than two facilities, a list still loading or a failed one: nothing to switch.
void FacilityScopeSwitcher::render()
{
    setVisible(_facilities.size() >= 2);
    const AppLocalizations l10n = pageTexts(this);
    const bool scoped = _activeId.has_value();
    setToolTip(texts::facilityScopeTitle(l10n));
    if (_button) {
        _button->setIconName(scoped ? u"business"_s : u"domain"_s);
        _button->setContentColor(
            scoped ? ui::theme().colors.primary : ui::withAlpha(ui::theme().colors.onSurface, 0.6));
        _button->setToolTip(texts::facilityScopeTitle(l10n));
        // The compact form must stop here: the labels and icons used below are made only for the
        // full form.
        return;
    }
    _buildingIcon->setPixmap(buildingIcon(scoped, kFaceIconSize));
    _chevron->setPixmap(
        ui::icon(u"keyboard_arrow_down"_s, ui::theme().colors.onSurfaceVariant, kFaceIconSize)
            .pixmap(kFaceIconSize, kFaceIconSize));
    const QString label = currentLabelForId(_activeId, _facilities, texts::allFacilities(l10n));
    // The tooltip holds the uncut name, and elideLabel() reads it back from there, so it has to be
    // set before that call.
    _label->setToolTip(label);
    elideLabel();
    // The comparison is with the colour being faded to, not the one on screen, so a render()
    // during a fade doesn't restart it. When the theme does change midway, the new fade begins at
    // the colour now showing and doesn't jump.
    if (_fill->endValue().value<QColor>() != faceFill()) {
        _fill->setStartValue(_fill->currentValue());
        _fill->setEndValue(faceFill());
        _fill->start();
    }
}

// Built afresh for each opening, so its rows and the checked one match the current list and id.
// The third argument of addItem() is the string that choose() later takes apart.
ui::PopupMenu *FacilityScopeSwitcher::buildMenu()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *menu = new ui::PopupMenu(this);
    menu->setObjectName(u"facilityScopeMenu"_s);
    menu->setItemHeight(kFacilityMenuRowHeight);
    const auto radio
        = [](bool on) { return on ? u"radio_button_checked"_s : u"radio_button_unchecked"_s; };
    menu->addItem(radio(!_activeId), texts::allFacilities(l10n), kAllEntry);
    menu->addSeparator();
    for (const Facility &facility : _facilities) {
        // An empty `_activeId` equals no facility's id, so without a scope only the entry for all
        // facilities is checked.
        menu->addItem(radio(_activeId == facility.id), facility.name, kFacilityEntry + facility.id);
    }
    menu->addSeparator();
    menu->addItem(u"settings"_s, texts::manageFacilities(l10n), kManageEntry);
    return menu;
}

void FacilityScopeSwitcher::openMenu()
{
    ui::PopupMenu *menu = buildMenu();
    QWidget *anchor = _button ? static_cast<QWidget *>(_button) : _face;
    // The point is the anchor's lower left corner in screen coordinates: for a face 40 pixels high
    // it is (0, 40) within the face.
    const std::optional<QVariant> chosen
        = menu->choose(anchor->mapToGlobal(QPoint(0, anchor->height())));
    // The menu is a child of the switcher and would otherwise live as long as it does, with one
    // more added at each opening.
    menu->deleteLater();
    if (chosen)
        choose(chosen->toString());
}

void FacilityScopeSwitcher::choose(const QString &entry)
{
    if (entry == kManageEntry) {
        navigateFromShell(this, _scope, locationOf(routeids::facilitySettings), true);
    } else if (entry == kAllEntry) {
        select(std::nullopt);
    } else if (entry.startsWith(kFacilityEntry)) {
        // Cuts off the nine characters of "facility:", so "facility:42" selects the id "42".
        select(entry.mid(kFacilityEntry.size()));
    }
}

// Doesn't touch `_activeId` itself: the label and icon change when the watch on
// activeFacilityIdProvider reports the new id.
void FacilityScopeSwitcher::select(std::optional<QString> facilityId)
{
    const auto notifier = _scope.notifier(activeFacilityIdProvider);
    runForOwner(this, [self = QPointer(this), notifier, facilityId]() -> QCoro::Task<> {
        // The message below waits for this to finish; if it throws, no confirmation is shown.
        co_await notifier->setActiveFacility(facilityId);
        // The switcher may be destroyed during the await. The QPointer is then null, and nothing
        // of the widget may be used.
        if (!self)
            co_return;
        const AppLocalizations l10n = pageTexts(self);
        // The name is looked up after the await in the list as it is then; a facility that has
        // left it is announced with the label for all facilities.
        SnackBarHelper::showInfo(self,
            facilityId ? texts::facilityScopeChanged(
                l10n, currentLabelForId(facilityId, self->_facilities, texts::allFacilities(l10n)))
                       : texts::facilityScopeCleared(l10n));
    });
}

// One line, cut with an ellipsis at the width the row gives it.
void FacilityScopeSwitcher::elideLabel()
{
    // Starts from the full name in the tooltip, not from the label's own text, which may already
    // be cut and couldn't grow back when the row widens.
    const QString label = _label->toolTip();
    const int width = _label->width();
    // A label that is hidden or has no width yet keeps the whole name; the resize seen by
    // eventFilter() cuts it later.
    _label->setText(width > 0 && _label->isVisible()
            ? _label->fontMetrics().elidedText(label, Qt::ElideRight, width)
            : label);
}

bool FacilityScopeSwitcher::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _label && event->type() == QEvent::Resize)
        elideLabel();
    // The resize is only observed and is passed on, so the label still handles it itself.
    return QWidget::eventFilter(watched, event);
}

void FacilityScopeSwitcher::mousePressEvent(QMouseEvent *event)
{
    // A press outside the face, such as on the hint below it, is left unaccepted and goes on to
    // the parent widget. In the compact form `_face` is null, so no press is accepted here.
    event->setAccepted(_face && _face->geometry().contains(event->position().toPoint()));
}

void FacilityScopeSwitcher::mouseReleaseEvent(QMouseEvent *event)
{
    // The place of release decides: pressing on the face and letting go elsewhere opens nothing.
    if (_face && _face->geometry().contains(event->position().toPoint()))
        openMenu();
}

void FacilityScopeSwitcher::paintEvent(QPaintEvent *)
{
    // The compact form has no face to fill; its button paints itself.
    if (!_face)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The corner follows the theme's radius scale: a scale of 1.5 turns the base radius of 8 into
    // 12.
    const qreal radius = kFaceRadius * RadiusScaleTheme::of(ui::theme());
    // The theme's fill once the change has faded in: a theme switched since must not keep the
    // previous theme's colour under the label.
    const bool fading = _fill->state() == QAbstractAnimation::Running;
    // A parent paints before its children, so this fill lies behind the icons and the label.
    painter.fillPath(ui::roundedPath(QRectF(_face->geometry()), radius),
        fading ? _fill->currentValue().value<QColor>() : faceFill());
}
