/*
 * Lays out the page that invites the user to connect: a heading, the connect button, the referral
 * offer and a card of features. It keeps no state and sends no request; the button and the offer
 * only emit signals, and the owner decides what follows. Everything is built once in the
 * constructor, with the texts and spacing of that moment.
 */
#include "presentation/features/integrations/quickbooks/hub/quickbooks_not_connected_body.h"

#include "template_text/qstring_text.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/pipeline_contract_dashboard_quickbooks_texts.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "l10n/texts/quickbooks_connection_sync.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Builds one row of the features card: the icon on the left, the name above its description on the
// right.
QWidget *hubFeatureItem(const QString &icon, const QString &title, const QString &description)
{
    const ui::Theme &theme = ui::theme();
    auto *item = new QWidget;
    auto *mark = new QLabel;
    keepAccentIcon(mark, icon, 24, theme.colors.primary);
    auto *name = styledLabel(title, theme.text.titleSmall);
    auto *words = styledLabel(description, theme.text.bodySmall);
    // Needs the stretch given to the text column below: the description wraps within the width the
    // icon leaves over.
    words->setWordWrap(true);
    keepMutedText(words);
    auto *texts = new QWidget;
    ui::column(texts, theme.spacing.xxs, { name, words });
    auto *line = ui::row(item, theme.spacing.md, { mark, texts });
    line->setStretchFactor(texts, 1);
    // Keeps the icon level with the name when the description runs over several lines; it would
    // otherwise sit in the middle of the row's height.
    line->setAlignment(mark, Qt::AlignTop);
    return item;
}

} // namespace

QuickBooksNotConnectedBody::QuickBooksNotConnectedBody(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"quickbooksNotConnected"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();

    auto *cloud = new QLabel;
    keepAccentIcon(cloud, u"cloud_off"_s, 80, theme.colors.onSurfaceVariant);
    auto *title = styledLabel(texts::quickbooksConnectTitle(l10n), theme.text.headlineSmall);
    title->setObjectName(u"quickbooksConnectTitle"_s);
    auto *description = styledLabel(texts::quickbooksConnectDesc(l10n), theme.text.bodyMedium);
    description->setWordWrap(true);
    keepMutedText(description);
    auto *connectButton = new ui::Button(texts::quickbooksConnect(l10n));
    connectButton->setObjectName(u"quickbooksConnectButton"_s);
    connectButton->setIconName(u"link"_s);
    connect(
        connectButton, &ui::Button::clicked, this, &QuickBooksNotConnectedBody::connectRequested);
    // A link rather than a button: its long text wraps on a narrow window.
    auto *offer = new QLabel(u"<a href=\"signup\">%1</a>"_s.arg(
        templatetext::escapedHtml(texts::quickbooksReferralOffer(l10n))));
    // The "signup" target is only a placeholder and is never opened: QLabel opens links itself
    // only when setOpenExternalLinks is set, so a click arrives as linkActivated. The offer's
    // words are escaped because they stand inside markup, where an "&" has to be written "&amp;".
    offer->setObjectName(u"quickbooksReferralOffer"_s);
    offer->setFont(theme.font(theme.text.labelLarge));
    offer->setWordWrap(true);
    offer->setAlignment(Qt::AlignHCenter);
    // The keyboard flag lets the link be focused and activated without a mouse, as a button could
    // be.
    offer->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // linkActivated carries the link's target; signUpRequested takes no argument, so the target is
    // dropped.
    connect(offer, &QLabel::linkActivated, this, &QuickBooksNotConnectedBody::signUpRequested);

    auto *items = new QWidget;
    ui::column(items, theme.spacing.lg,
        { hubFeatureItem(u"receipt"_s, texts::quickbooksInvoiceSync(l10n),
              texts::quickbooksInvoiceSyncDesc(l10n)),
            hubFeatureItem(u"people"_s, texts::quickbooksCustomerSync(l10n),
                texts::quickbooksCustomerSyncDesc(l10n)),
            hubFeatureItem(u"payment"_s, texts::quickbooksPaymentTracking(l10n),
                texts::quickbooksPaymentTrackingDesc(l10n)),
            hubFeatureItem(u"sync"_s, texts::quickbooksBidirectionalSync(l10n),
                texts::quickbooksBidirectionalSyncDesc(l10n)) });
    auto *features = new SectionCard({ .child = items, .title = texts::quickbooksFeatures(l10n) });
    features->setObjectName(u"quickbooksFeatures"_s);

    auto *column = ui::column(
        this, theme.spacing.lg, { cloud, title, description, connectButton, offer, features });
    // An alignment in the layout keeps a widget at its preferred width and centres it. The
    // description and the offer are left out because they need the full width to wrap, and centre
    // their text inside the label instead. The casts give the braced list a single element type,
    // without which the loop would not compile.
    for (QWidget *centred : { static_cast<QWidget *>(cloud), static_cast<QWidget *>(title),
             static_cast<QWidget *>(connectButton) })
        column->setAlignment(centred, Qt::AlignHCenter);
    description->setAlignment(Qt::AlignHCenter);
    column->addStretch(1);
}
