/*
 * Lists a project's contracts as clickable rows and opens the detail page of the one clicked. The
 * constructor and the watch on the contract list both lead to render(), which gives the provider's
 * current state to the holder area along with a retry, a test for emptiness and a builder for the
 * rows. The rows take their label and colour from contractListStatusLook(), and a click carries
 * the contract's id to openContract(), which pushes the page on the router.
 */
#include "presentation/features/projects/project_page/project_contracts_section.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/theme/fixed_colors.h"
#include "data/labels/project_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/project_client_sections.h"
#include "presentation/common/projects/contract_provider.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/state_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

/// One contract of the list: its status tile, its name over its status, a mark once signed.
class ContractPreviewItem : public ui::StateButton {
public:
    ContractPreviewItem(const Contract &contract, const AppLocalizations &l10n)
    {
        const ui::Theme &theme = ui::theme();
        const ContractListStatusLook look = contractListStatusLook(contract.status, l10n);
        setObjectName(u"contractPreview_"_s + contract.id);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.sm,
            ui::theme().spacing.sm, ui::theme().spacing.sm);
        row->setSpacing(ui::theme().spacing.md);
        row->addWidget(statusTile(look.color));
        auto *lines = new QVBoxLayout;
        lines->setSpacing(ui::theme().spacing.xxs);
        // The number is the preferred name; a contract whose number is absent or an empty string
        // is listed by its title.
        auto *name = new QLabel(
            contract.number && !contract.number->isEmpty() ? *contract.number : contract.title);
        name->setObjectName(u"contractPreviewName"_s);
        // A QLabel guesses the format by default, so a title holding something like "<b>" would be
        // drawn as markup. Plain text shows it as it was typed.
        name->setTextFormat(Qt::PlainText);
        name->setFont(theme.font(theme.text.bodyMedium.withWeight(600)));
        lines->addWidget(name);
        auto *status = new QLabel(look.label);
        status->setObjectName(u"contractPreviewStatus"_s);
        status->setTextFormat(Qt::PlainText);
        status->setFont(theme.font(theme.text.bodySmall));
        keepAccentText(status, look.color);
        lines->addWidget(status);
        row->addLayout(lines, 1);
        // The mark follows the signing date and not the status text, so a contract with a date
        // carries it whatever its status says.
        if (contract.signedAt) {
            auto *signedMark = new IconView(u"check_circle"_s, 20, theme.colors.primary);
            signedMark->setObjectName(u"contractPreviewSigned"_s);
            row->addWidget(signedMark);
        }
        row->addWidget(new IconView(u"chevron_right"_s, 20, theme.colors.onSurfaceVariant));
    }

protected:
    // Paints just the hover and press layer, as a rounded rectangle whose opacity comes from the
    // button's state. The labels and icons are child widgets, so they are drawn over it.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor layer = ui::theme().colors.onSurface;
        layer.setAlphaF(stateOpacity());
        painter.setPen(Qt::NoPen);
        painter.setBrush(layer);
        painter.drawRoundedRect(QRectF(rect()), 8, 8);
    }

private:
    static QWidget *statusTile(const QColor &color)
    {
        auto *tile = new QWidget;
        tile->setFixedSize(36, 36);
        // A plain QWidget does not paint its palette's Window colour unless this is on; without it
        // the tint set below would not show.
        tile->setAutoFillBackground(true);
        QPalette palette = tile->palette();
        QColor fill = color;
        // The tile takes a tenth of the status colour's opacity, while the icon inside keeps the
        // full colour.
        fill.setAlphaF(0.1);
        palette.setColor(QPalette::Window, fill);
        tile->setPalette(palette);
        auto *inTile = new QHBoxLayout(tile);
        inTile->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.sm,
            ui::theme().spacing.sm, ui::theme().spacing.sm);
        inTile->addWidget(new IconView(u"description"_s, 20, color));
        return tile;
    }
};

} // namespace

ContractListStatusLook contractListStatusLook(const QString &status, const AppLocalizations &l10n)
{
    using namespace fixedcolors;
    // Grey is the starting value, so a status that matches no branch keeps it. The comparisons are
    // exact: "signed" turns green, "Signed" stays grey.
    QRgb color = kGrey500;
    if (status == u"sent")
        color = kBlue500;
    else if (status == u"viewed")
        color = kBlue700;
    else if (status == u"signed")
        color = kGreen500;
    else if (status == u"expired")
        color = kOrange500;
    // fromRgba() keeps the alpha byte of the constant, which the QColor constructor taking a QRgb
    // would ignore.
    return { signingStatusLabel(status, l10n), QColor::fromRgba(color) };
}

ProjectContractsSection::ProjectContractsSection(
    state::Scope &scope, QString projectId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _projectId(std::move(projectId))
    , _column(new QVBoxLayout(this))
    , _area(new HolderArea(u"projectContracts"_s))
{
    setObjectName(u"projectContractsSection"_s);
    _column->setContentsMargins(0, 0, 0, 0);
    _area->setCompact(true);
    _column->addWidget(_area);
    // The callback ignores the value it is given, since render() reads the provider itself. That
    // way the first draw below and the later ones take the same path.
    _contracts = state::watch(
        scope, projectContractListProvider(_projectId), this, [this](const auto &) { render(); });
    render();
}

void ProjectContractsSection::render()
{
    const AppLocalizations l10n = pageTexts(this);
    // Set before show(), so that the words are in place if the list turns out to be empty.
    _area->setEmpty({ .icon = u"description"_s,
        .title = texts::noContractsYet(l10n),
        .compact = true,
        .iconSize = 48 });
    // Invalidating the provider makes its value stale, so it is fetched again; the watch then
    // brings the outcome back to render().
    const auto retry = [this] { _scope.invalidate(projectContractListProvider(_projectId)); };
    _area->show<QList<Contract>>(
        _scope.read(projectContractListProvider(_projectId)), retry,
        [](const QList<Contract> &contracts) { return contracts.isEmpty(); },
        [this](const QList<Contract> &contracts) {
            const AppLocalizations l10n = pageTexts(this);
            auto *list = new QWidget;
            list->setObjectName(u"projectContractsList"_s);
            auto *rows = new QVBoxLayout(list);
            rows->setContentsMargins(0, 0, 0, 0);
            rows->setSpacing(ui::theme().spacing.xxs);
            for (const Contract &contract : contracts) {
                auto *item = new ContractPreviewItem(contract, l10n);
                // The id is copied into the handler because `contract` refers to an element of a
                // list that may be gone by the time of the click.
                connect(item, &QAbstractButton::clicked, this,
                    [this, id = contract.id] { openContract(id); });
                rows->addWidget(item);
            }
            return list;
        });
}

void ProjectContractsSection::openContract(const QString &contractId)
{
    router::Router *router = routerOf(this);
    // Outside a router there is nowhere to push the page, so the click does nothing.
    if (!router)
        return;
    QUrl location(locationOf(routeids::contractDetail));
    // QUrlQuery keeps the id a single parameter of the location: the id "c7" ends it with
    // "?id=c7".
    location.setQuery(QUrlQuery { { u"id"_s, contractId } });
    pushPage(*router, location.toString());
}
