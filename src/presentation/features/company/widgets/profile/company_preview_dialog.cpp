/*
 * Shows how a company's public profile will look, built from form input in a modal dialog. The
 * constructor stacks a title bar, a scrolling middle and a footer note on the overlay's surface;
 * the middle holds the header picture and the body with name, rating, texts and contact chips.
 * Optional parts are left out when their value is absent or empty. `surfaceGeometry` sizes and
 * centres the surface within the overlay, and `show` runs the dialog until it is closed.
 */
#include "presentation/features/company/widgets/profile/company_preview_dialog.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/partner_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/company_profile_team_approval.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"
#include "presentation/common/widgets/images/tv_network_image.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "ui/flow_layout.h"

#include "ui/buttons/icon_button.h"
#include "ui/divider.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kEdgeMargin = 16;
constexpr int kPreviewWideWindow = 600;
constexpr int kWideDialog = 520;
constexpr int kNarrowDialog = 400;
constexpr int kTallestDialog = 600;
constexpr int kHeaderHeight = 150;
const QColor kPreviewStarGold = argb(fixedcolors::kOchre);
const QColor kPreviewWhatsappGreen = argb(partnercolors::kWhatsappGreen);

bool filled(const std::optional<QString> &value)
{
    return value && !value->isEmpty();
}

QLabel *previewIcon(const QString &name, const QColor &color, int size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(ui::icon(name, color, size).pixmap(size, size));
    return label;
}

// A picked image scaled to cover its box, cut to fit.
class CoverImage : public QWidget {
public:
    CoverImage(QImage image, QWidget *parent)
        : QWidget(parent)
        , _image(std::move(image))
    { }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // Painted first, so that this colour shows through the transparent parts of a picture.
        painter.fillRect(rect(), ui::theme().colors.primaryContainer);
        // Scales until both sides cover the box, then centres the result so that the excess is cut
        // evenly. A 400x200 image in a 100x150 box becomes 300x150 and is drawn at x = (100 - 300)
        // / 2 = -100. Scaling starts from the original on each paint, so repeated resizing does
        // not wear down the quality.
        const QImage scaled
            = _image.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        painter.drawImage(
            QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
    }

private:
    QImage _image;
};

QWidget *businessIconBox(QWidget *parent)
{
    auto *box = new QLabel(parent);
    box->setObjectName(u"previewHeaderIcon"_s);
    box->setAlignment(Qt::AlignCenter);
    // A label does not paint its palette's window colour by itself; without this the box would
    // have no background of its own.
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, ui::theme().colors.primaryContainer);
    box->setPalette(palette);
    box->setPixmap(
        ui::icon(u"business"_s, ui::theme().colors.onPrimaryContainer, 64).pixmap(64, 64));
    return box;
}

} // namespace

// The trade name comes first, then the name, then a placeholder text, so the heading is not blank
// while the form is still empty.
QString previewDisplayName(const CompanyPreviewInput &input, const AppLocalizations &l10n)
{
    if (!input.tradeName.isEmpty())
        return input.tradeName;
    if (!input.name.isEmpty())
        return input.name;
    return texts::yourCompanyName(l10n);
}

QString previewLocationText(const CompanyPreviewInput &input)
{
    QStringList parts;
    // Skipping absent and empty parts avoids stray commas: an address "Main Road 1", no city, an
    // empty state and the code "1000" give "Main Road 1, 1000".
    for (const auto &part : { input.address, input.city, input.state, input.zipCode }) {
        if (filled(part))
            parts.append(*part);
    }
    return parts.join(u", "_s);
}

int previewMaxWidth(int windowWidth)
{
    // The limit itself counts as wide: 600 gives 520, while 599 gives 400.
    return windowWidth >= kPreviewWideWindow ? kWideDialog : kNarrowDialog;
}

CompanyPreviewDialog::CompanyPreviewDialog(const CompanyPreviewInput &input, QWidget *parent)
    : ui::ModalOverlay(parent)
{
    setObjectName(u"companyPreviewDialog"_s);
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(parent);
    surface()->setAutoFillBackground(true);
    QPalette palette = surface()->palette();
    palette.setColor(QPalette::Window, theme.colors.surfaceContainerHigh);
    surface()->setPalette(palette);

    auto *title = new QLabel(texts::publicProfilePreview(l10n), surface());
    title->setObjectName(u"previewTitle"_s);
    title->setFont(theme.font(theme.text.titleMedium));
    auto *close = new ui::IconButton(u"close"_s, ui::IconButton::Variant::Standard, surface());
    close->setObjectName(u"previewClose"_s);
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(theme.spacing.lg, theme.spacing.sm, theme.spacing.sm, 0);
    bar->addWidget(title, 1);
    bar->addWidget(close);

    // Created without a parent because `setWidget` below makes the scroll area its owner. Its
    // layout is filled before that call, as `QScrollArea` requires for the content to show.
    auto *middle = new QWidget;
    auto *middleLayout = new QVBoxLayout(middle);
    middleLayout->setContentsMargins(0, 0, 0, 0);
    middleLayout->addWidget(headerImage(input));
    middleLayout->addWidget(body(input));
    auto *scroll = new QScrollArea(surface());
    // Fits the content to the width of the viewport, so long texts wrap and the view scrolls
    // vertically only.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(middle);

    auto *footer = new QWidget(surface());
    footer->setObjectName(u"previewFooter"_s);
    footer->setAutoFillBackground(true);
    QPalette low = footer->palette();
    low.setColor(QPalette::Window, theme.colors.surfaceContainerLow);
    footer->setPalette(low);
    auto *note = new QLabel(texts::previewNote(l10n), footer);
    note->setWordWrap(true);
    note->setFont(theme.font(theme.text.bodySmall));
    auto *footerRow = new QHBoxLayout(footer);
    footerRow->addWidget(previewIcon(u"info_outline"_s, theme.colors.onSurfaceVariant, 18, footer));
    footerRow->addWidget(note, 1);

    auto *layout = new QVBoxLayout(surface());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(bar);
    layout->addWidget(scroll, 1);
    layout->addWidget(footer);
    connect(close, &ui::IconButton::clicked, this, &QDialog::reject);
}

void CompanyPreviewDialog::show(QWidget *context, const CompanyPreviewInput &input)
{
    if (!context)
        return;
    // The dialog lives on the stack, and `exec` blocks until it closes, so `input` has to stay
    // valid only for this call.
    CompanyPreviewDialog dialog(input, context);
    dialog.exec();
}

QRect CompanyPreviewDialog::surfaceGeometry(const QSize &overlay) const
{
    // The margin keeps a narrow window from being filled edge to edge: at 360 wide the limit is
    // 400, but 360 - 32 = 328 wins and leaves 16 on each side. At 800 wide the limit of 520 wins
    // and the surface starts at x = 140.
    const int width = qMin(previewMaxWidth(overlay.width()), overlay.width() - 2 * kEdgeMargin);
    // A scroll area's own size hint is bounded however long its content is, so the header's height
    // is added to give the middle more room. What still does not fit is reached by scrolling.
    const int wanted = surface()->sizeHint().height() + kHeaderHeight;
    // The smallest of three heights wins. With 450 wanted in an overlay 700 high, the choice is
    // between 450, 600 and 668, so the surface is 450 high and starts at y = 125.
    const int height = std::min({ wanted, kTallestDialog, overlay.height() - 2 * kEdgeMargin });
    return { (overlay.width() - width) / 2, (overlay.height() - height) / 2, width, height };
}

// Tries the freshly picked logo first, then the stored address, then the plain icon. The result
// has no parent yet; adding it to the middle's layout gives it one.
QWidget *CompanyPreviewDialog::headerImage(const CompanyPreviewInput &input)
{
    QWidget *header = nullptr;
    QImage picked;
    // Bytes that do not decode as an image fail this test too, so the header falls back to the
    // remote logo or the icon instead of staying blank.
    if (input.logoBytes && picked.loadFromData(*input.logoBytes)) {
        header = new CoverImage(picked, nullptr);
        header->setObjectName(u"previewHeaderPicked"_s);
    } else if (filled(input.logoUrl)) {
        header = new TvNetworkImage({ .imageUrl = *input.logoUrl,
            .height = kHeaderHeight,
            .placeholder = new AppLoader(40),
            .errorView = businessIconBox(nullptr) });
        header->setObjectName(u"previewHeaderRemote"_s);
    } else {
        header = businessIconBox(nullptr);
    }
    // Applies to all three kinds of header, so the body starts at the same place whichever one is
    // used.
    header->setFixedHeight(kHeaderHeight);
    return header;
}

QWidget *CompanyPreviewDialog::body(const CompanyPreviewInput &input)
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(kEdgeMargin, kEdgeMargin, kEdgeMargin, kEdgeMargin);
    auto *name = new QLabel(previewDisplayName(input, l10n), box);
    name->setObjectName(u"previewName"_s);
    QFont large = theme.font(theme.text.titleLarge);
    large.setBold(true);
    name->setFont(large);
    name->setWordWrap(true);
    column->addWidget(name);

    // The rating of 0.0, the zero reviews and the "new" badge are fixed and do not depend on the
    // input.
    auto *rating = new QLabel(u"0.0"_s, box);
    QFont bold = rating->font();
    bold.setBold(true);
    rating->setFont(bold);
    auto *reviews = new QLabel(texts::reviewCount(l10n, 0), box);
    keepMutedText(reviews);
    auto *badge = new QLabel(texts::newLabel(l10n), box);
    badge->setObjectName(u"previewNewBadge"_s);
    badge->setStyleSheet(
        u"QLabel { background: %1; color: %2; border-radius: 8px; padding: 2px 8px; }"_s.arg(
            theme.colors.secondaryContainer.name(), theme.colors.onSecondaryContainer.name()));
    auto *ratingRow = new QHBoxLayout;
    ratingRow->addWidget(previewIcon(u"star"_s, kPreviewStarGold, 20, box));
    ratingRow->addWidget(rating);
    ratingRow->addWidget(reviews);
    ratingRow->addStretch();
    ratingRow->addWidget(badge, 0, Qt::AlignVCenter);
    column->addLayout(ratingRow);

    if (!input.description.isEmpty()) {
        auto *about = new QLabel(input.description, box);
        about->setObjectName(u"previewDescription"_s);
        about->setWordWrap(true);
        column->addWidget(about);
    }
    // An empty joined text means that none of the four address parts had a value, so the pin icon
    // is left out together with the label.
    const QString location = previewLocationText(input);
    if (!location.isEmpty()) {
        auto *place = new QLabel(location, box);
        place->setObjectName(u"previewLocation"_s);
        place->setWordWrap(true);
        auto *row = new QHBoxLayout;
        row->addWidget(previewIcon(u"location_on"_s, theme.colors.onSurfaceVariant, 18, box));
        row->addWidget(place, 1);
        column->addLayout(row);
    }
    column->addWidget(new ui::Divider(Qt::Horizontal, box));
    auto *contact = new QLabel(texts::contactInfo(l10n), box);
    contact->setFont(theme.font(theme.text.titleSmall));
    column->addWidget(contact);
    column->addWidget(contactChips(input, box));
    return box;
}

// Adds chips for the contact ways that have a value, followed by a message chip that does not
// depend on the input, so the row is never empty. The chips only display; no click is connected to
// them.
QWidget *CompanyPreviewDialog::contactChips(const CompanyPreviewInput &input, QWidget *parent)
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *box = new QWidget(parent);
    box->setObjectName(u"previewChips"_s);
    auto *flow = new ui::FlowLayout(box, 8);
    const auto addChip = [&](const QString &icon, const QString &label, const QColor &color) {
        auto *chip = new QWidget(box);
        chip->setObjectName(u"previewChip"_s);
        // Keeps the label readable on the chip itself, which otherwise holds it only in an unnamed
        // child label.
        chip->setProperty("chipLabel", label);
        // The selector by object name confines the border to the chip; a bare rule would also be
        // inherited by the icon and text labels inside it.
        chip->setStyleSheet(u"#previewChip { border: 1px solid %1; border-radius: 20px; }"_s.arg(
            theme.colors.outline.name()));
        // A plain `QWidget` needs this attribute to draw the border from its style sheet.
        chip->setAttribute(Qt::WA_StyledBackground);
        auto *row = new QHBoxLayout(chip);
        row->setContentsMargins(ui::theme().spacing.md,
            ui::theme().spacing.xs + ui::theme().spacing.xxs, ui::theme().spacing.md,
            ui::theme().spacing.xs + ui::theme().spacing.xxs);
        // An invalid colour, which is what `{}` gives, stands for the theme's primary colour; of
        // the chips below, just the WhatsApp one brings its own.
        row->addWidget(previewIcon(icon, color.isValid() ? color : theme.colors.primary, 16, chip));
        row->addWidget(new QLabel(label, chip));
        flow->addWidget(chip);
    };
    if (filled(input.phone))
        addChip(u"phone"_s, texts::call(l10n), {});
    if (filled(input.whatsapp))
        addChip(u"message"_s, u"WhatsApp"_s, kPreviewWhatsappGreen);
    if (!input.email.isEmpty())
        addChip(u"email"_s, u"Email"_s, {});
    addChip(u"chat_bubble"_s, texts::message(l10n), {});
    return box;
}
