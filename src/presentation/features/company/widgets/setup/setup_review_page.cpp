/*
 * Shows the wizard's values read-only before they are saved. The constructor builds the frame with
 * an empty card, and each showReview() empties that card and fills it again from the values given.
 * It also keeps a copy, which the preview button turns into the input of the public profile
 * dialog, so the preview matches the last review shown.
 */
#include "presentation/features/company/widgets/setup/setup_review_page.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/company/widgets/profile/company_preview_dialog.h"
#include "presentation/features/company/widgets/setup/setup_logo_avatar.h"
#include "presentation/features/company/widgets/setup/setup_step_header.h"

#include "ui/buttons/button.h"
#include "ui/card.h"
#include "ui/divider.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kReviewLogoRadius = 32;

// Adds nothing for a missing or empty value, so the card has no labels without content. The parent
// given owns both labels.
void addRow(QVBoxLayout *card, const QString &icon, const QString &label,
    const std::optional<QString> &value, QWidget *parent)
{
    if (!value || value->isEmpty())
        return;
    const ui::Theme &theme = ui::theme();
    auto *row = new QHBoxLayout;
    auto *glyph = new QLabel(parent);
    glyph->setPixmap(ui::icon(icon, theme.colors.onSurfaceVariant, 20).pixmap(20, 20));
    auto *text = new QLabel(label + u": "_s + *value, parent);
    text->setObjectName(u"reviewRow"_s);
    text->setWordWrap(true);
    row->addWidget(glyph, 0, Qt::AlignTop);
    row->addWidget(text, 1);
    card->addLayout(row);
}

// Turns an empty text into none, for the preview fields that are optional where the review holds
// plain strings.
std::optional<QString> typedOrNone(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

// Empties a layout together with the rows nested in it. Taking an item out does not delete it or
// its widget, so both are dealt with here; the layout passed in stays usable.
void clearLayout(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        // The widget goes only when control returns to the event loop, so until then the old
        // labels still exist beside the new ones, under the same object names.
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        // For a nested layout the item is the layout itself, so it must be emptied before the
        // delete below destroys it and the way to its widgets.
        if (QLayout *inner = item->layout())
            clearLayout(inner);
        delete item;
    }
}

} // namespace

// With the city empty, "1 Main St", "TX" and "75001" give "1 Main St, TX, 75001", with no doubled
// comma.
std::optional<QString> fullSetupAddress(const SetupReview &review)
{
    QStringList parts;
    for (const QString &part : { review.address, review.city, review.state, review.zipCode }) {
        if (!part.isEmpty())
            parts.append(part);
    }
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(u", "_s);
}

SetupReviewPage::SetupReviewPage(const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"setupReviewPage"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(new SetupStepHeader(
        u"preview"_s, texts::reviewYourInfo(l10n), texts::makeSureEverythingLooksGood(l10n), this));
    auto *card = new ui::Card(ui::Card::Variant::Outlined, this);
    // Only the content layout is kept; showReview() finds the card again as its parent widget.
    _card = card->contentLayout();
    column->addWidget(card);
    auto *preview
        = new ui::Button(texts::viewPublicProfile(l10n), ui::Button::Variant::Outlined, this);
    preview->setObjectName(u"viewPublicProfileButton"_s);
    preview->setIconName(u"visibility"_s);
    connect(preview, &QAbstractButton::clicked, this, &SetupReviewPage::showPublicProfilePreview);
    column->addWidget(preview);
    column->addStretch();
}

// Shows the profile as customers will see it, from the values as typed; nothing is saved.
void SetupReviewPage::showPublicProfilePreview()
{
    const CompanyPreviewInput input { .name = _review.name,
        .tradeName = _review.tradeName,
        .description = _review.description,
        .email = _review.email,
        .phone = _review.phone,
        .whatsapp = _review.whatsapp,
        .address = typedOrNone(_review.address),
        .city = typedOrNone(_review.city),
        .state = typedOrNone(_review.state),
        .zipCode = typedOrNone(_review.zipCode),
        .logoBytes = _review.logoBytes,
        .logoUrl = typedOrNone(_review.logoUrl) };
    CompanyPreviewDialog::show(this, input);
}

// Can be called as often as the page is shown, as nothing of the earlier content is reused. The
// texts and the theme's fonts are also read anew each time.
void SetupReviewPage::showReview(const SetupReview &review)
{
    // Kept for the preview button, which may be clicked long after this call has returned.
    _review = review;
    clearLayout(_card);
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    // Parent of all the labels below, so they are deleted with the card if no further review
    // replaces them.
    QWidget *card = _card->parentWidget();
    auto *head = new QHBoxLayout;
    auto *logo = new SetupLogoAvatar(kReviewLogoRadius, card);
    logo->setLogo(review.logoBytes, review.logoUrl);
    head->addWidget(logo);
    auto *names = new QVBoxLayout;
    // An empty name shows a placeholder here, while _review keeps it empty and the preview gets it
    // so.
    auto *name
        = new QLabel(review.name.isEmpty() ? texts::yourCompanyName(l10n) : review.name, card);
    name->setObjectName(u"reviewName"_s);
    name->setFont(theme.font(theme.text.titleLarge));
    name->setWordWrap(true);
    names->addWidget(name);
    if (!review.tradeName.isEmpty()) {
        auto *trade = new QLabel(review.tradeName, card);
        keepMutedText(trade);
        names->addWidget(trade);
    }
    head->addLayout(names, 1);
    _card->addLayout(head);
    if (!review.description.isEmpty()) {
        // This divider belongs to the description and is left out with it; the two below are added
        // in any case.
        _card->addWidget(new ui::Divider(Qt::Horizontal, card));
        auto *description = new QLabel(review.description, card);
        description->setWordWrap(true);
        _card->addWidget(description);
    }
    _card->addWidget(new ui::Divider(Qt::Horizontal, card));
    addRow(_card, u"phone"_s, texts::phone(l10n), review.phone, card);
    if (review.usesWhatsApp)
        addRow(_card, u"chat"_s, u"WhatsApp"_s, review.whatsapp, card);
    addRow(_card, u"email"_s, u"Email"_s, review.email, card);
    _card->addWidget(new ui::Divider(Qt::Horizontal, card));
    addRow(_card, u"location_on"_s, texts::address(l10n), fullSetupAddress(review), card);
}
