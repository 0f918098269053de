/*
 * Shows a project's kitchen on a card and lets the user open, price, share or restyle it. render()
 * reads projectKitchenProvider, drops the old content and builds a drawn kitchen, an empty card,
 * an error or a spinner. _kitchen keeps the last loaded value, _plan the chosen view and _busy a
 * running look change, so these outlast the widgets that a render replaces. changeLook() runs the
 * picker, saves through saveKitchenLook() and, when boxes moved, offers undoLineMove(). After a
 * failed save or undo, reload() asks for the stored kitchen again.
 */
#include "presentation/common/layout/project_kitchen_card.h"

#include "core/errors/app_exception.h"
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "features/layout/domain/box_fronts.h"
#include "features/layout/drawing/scene_export.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/kitchen_3d_viewer.h"
#include "l10n/texts/kitchen_card.h"
#include "l10n/texts/layout_editor.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/layout/color_swatch.h"
#include "presentation/common/layout/kitchen_card_empty.h"
#include "presentation/common/layout/kitchen_card_figures.h"
#include "presentation/common/layout/kitchen_card_hooks.h"
#include "presentation/common/layout/kitchen_look_change.h"
#include "presentation/common/layout/kitchen_thumbnail.h"
#include "presentation/common/layout/layout_holder.h"
#include "presentation/common/layout/project_design_time.h"
#include "presentation/common/layout_pricing/layout_pricing_holder.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/icons.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <nlohmann/json.hpp>

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The values are the positions of the segments, so their order must match the addSegment() calls
// in the constructor.
enum KitchenView { elevationView, planView };

// The height of the band around the spinner, which gives the card some body before anything has
// loaded.
constexpr int kLoadingBand = 160;
constexpr int kCardLineSwatch = 28;
constexpr int kBusySpinner = 16;

QLabel *cardLine(const QString &text, const QString &name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // Some of these texts carry names from the catalog; as plain text, a name that looks like a
    // tag is shown as written and not read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(name);
    return label;
}

// A label on one line that ends in an ellipsis when the room runs out.
QLabel *elidedLine(const QString &text, const QString &name, QWidget *parent)
{
    QLabel *label = cardLine(text, name, parent);
    label->setToolTip(text);
    // A label normally refuses to be narrower than its text. This minimum and the Ignored policy
    // let a long line name shrink with the card instead of widening it, and the tooltip still
    // holds the full name.
    label->setMinimumWidth(1);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

bool isVersionConflict(const std::exception_ptr &failure)
{
    // Told apart from other failures because it means the drawing itself has changed elsewhere,
    // which the user must hear in other words than a plain error.
    return failureStatus(failure) == 409;
}

} // namespace

ProjectKitchenCard::ProjectKitchenCard(
    state::Scope &scope, QString projectId, bool hasQuotes, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _projectId(std::move(projectId))
    , _hasQuotes(hasQuotes)
    , _views(new ui::SegmentedButton)
{
    setObjectName(u"projectKitchenCard"_s);
    const AppLocalizations l10n = pageTexts(this);
    _views->setObjectName(u"kitchen-view"_s);
    _views->addSegment(texts::layElevation(l10n));
    _views->addSegment(texts::layPlan(l10n));
    // Chosen before the signal is connected, so this first choice cannot start a render() while
    // _body is not there yet.
    _views->setSelected({ elevationView });
    _views->hide();
    connect(_views, &ui::SegmentedButton::selectionChanged, this, [this](const QSet<int> &picked) {
        // The view lives in _plan and not in the picture, since render() makes a new picture each
        // time.
        _plan = picked.contains(planView);
        render();
    });

    auto *body = new QWidget;
    // This layout stays for the life of the card; render() swaps only the one widget inside it,
    // _content.
    _body = new QVBoxLayout(body);
    _body->setContentsMargins(0, 0, 0, 0);
    auto *card = new SectionCard(
        { .child = body, .title = texts::kitTitle(l10n), .icon = u"kitchen"_s, .trailing = _views },
        this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(card);

    // The watch answers later changes; the render() after it draws what is known at this moment,
    // be it only the spinner.
    _watch = state::watch(
        _scope, projectKitchenProvider(_projectId), this, [this](const auto &) { render(); });
    render();
}

ProjectKitchenCard::~ProjectKitchenCard() = default;

void ProjectKitchenCard::clearBody()
{
    if (!_content)
        return;
    _body->removeWidget(_content);
    // The old content is hidden at once so that it does not show beside the new one, but deleted
    // later: the render may have been set off from a signal of a widget inside it, which must be
    // able to return first.
    _content->hide();
    _content->deleteLater();
    _content = nullptr;
}

void ProjectKitchenCard::render()
{
    const auto value = _scope.read(projectKitchenProvider(_projectId));
    // While a fresh load runs, the card keeps what it loaded last.
    if (value.hasValue())
        _kitchen = value.value();
    clearBody();
    // A stored drawing without walls counts as not drawn and gets the empty card, just like a
    // project with no drawing at all.
    const bool drawn = _kitchen && _kitchen->doc && !_kitchen->doc->walls().isEmpty();
    _views->setVisible(drawn);
    if (drawn) {
        showDrawn(*_kitchen);
        // showDrawn() has already put its content into the body, so the shared addWidget() at the
        // end must be skipped.
        return;
    }
    if (_kitchen) {
        auto *empty = new KitchenCardEmpty;
        connect(empty, &KitchenCardEmpty::drawWanted, this, [this] { edit(); });
        connect(empty, &KitchenCardEmpty::shapeChosen, this,
            [this](layout::KitchenTemplate shape) { edit(false, shape); });
        // Reached only when nothing was ever loaded. If a reload fails after a good load, _kitchen
        // is still set and the card goes on showing that kitchen.
        _content = empty;
    } else if (value.hasError()) {
        QLabel *error
            = cardLine(texts::kitLoadError(pageTexts(this)), u"kitchen-load-error"_s, nullptr);
        error->setWordWrap(true);
        keepTextColor(error, [] { return ui::theme().colors.error; });
        _content = error;
    } else {
        // Neither a value nor an error yet: the first load is still running.
        auto *band = new QWidget;
        band->setFixedHeight(kLoadingBand);
        auto *centre = new QVBoxLayout(band);
        centre->addWidget(new ui::CircularProgress(band), 0, Qt::AlignCenter);
        _content = band;
    }
    _body->addWidget(_content);
}

void ProjectKitchenCard::showDrawn(const ProjectKitchen &kitchen)
{
    const ui::Theme &theme = ui::theme();
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(theme.spacing.md);

    auto *picture = new KitchenThumbnail(content);
    picture->setAccessibleName(texts::kitTitle(pageTexts(this)));
    // Looked up for the door colour, which falls back to the line's swatch when the drawing has
    // none of its own.
    const std::optional<CatalogLine> line = kitchencard::currentLine(*kitchen.doc, kitchen.lines);
    picture->setDrawing({ .doc = *kitchen.doc,
        .specs = layout::boxSpecs(kitchen.items),
        .doorColor = kitchencard::doorColor(*kitchen.doc, line),
        .plan = _plan });
    connect(picture, &QAbstractButton::clicked, this, [this] { edit(); });
    column->addWidget(picture);
    column->addWidget(lineRow(kitchen));
    column->addWidget(actionRow(kitchen));
    _content = content;
    _body->addWidget(_content);
}

QWidget *ProjectKitchenCard::lineRow(const ProjectKitchen &kitchen)
{
    const AppLocalizations l10n = pageTexts(this);
    const layout::LayoutDocument &doc = *kitchen.doc;
    const std::optional<CatalogLine> line = kitchencard::currentLine(doc, kitchen.lines);
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.md);
    auto *swatch = new ColorSwatch(kitchencard::doorColor(doc, line), kCardLineSwatch, false, row);
    swatch->setObjectName(u"kitchen-door-color"_s);
    layout->addWidget(swatch, 0, Qt::AlignTop);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(ui::theme().spacing.xxs);
    texts->addWidget(
        elidedLine(line ? line->name : texts::kitNoLine(l10n), u"kitchen-line"_s, row));
    // Cabinets are counted without fillers and appliances, so the number can be lower than the
    // count of boxes in the drawing.
    QLabel *totals = cardLine(texts::kitTotals(l10n, kitchencard::cabinetCount(doc),
                                  kitchencard::baseRun(doc, l10n), kitchencard::wallRun(doc, l10n)),
        u"kitchen-totals"_s, row);
    totals->setWordWrap(true);
    keepMutedText(totals);
    texts->addWidget(totals);
    // Added without a check, as this label hides itself until there is time to show.
    texts->addWidget(new ProjectDesignTime(_scope, _projectId, row));
    layout->addLayout(texts, 1);
    return row;
}

QWidget *ProjectKitchenCard::actionRow(const ProjectKitchen &kitchen)
{
    const AppLocalizations l10n = pageTexts(this);
    // Decides the whole row. With a price on offer, pricing is the filled button, editing a plain
    // one, and the look change moves to the menu. Otherwise editing is the filled button and the
    // look change stands beside it. A project with no quotes and three cabinets gets the first
    // form; once it has a quote, the next card built for it gets the second.
    const bool priced = kitchencard::priceOffered(*kitchen.doc, _hasQuotes);
    const bool lookOffered = _scope.read(kitchenCardHooksProvider).look.complete();
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.sm);
    if (priced) {
        auto *price = new ui::Button(texts::layPriceIt(l10n), ui::Button::Variant::Filled, row);
        price->setObjectName(u"kitchen-price"_s);
        price->setIconName(u"request_quote"_s);
        connect(price, &QAbstractButton::clicked, this, [this] { edit(true); });
        layout->addWidget(price);
        auto *edit = new ui::Button(texts::edit(l10n), ui::Button::Variant::Text, row);
        edit->setObjectName(u"kitchen-edit"_s);
        // The local button hides the method of the same name, hence the explicit this.
        connect(edit, &QAbstractButton::clicked, this, [this] { this->edit(); });
        layout->addWidget(edit);
    } else {
        auto *edit = new ui::Button(texts::kitEdit(l10n), ui::Button::Variant::Filled, row);
        edit->setObjectName(u"kitchen-edit"_s);
        edit->setIconName(u"edit"_s);
        connect(edit, &QAbstractButton::clicked, this, [this] { this->edit(); });
        layout->addWidget(edit);
        if (lookOffered) {
            _lookButton
                = new ui::Button(texts::kitChangeLook(l10n), ui::Button::Variant::Text, row);
            _lookButton->setObjectName(u"kitchen-change-look"_s);
            auto *spinner = new ui::CircularProgress(_lookButton);
            spinner->setDiameter(kBusySpinner);
            spinner->setStrokeWidth(2);
            // The row can be rebuilt while a look is being saved, for instance by the save's own
            // change notice. The new button therefore takes its state from _busy, or it would look
            // ready in the middle of the save.
            spinner->setVisible(_busy);
            _lookButton->setIconCover(spinner);
            _lookButton->setEnabled(!_busy);
            connect(_lookButton, &QAbstractButton::clicked, this, [this] { changeLook(); });
            layout->addWidget(_lookButton);
        }
    }
    layout->addStretch(1);
    // The look change is offered in the menu only when the row has no button for it, so it never
    // appears twice.
    layout->addWidget(moreButton(priced && lookOffered));
    return row;
}

QWidget *ProjectKitchenCard::moreButton(bool lookInMenu)
{
    const AppLocalizations l10n = pageTexts(this);
    const QColor iconColor = ui::theme().colors.onSurfaceVariant;
    auto *more = new QToolButton;
    more->setObjectName(u"kitchen-more"_s);
    more->setToolTip(texts::more(l10n));
    more->setIcon(ui::icon(u"more_vert"_s, iconColor));
    more->setPopupMode(QToolButton::InstantPopup);
    more->setAutoRaise(true);
    // A tool button does not take ownership of the menu set on it; the parent given here is what
    // deletes the menu with the button.
    auto *menu = new QMenu(more);
    if (lookInMenu) {
        QAction *look = menu->addAction(ui::icon(u"palette"_s, iconColor),
            texts::kitChangeLook(l10n), this, [this] { changeLook(); });
        look->setObjectName(u"kitchen-more-look"_s);
    }
    QAction *view3d = menu->addAction(
        ui::icon(u"3d_rotation"_s, iconColor), texts::kitView3d(l10n), this, [this] { open3d(); });
    view3d->setObjectName(u"kitchen-more-3d"_s);
    // Read while the menu is built, so without a share hook the entry is left out instead of shown
    // disabled.
    if (_scope.read(kitchenCardHooksProvider).share) {
        QAction *shareAction = menu->addAction(
            ui::icon(u"share"_s, iconColor), texts::share3d(l10n), this, [this] { share(); });
        shareAction->setObjectName(u"kitchen-more-share"_s);
    }
    more->setMenu(menu);
    return more;
}

// The price button passes true, the empty card passes the shape picked, and the picture and edit
// buttons pass neither. Without a router around the card the call does nothing.
void ProjectKitchenCard::edit(bool price, std::optional<layout::KitchenTemplate> shape)
{
    // The editor saves on its own; its saves reload this card through their change notices.
    if (router::Router *router = routerOf(this))
        pushPage(*router, kitchencard::editorLocation(_projectId, price, shape));
}

void ProjectKitchenCard::open3d()
{
    router::Router *router = routerOf(this);
    if (!router)
        return;
    QUrl location(locationOf(routeids::layout3d));
    location.setQuery(QUrlQuery { { u"projectId"_s, _projectId } });
    pushPage(*router, location.toString());
}

void ProjectKitchenCard::share()
{
    const KitchenCardHooks hooks = _scope.read(kitchenCardHooksProvider);
    // Takes the newest kitchen and not the one on screen, so the shared scene does not lag behind
    // the stored drawing.
    const std::optional<ProjectKitchen> kitchen = latest();
    if (!hooks.share || !kitchen || !kitchen->doc)
        return;
    const std::optional<CatalogLine> line = kitchencard::currentLine(*kitchen->doc, kitchen->lines);
    hooks.share(this, _scope, _projectId,
        layout::exportScene(*kitchen->doc, line, layout::boxSpecs(kitchen->items)));
}

std::optional<ProjectKitchen> ProjectKitchenCard::latest() const
{
    const auto value = _scope.read(projectKitchenProvider(_projectId));
    // Falls back to what the card loaded last when the provider has no value, as after a failed
    // load; the result is empty only if both are missing.
    return value.hasValue() ? std::optional(value.value()) : _kitchen;
}

void ProjectKitchenCard::changeLook()
{
    const KitchenLookHooks hooks = _scope.read(kitchenCardHooksProvider).look;
    // The drawing the backend gave last, even when the card has not drawn it yet.
    const std::optional<ProjectKitchen> found = latest();
    // The menu entry stays enabled during a save, so _busy has to be tested here and not just
    // shown on the button.
    if (_busy || !hooks.complete() || !found || !found->doc)
        return;
    // A copy of its own: picking and saving take time, and a reload in between may replace
    // _kitchen. The look is applied to the drawing the user picked it for, and the version check
    // catches a newer one.
    const ProjectKitchen kitchen = *found;
    const auto layouts = _scope.read(layoutHolderProvider);
    const auto catalog = _scope.read(layoutPricingProvider);
    // saveKitchenLook() takes the holders and the hooks by reference, so they are captured by
    // value to last through its waits.
    runForOwner(this, [this, hooks, layouts, catalog, kitchen]() -> QCoro::Task<> {
        // The card can be destroyed while the sheet is open or the save is running. Each wait is
        // therefore followed by a test of this pointer before any member is touched.
        QPointer self(this);
        const layout::LayoutDocument before = *kitchen.doc;
        KitchenLookRequest request {
            .lines = kitchen.lines, .lineId = before.lineId(), .hex = before.doorColorHex()
        };
        auto picking = hooks.pick(this, std::move(request));
        const std::optional<KitchenLook> look = co_await std::move(picking);
        // A dismissed sheet ends here, before the card turns busy, and nothing is saved.
        if (!self || !look)
            co_return;
        setBusy(true);
        std::optional<KitchenLookSaved> outcome;
        std::exception_ptr failure;
        try {
            auto saving = saveKitchenLook(
                *layouts, *catalog, hooks, _projectId, before, kitchen.lines, *look);
            outcome = co_await std::move(saving);
        } catch (...) {
            // Only kept here and shown after the test of self below. Past this block either
            // failure or outcome is set, which is why the last branch can read outcome without
            // testing it.
            failure = std::current_exception();
        }
        if (!self)
            co_return;
        // At most one message appears. A new colour alone, or a line that changed no box, is saved
        // silently; only a move that changed boxes is reported, with its undo.
        if (failure && isVersionConflict(failure))
            SnackBarHelper::showError(this, texts::kitConflictReloaded(pageTexts(this)), 4s);
        else if (failure)
            SnackBarHelper::showApiError(this, failure);
        else if (outcome->move && outcome->move->moved)
            hooks.reportMove(this, *outcome->move, [this, self, before, saved = outcome->saved] {
                // The undo can be pressed long after this coroutine has ended, when the card may
                // be gone; the two drawings are captured as copies for the same reason.
                if (self)
                    undoLineMove(before, saved);
            });
        setBusy(false);
        if (failure)
            reload();
    });
}

void ProjectKitchenCard::undoLineMove(layout::LayoutDocument before, layout::LayoutDocument saved)
{
    const auto layouts = _scope.read(layoutHolderProvider);
    runAction(this,
        [layouts, projectId = _projectId, before, saved]() -> QCoro::Task<> {
            // Fails when someone has saved since the move, because the version in saved is then no
            // longer the stored one; the reload brings up their drawing.
            auto undoing = undoKitchenLook(*layouts, projectId, before, saved);
            co_await std::move(undoing);
        },
        { .failed = [this](const std::exception_ptr &) { reload(); } });
}

void ProjectKitchenCard::setBusy(bool busy)
{
    // The flag is set even when there is no button, as when the look change sits in the menu. It
    // alone then keeps changeLook() from starting a second save.
    _busy = busy;
    if (!_lookButton)
        return;
    _lookButton->setEnabled(!busy);
    // Finds the spinner that actionRow() made as a child of the button.
    if (auto *spinner = _lookButton->findChild<ui::CircularProgress *>())
        spinner->setVisible(busy);
}

void ProjectKitchenCard::reload()
{
    // Kept: a refused save announces nothing, yet the card must show what the backend holds; a
    // stored one is shown again through its change notice.
    _scope.invalidate(projectKitchenProvider(_projectId));
}
