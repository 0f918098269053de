/*
 * Shows a logo inside a pressable frame, with a button below to remove it, and reports both
 * presses as signals without changing the logo itself. setLogo picks the content from bytes,
 * stored address and removal flag, and showPreview puts the resulting widget into the frame in
 * place of the previous one. The address on display is remembered so that repeated updates do not
 * reload the same image. A language change rewrites the labels and rebuilds the content only when
 * the placeholder is showing.
 */
#include "presentation/features/company/widgets/edit/dashboard_logo_card.h"

#include "l10n/page_texts.h"
#include "l10n/texts/company_roles_schedules.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/images/tv_network_image.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/features/company/widgets/edit/company_edit_colors.h"

#include "ui/buttons/button.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The outlined frame around the preview; pressing it picks a logo.
class DashboardLogoFrame final : public QPushButton {
public:
    explicit DashboardLogoFrame(QWidget *parent = nullptr)
        : QPushButton(parent)
    {
        setCursor(Qt::PointingHandCursor);
        setFlat(true);
        setFixedSize(280, 120);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.sm,
            ui::theme().spacing.sm, ui::theme().spacing.sm);
        // The frame keeps its own size whatever the preview inside asks for.
        layout->setSizeConstraint(QLayout::SetNoConstraint);
    }

    // The style's button height must not squeeze the preview.
    QSize sizeHint() const override { return { 280, 120 }; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // Paints the whole button itself and does not call the base class, so the style's own button
    // look never appears. The preview is a child widget and is drawn on top of this.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ui::theme().colors.outlineVariant, 1));
        painter.setBrush(underMouse() ? ui::withAlpha(ui::theme().colors.onSurface, 0.04)
                                      : QColor(Qt::transparent));
        // The half pixel inset centres the 1 pixel pen inside the widget, so the outline is sharp
        // and not cut at the edges.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    }
};

// Serves both as the content when there is no logo and as the error view of a stored one. The text
// is fixed when the view is built.
QWidget *placeholderView(const QString &text)
{
    auto *view = new QWidget;
    view->setObjectName(u"dashboardLogoPlaceholder"_s);
    view->setFixedHeight(80);
    const QColor muted = ui::withAlpha(ui::theme().colors.onSurface, 0.55);
    auto *icon = new QLabel;
    icon->setPixmap(ui::icon(u"add_photo_alternate"_s, muted, 32).pixmap(32, 32));
    icon->setAlignment(Qt::AlignCenter);
    auto *label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    keepMutedText(label);
    auto *column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->addStretch();
    column->addWidget(icon);
    column->addWidget(label);
    column->addStretch();
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    return view;
}

QWidget *bytesView(const QByteArray &bytes)
{
    auto *label = new QLabel;
    label->setObjectName(u"dashboardLogoPicked"_s);
    QPixmap pixmap;
    pixmap.loadFromData(bytes);
    // Fits the whole logo without cropping, leaving at least 8 pixels on each side of the 280 by
    // 120 frame. A 528 by 104 picture is halved to 264 by 52.
    label->setPixmap(pixmap.scaled(264, 104, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

DashboardLogoCard::DashboardLogoCard(const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
    , _l10n(l10n)
    , _preview(new DashboardLogoFrame)
    , _remove(new ui::Button(texts::removeDashboardLogo(l10n), ui::Button::Variant::Text))
{
    setObjectName(u"dashboardLogoCard"_s);
    _preview->setObjectName(u"dashboardLogoPreview"_s);
    _remove->setObjectName(u"removeDashboardLogo"_s);
    _remove->setIconName(u"delete_outline"_s);
    _remove->setContentColor(readableAccent(QColor::fromRgba(companycolors::kDangerRed)));
    connect(_preview, &QAbstractButton::clicked, this, &DashboardLogoCard::pickRequested);
    connect(_remove, &QAbstractButton::clicked, this, &DashboardLogoCard::removeRequested);

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *description = new QLabel(texts::dashboardLogoDescription(l10n));
    _description = description;
    description->setWordWrap(true);
    description->setFont(ui::theme().font(ui::theme().text.bodySmall));
    column->addWidget(description);
    column->addSpacing(ui::theme().spacing.lg);
    column->addWidget(_preview, 0, Qt::AlignHCenter);
    column->addSpacing(ui::theme().spacing.sm);
    column->addWidget(_remove, 0, Qt::AlignHCenter);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _card = new SectionCard({ .child = body, .title = texts::dashboardLogo(l10n) });
    layout->addWidget(_card);
    // Fills the frame with the placeholder and hides the remove button. It runs last because it
    // needs both buttons and the language texts.
    setLogo({}, {}, false);
}

void DashboardLogoCard::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LocaleChange)
        return;
    _l10n = pageTexts(this);
    _card->setTitle(texts::dashboardLogo(_l10n));
    _description->setText(texts::dashboardLogoDescription(_l10n));
    _remove->setText(texts::removeDashboardLogo(_l10n));
    // Only the placeholder is rebuilt here, so a picked or stored logo stays in place and is not
    // loaded again.
    if (!_hasLogo)
        showPreview(placeholderView(texts::dashboardLogo(_l10n)));
}

QAbstractButton *DashboardLogoCard::previewButton() const
{
    return _preview;
}

// Chooses the content in a fixed order: picked bytes, then the stored address unless it was
// removed, then the placeholder. The removal flag affects only the stored address, so bytes picked
// after a removal are shown.
void DashboardLogoCard::setLogo(
    const QByteArray &pickedBytes, const QString &storedUrl, bool removed)
{
    const bool showsStored = !removed && !storedUrl.isEmpty();
    _hasLogo = !pickedBytes.isEmpty() || showsStored;
    _remove->setVisible(_hasLogo);
    if (!pickedBytes.isEmpty()) {
        // Forgetting the address matters when a pick is undone: going back to the same stored logo
        // must rebuild its view, not hit the early return below.
        _shownUrl.clear();
        showPreview(bytesView(pickedBytes));
    } else if (showsStored) {
        // The same address is already on display, so the loaded image is kept.
        if (_shownUrl == storedUrl && _content)
            return;
        _shownUrl = storedUrl;
        showPreview(new TvNetworkImage({ .imageUrl = storedUrl,
            .height = 104,
            .fit = Qt::KeepAspectRatio,
            .placeholder = new AppLoader(20),
            .errorView = placeholderView(texts::dashboardLogo(_l10n)) }));
    } else {
        _shownUrl.clear();
        showPreview(placeholderView(texts::dashboardLogo(_l10n)));
    }
}

// Takes ownership of the view, which must not be null. The old view is deleted first, which also
// removes it from the layout, so the frame holds one preview at a time.
void DashboardLogoCard::showPreview(QWidget *view)
{
    delete _content;
    _content = view;
    // Presses have to reach the frame underneath, because its click is what starts picking a logo.
    _content->setAttribute(Qt::WA_TransparentForMouseEvents);
    _preview->layout()->addWidget(_content);
}
