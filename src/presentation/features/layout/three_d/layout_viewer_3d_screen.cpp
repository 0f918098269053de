#include "presentation/features/layout/three_d/layout_viewer_3d_screen.h"

#include "core/errors/error_messages.h"
#include "core/navigation/pop_or_go.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/hex_color.h"
#include "features/layout/drawing/design_images.h"
#include "features/layout/drawing/kitchen_scene.h"
#include "features/layout/drawing/scene_export.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/kitchen_3d_viewer.h"
#include "l10n/texts/kitchen_shop_files.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/layout/layout_holder.h"
#include "presentation/common/layout_pricing/layout_pricing_holder.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/features/layout/shop/presentation_pdf_button.h"
#include "presentation/features/layout/three_d/ai_render_sheet.h"
#include "presentation/features/layout/three_d/kitchen_3d_view.h"
#include "presentation/features/layout/three_d/send_design_to_client.h"
#include "presentation/features/layout/three_d/sent_design_images.h"
#include "presentation/features/layout/three_d/share_3d_sheet.h"
#include "presentation/features/layout/three_d/wall_color_sheet.h"

#include "state/container.h"
#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/flow_layout.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <nlohmann/json.hpp>

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using layout::KitchenScene;
using layout::LayoutDocument;

namespace {

enum ViewerPage { viewerLoadingPage, viewerMessagePage, viewerErrorPage, viewerScenePage };

constexpr int kSendIconSize = 16;

// The lines whose items give the boxes their specifications: the layout's, then each run's own.
QStringList lineIdsOf(const LayoutDocument &doc)
{
    QStringList ids { *doc.lineId() };
    for (const layout::FreestandingRun &run : doc.runs()) {
        if (run.lineId && !ids.contains(*run.lineId))
            ids.append(*run.lineId);
    }
    return ids;
}

layout::CatalogItem layoutItemOf(const CatalogItem &item)
{
    std::optional<nlohmann::ordered_json> options;
    if (item.options)
        options = item.options->json();
    return { .id = item.id,
        .lineId = item.lineId,
        .sku = item.sku,
        .kind = item.kind,
        .description = item.description,
        .widthIn = item.widthIn,
        .heightIn = item.heightIn,
        .depthIn = item.depthIn,
        .listPrice = item.listPrice,
        .options = options };
}

std::shared_ptr<const KitchenScene> sceneOf(const std::optional<LayoutDocument> &doc)
{
    if (!doc || doc->walls().isEmpty())
        return nullptr;
    return std::make_shared<const KitchenScene>(KitchenScene::fromDoc(*doc));
}

ui::Chip *viewChip(const QString &label, const QString &name, QWidget *parent)
{
    auto *chip = new ui::Chip(label, ui::Chip::Kind::Action, parent);
    chip->setObjectName(name);
    return chip;
}

} // namespace

LayoutViewer3dScreen::LayoutViewer3dScreen(state::Scope &scope, QString projectId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _projectId(std::move(projectId))
    , _pages(new QStackedWidget(this))
    , _message(new QLabel(this))
    , _loadError(new ErrorState({}, this))
    , _send(new ui::Button({}, ui::Button::Variant::Filled, this))
    , _sendSpinner(new ui::CircularProgress(_send))
{
    setObjectName(u"layoutViewer3dScreen"_s);
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();

    auto *title = new QLabel(texts::lay3dTitle(l10n), this);
    title->setObjectName(u"layoutViewer3dTitle"_s);
    title->setFont(theme.font(theme.text.titleLarge));
    _send->setObjectName(u"layoutViewer3dSend"_s);
    _send->setText(texts::lay3dSend(l10n));
    _send->setIconName(u"send"_s);
    _send->hide();
    _sendSpinner->setDiameter(kSendIconSize);
    _sendSpinner->setStrokeWidth(2);
    _sendSpinner->hide();
    _send->setIconCover(_sendSpinner);
    connect(_send, &QAbstractButton::clicked, this, &LayoutViewer3dScreen::send);

    auto *back = new ui::IconButton(u"arrow_back"_s, ui::IconButton::Variant::Standard, this);
    back->setObjectName(u"layoutViewer3dBack"_s);
    back->setToolTip(texts::back(l10n));
    connect(back, &ui::IconButton::clicked, this, &LayoutViewer3dScreen::leave);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &LayoutViewer3dScreen::leave);

    auto *header = new QHBoxLayout;
    header->addWidget(back);
    header->addWidget(title, 1);
    header->addWidget(_send);

    auto *loaderPage = new QWidget(_pages);
    auto *loaderLayout = new QVBoxLayout(loaderPage);
    loaderLayout->addWidget(new AppLoader(40, {}, loaderPage), 0, Qt::AlignCenter);
    _message->setObjectName(u"layoutViewer3dMessage"_s);
    _message->setAlignment(Qt::AlignCenter);
    _message->setWordWrap(true);
    _pages->insertWidget(viewerLoadingPage, loaderPage);
    _pages->insertWidget(viewerMessagePage, _message);
    _loadError->setObjectName(u"layoutViewer3dLoadError"_s);
    _pages->insertWidget(viewerErrorPage, _loadError);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(theme.spacing.page);
    layout->setSpacing(theme.spacing.md);
    layout->addLayout(header);
    layout->addWidget(_pages, 1);

    _pages->setCurrentIndex(viewerLoadingPage);
    runForOwner(this, [this]() -> QCoro::Task<> { co_await load(); });
}

LayoutViewer3dScreen::~LayoutViewer3dScreen() = default;

QCoro::Task<> LayoutViewer3dScreen::load()
{
    QPointer self(this);
    const auto layouts = _scope.read(layoutHolderProvider);
    const auto catalog = _scope.read(layoutPricingProvider);
    std::optional<LayoutDocument> doc;
    try {
        doc = co_await layouts->get(_projectId);
    } catch (...) {
        if (self)
            showLoadFailure(std::current_exception());
        co_return;
    }
    if (!self)
        co_return;
    QHash<QString, layout::BoxSpec> specs;
    std::optional<CatalogLine> line;
    if (doc && doc->lineId()) {
        // Without the catalog the kitchen still shows, with plain boxes and no line.
        try {
            QList<layout::CatalogItem> items;
            const std::optional<QString> anyKind;
            const std::optional<QString> noQuery = QString();
            for (const QString &lineId : lineIdsOf(*doc)) {
                const QList<CatalogItem> lineItems
                    = co_await catalog->allItems(lineId, anyKind, noQuery);
                for (const CatalogItem &item : lineItems)
                    items.append(layoutItemOf(item));
            }
            const QList<CatalogLine> lines = co_await catalog->getLines();
            specs = layout::boxSpecs(items);
            for (const CatalogLine &candidate : lines) {
                if (candidate.id == *doc->lineId()) {
                    line = candidate;
                    break;
                }
            }
        } catch (...) {
            specs.clear();
            line.reset();
        }
        if (!self)
            co_return;
    }
    showLoaded(std::move(doc), std::move(specs), std::move(line));
}

void LayoutViewer3dScreen::showLoaded(std::optional<LayoutDocument> doc,
    QHash<QString, layout::BoxSpec> specs, std::optional<CatalogLine> line)
{
    _doc = std::move(doc);
    _specs = std::move(specs);
    _line = std::move(line);
    _scene = sceneOf(_doc);
    if (!_scene) {
        showMessage(texts::lay3dEmpty(pageTexts(this)));
        return;
    }
    _pages->insertWidget(viewerScenePage, buildViewer());
    _pages->setCurrentIndex(viewerScenePage);
    _send->show();
}

void LayoutViewer3dScreen::showLoadFailure(const std::exception_ptr &failure)
{
    _loadError->setOptions({ .title = texts::lay3dLoadFailed(pageTexts(this)),
        .message = friendlyErrorMessage(failure),
        .onRetry =
            [this] {
                _pages->setCurrentIndex(viewerLoadingPage);
                runForOwner(this, [this]() -> QCoro::Task<> { co_await load(); });
            },
        .failure = failure });
    _pages->setCurrentIndex(viewerErrorPage);
    _send->hide();
}

void LayoutViewer3dScreen::leave()
{
    popOrGo(this,
        _projectId.isEmpty() ? locationOf(routeids::dashboard)
                             : locationOf(routeids::projectDetail, { { u"id", _projectId } }));
}

void LayoutViewer3dScreen::showMessage(const QString &text)
{
    _message->setText(text);
    _pages->setCurrentIndex(viewerMessagePage);
    _send->hide();
}

void LayoutViewer3dScreen::setDocument(const LayoutDocument &doc)
{
    _doc = doc;
    _scene = sceneOf(_doc);
    if (!_scene)
        return;
    _view->setScene(_scene, _scene->isoView());
    refreshWallColorChip();
}

QWidget *LayoutViewer3dScreen::buildViewer()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *page = new QWidget(_pages);

    auto *chipScroll = new QScrollArea(page);
    chipScroll->setObjectName(u"layoutViewer3dChips"_s);
    chipScroll->setFrameShape(QFrame::NoFrame);
    chipScroll->setWidgetResizable(true);
    chipScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipScroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    _chips = new QWidget(chipScroll);
    _chipRow = new QHBoxLayout(_chips);
    _chipRow->setContentsMargins(0, 0, 0, 0);
    _chipRow->setSpacing(theme.spacing.sm);
    chipScroll->setWidget(_chips);
    rebuildChips();
    chipScroll->setFixedHeight(_chips->sizeHint().height());

    _view = new Kitchen3dView(_scene, _scene->isoView(), _specs, page);
    _view->setCamera(_scene->isoView());

    auto *hint = new QLabel(texts::lay3dHint(l10n), page);
    hint->setObjectName(u"layoutViewer3dHint"_s);
    hint->setFont(theme.font(theme.text.bodySmall));
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    keepMutedText(hint);

    auto *actions = new QWidget(page);
    actions->setObjectName(u"layoutViewer3dActions"_s);
    auto *flow = new ui::FlowLayout(actions, theme.spacing.sm);
    flow->setContentsMargins(0, 0, 0, 0);
    flow->setSpreadAround(true);
    auto *share = new ui::Button(texts::share3d(l10n), ui::Button::Variant::Outlined, actions);
    share->setObjectName(u"layoutViewer3dShare"_s);
    share->setIconName(u"3d_rotation"_s);
    connect(share, &QAbstractButton::clicked, this, &LayoutViewer3dScreen::shareLink);
    flow->addWidget(share);
    for (const AiRenderStyle style : { AiRenderStyle::photo, AiRenderStyle::lifestyle }) {
        ui::Button *render = aiRenderButton(style, actions);
        connect(render, &QAbstractButton::clicked, this, [this, style] {
            showAiRenderSheet(this, _scope,
                { .projectId = _projectId,
                    .doc = *_doc,
                    .camera = _view->camera(),
                    .style = style,
                    .specs = _specs });
        });
        flow->addWidget(render);
    }
    flow->addWidget(new PresentationPdfButton(
        _scope, _projectId,
        [this]() -> std::optional<PresentationDrawing> {
            if (!_doc || !_view)
                return std::nullopt;
            return PresentationDrawing { *_doc, _specs, _view->camera() };
        },
        actions));

    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(theme.spacing.sm);
    column->addWidget(chipScroll);
    column->addWidget(_view, 1);
    column->addWidget(hint);
    column->addWidget(actions);
    return page;
}

void LayoutViewer3dScreen::rebuildChips()
{
    const AppLocalizations l10n = pageTexts(this);
    _wallColorChip = viewChip(texts::lay3dWallColor(l10n), u"wall-color-chip"_s, _chips);
    _wallColorChip->setIconName(u"circle"_s);
    connect(_wallColorChip, &QAbstractButton::clicked, this, &LayoutViewer3dScreen::pickWallColor);
    _chipRow->addWidget(_wallColorChip);
    refreshWallColorChip();

    auto *corner = viewChip(texts::lay3dCorner(l10n), u"layoutViewer3dCorner"_s, _chips);
    connect(
        corner, &QAbstractButton::clicked, this, [this] { _view->setCamera(_scene->isoView()); });
    _chipRow->addWidget(corner);
    for (qsizetype index = 0; index < _scene->walls().size(); ++index) {
        auto *wall = viewChip(texts::lay3dWall(l10n, index + 1),
            u"layoutViewer3dWall"_s + QString::number(index + 1), _chips);
        connect(wall, &QAbstractButton::clicked, this,
            [this, index] { _view->setCamera(_scene->wallView(index)); });
        _chipRow->addWidget(wall);
    }
    _chipRow->addStretch(1);
}

void LayoutViewer3dScreen::refreshWallColorChip()
{
    const std::optional<QColor> paint = parseHexColor(_doc->wallColorHex());
    _wallColorChip->setIconColor(paint.value_or(ui::theme().colors.surfaceContainerHighest));
}

void LayoutViewer3dScreen::pickWallColor()
{
    auto *content = new WallColorSheet(_doc->wallColorHex());
    ui::BottomSheet *sheet = AppBottomSheet::build(this, content, 0, false);
    connect(content, &WallColorSheet::applied, this,
        [this, sheet = QPointer(sheet)](const std::optional<QString> &hex) {
            if (sheet)
                sheet->accept();
            applyWallColor(hex);
        });
    sheet->open();
}

void LayoutViewer3dScreen::applyWallColor(const std::optional<QString> &hex)
{
    if (!_doc || hex == _doc->wallColorHex())
        return;
    const LayoutDocument before = *_doc;
    const LayoutDocument painted = before.withWallColor(hex);
    setDocument(painted);
    const auto layouts = _scope.read(layoutHolderProvider);
    runAction<LayoutDocument>(
        this,
        [layouts, projectId = _projectId, painted]() -> QCoro::Task<LayoutDocument> {
            co_return co_await layouts->save(projectId, painted, false, true);
        },
        [this](LayoutDocument saved) { setDocument(saved); },
        [this, before](const std::exception_ptr &) { setDocument(before); });
}

void LayoutViewer3dScreen::send()
{
    if (_sending || !_doc)
        return;
    const auto files = _scope.read(layoutHolderProvider);
    runForOwner(this, [this, files]() -> QCoro::Task<> {
        QPointer self(this);
        const AppLocalizations l10n = pageTexts(this);
        const QString title = texts::lay3dSend(l10n);
        const QString question = texts::lay3dSendAsk(l10n);
        const ConfirmationDialogOptions options { .confirmLabel = title,
            .cancelLabel = texts::lay3dCancel(l10n) };
        const std::optional<bool> answer
            = co_await ConfirmationDialog::ask(this, title, question, options);
        if (!self || answer != true)
            co_return;
        setSending(true);
        const QList<layout::DesignImage> images
            = layout::renderDesignImages(*_doc, _specs, _view->camera());
        const SentDesignImages sentBefore(_scope.read(preferencesSourceProvider));
        auto sending
            = awaitAction(this, sendDesignToClient(*files, _projectId, images, sentBefore));
        const std::optional<qsizetype> sent = co_await std::move(sending);
        if (!self)
            co_return;
        if (sent)
            SnackBarHelper::showSuccess(this, texts::lay3dSent(pageTexts(this), *sent));
        setSending(false);
    });
}

void LayoutViewer3dScreen::setSending(bool sending)
{
    _sending = sending;
    _send->setEnabled(!sending);
    _sendSpinner->setVisible(sending);
}

void LayoutViewer3dScreen::shareLink()
{
    if (!_doc)
        return;
    showShare3dSheet(this, _scope, _projectId, layout::exportScene(*_doc, _line, _specs));
}
