/*
 * Turns the reachable people of an activity into a card of copyable lines, and the confirmation
 * request into a box of send buttons. The data comes ready from activityContactBlocks and
 * confirmationRequestFor; when they find nobody, the builders return null before creating a
 * widget. Links are built along with the widgets, and a click only opens them through
 * launchContact or copies a value. Click handlers hold the container by reference, so it must
 * outlive the widgets, while the widgets themselves are held through QPointer. What is returned
 * has no parent, and the caller takes it over.
 */
#include "presentation/features/calendar/activity_detail/activity_contacts_card.h"

#include "core/utils/contact_launcher.h"
#include "core/utils/phone_formatter.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activity_workload_catalog_quote.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/field_contacts.h"
#include "l10n/texts/network_and_sign_in.h"
#include "presentation/common/audit/elided_line.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/company/company_country.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/maps/outside_link.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/calendar/activity_detail/activity_contacts.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The value and label of a contact line: a click, Enter or Space copies the value.
class ContactCopyArea final : public QWidget {
public:
    // `onCopy` must hold a function, since it is called without a test. Strong focus lets both Tab
    // and a click bring the keyboard here, which the key handling below depends on.
    explicit ContactCopyArea(std::function<void()> onCopy)
        : _onCopy(std::move(onCopy))
    {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QWidget::mouseReleaseEvent(event);
        // Acts on release and only inside the area, so a press can still be abandoned by dragging
        // away before letting go.
        if (rect().contains(event->position().toPoint()))
            _onCopy();
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
            || event->key() == Qt::Key_Space) {
            _onCopy();
            // Returning without the base call keeps the key event accepted, so it does not travel
            // on to the parent; other keys go to the base class as usual.
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    std::function<void()> _onCopy;
};

// What the button at the end of a contact line shows and opens. The link is complete before the
// line is built, and `name` is the button's object name, not a person's.
struct ContactAction {
    QString icon;
    QString tooltip;
    QUrl link;
    QString name;
};

// Opens the link outside; says so when the system could not.
void launchContact(state::Container &scope, QWidget *from, const QUrl &link)
{
    if (openOutsideContactLink(scope, link))
        return;
    // `from` is the null-checked line or box the click came from; without it there is no page to
    // show the message on.
    if (from)
        SnackBarHelper::showError(
            from, texts::contactActionUnavailable(AppLocalizations::of(from)));
}

QLabel *contactSmallMuted(const QString &text)
{
    auto *label = new QLabel(text);
    // Labels otherwise guess whether their text is markup; plain text shows the characters just as
    // they are.
    label->setTextFormat(Qt::PlainText);
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(label);
    return label;
}

// Builds one line: the value with its label in brackets as a copy area, then the action button
// outside that area, so pressing the button does not also copy. `value` is both what is shown and
// what is copied.
QWidget *contactCardLine(state::Container &scope, const QString &value, const QString &label,
    const ContactAction &action, const QString &name)
{
    auto *line = new QWidget;
    line->setObjectName(name);
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(28, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    // The handlers outlive this function, so they track the line through a guarded pointer and not
    // a raw one.
    QPointer<QWidget> self(line);
    auto *copy = new ContactCopyArea([self, value] {
        // The copy is made whether or not the line still exists; only the confirmation needs a
        // widget to appear on.
        QGuiApplication::clipboard()->setText(value);
        if (self)
            SnackBarHelper::showSuccess(self, texts::copiedToClipboard(AppLocalizations::of(self)));
    });
    copy->setObjectName(u"contactCopy"_s);
    auto *words = new QHBoxLayout(copy);
    words->setContentsMargins(0, 0, 0, 0);
    words->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    // Cut with an ellipsis where the card is too narrow for it, the whole value in the tooltip.
    auto *shown = new ElidedLine(value);
    shown->setObjectName(u"contactValue"_s);
    words->addWidget(shown, 1);
    words->addWidget(contactSmallMuted(u"("_s + label + u")"_s));
    row->addWidget(copy, 1);
    auto *button = new ui::IconButton(action.icon);
    button->setObjectName(action.name);
    button->setToolTip(action.tooltip);
    button->setContentColor(ui::theme().colors.primary);
    // The link is captured by value because `action` refers to a temporary in the caller. Naming
    // the button as context ends the connection when the button is destroyed.
    QObject::connect(button, &ui::IconButton::clicked, button,
        [&scope, self, link = action.link] { launchContact(scope, self, link); });
    row->addWidget(button);
    return line;
}

// Stacks a heading of icon, name and role over one line per phone and then the e-mail. `index`
// only makes the object name distinct, as in contactBlock_0 for the first person.
QWidget *contactBlockWidget(
    state::Container &scope, const ContactBlock &block, const AppLocalizations &l10n, int index)
{
    auto *holder = new QWidget;
    holder->setObjectName(u"contactBlock_"_s + QString::number(index));
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.xs);
    auto *heading = new QHBoxLayout;
    auto *icon = new QLabel;
    icon->setPixmap(ui::icon(
        block.isClient ? u"person"_s : u"person_pin_circle"_s, ui::theme().colors.primary, 20)
                        .pixmap(20, 20));
    heading->addWidget(icon);
    auto *name = new QLabel(block.name);
    name->setTextFormat(Qt::PlainText);
    name->setObjectName(u"contactName"_s);
    QFont semiBold = name->font();
    semiBold.setWeight(QFont::DemiBold);
    name->setFont(semiBold);
    heading->addWidget(name, 1);
    QLabel *role = contactSmallMuted(block.roleLabel);
    role->setObjectName(u"contactRole"_s);
    heading->addWidget(role);
    column->addLayout(heading);
    // Each number is used in two forms: formatted for the company's country where it is shown and
    // copied, and as stored, with the block's own country hint, where the chat link is built. The
    // empty string passes no message text.
    for (const ContactPhone &phone : block.phones) {
        column->addWidget(contactCardLine(scope,
            PhoneFormatter::format(phone.number, companyCountryCode(scope)), phone.label,
            { u"chat"_s, texts::whatsappAction(l10n),
                buildWhatsappUri(phone.number, QString(), block.countryHint),
                u"contactWhatsapp"_s },
            u"contactPhoneLine"_s));
    }
    if (block.email) {
        column->addWidget(contactCardLine(scope, *block.email, texts::emailLabel(l10n),
            { u"email"_s, texts::emailLabel(l10n), buildMailtoUri(*block.email),
                u"contactEmail"_s },
            u"contactEmailLine"_s));
    }
    return holder;
}

QFrame *divider()
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

} // namespace

QWidget *activityContactsCard(
    state::Container &scope, const ScheduledActivity &activity, const AppLocalizations &l10n)
{
    const QList<ContactBlock> blocks
        = activityContactBlocks(activity, l10n, companyCountryCode(scope));
    // Leaving here, before any widget is made, means there is nothing to delete.
    if (blocks.isEmpty())
        return nullptr;
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.sm);
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        // A line goes before each block but the first, so three people are parted by two lines and
        // none trails at the end.
        if (i > 0)
            column->addWidget(divider());
        column->addWidget(contactBlockWidget(scope, blocks.at(i), l10n, int(i)));
    }
    auto *card = new SectionCard(
        { .child = body, .title = texts::contacts(l10n), .icon = u"contact_phone"_s });
    card->setObjectName(u"activityContactsCard"_s);
    return card;
}

QWidget *activityConfirmationRequest(
    state::Container &scope, const ScheduledActivity &activity, const AppLocalizations &l10n)
{
    // The company and the type lookup are read once and not watched, so the message stays as
    // composed until the box is built anew.
    const std::optional<ConfirmationRequest> request = confirmationRequestFor(activity,
        scope.read(signedInCompanyProvider), scope.read(activityTypeLookupProvider), l10n);
    if (!request)
        return nullptr;
    auto *box = new QWidget;
    box->setObjectName(u"activityConfirmationRequest"_s);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, ui::theme().spacing.xs, 0, 0);
    column->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    auto *title = new QLabel(texts::askClientToConfirm(l10n));
    QFont semiBold = title->font();
    semiBold.setWeight(QFont::DemiBold);
    title->setFont(semiBold);
    column->addWidget(title);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(ui::theme().spacing.sm);
    QPointer<QWidget> self(box);
    // The outer capture by reference is used only while this function runs. The click handler
    // inside takes its own copies of `self` and `link`, because it runs after the function has
    // returned.
    const auto addButton
        = [&](const QString &label, const QString &icon, const QUrl &link, const QString &name) {
              auto *button = new ui::Button(label, ui::Button::Variant::Outlined);
              button->setIconName(icon);
              button->setObjectName(name);
              QObject::connect(button, &ui::Button::clicked, button,
                  [&scope, self, link] { launchContact(scope, self, link); });
              buttons->addWidget(button);
          };
    // At least one of the two buttons is added, because a request without phone and e-mail was
    // refused earlier. The e-mail carries subject and message; the chat takes the message alone,
    // with the country hint for the number.
    if (request->email)
        addButton(texts::emailLabel(l10n), u"email"_s,
            buildMailtoUri(*request->email, request->subject, request->message),
            u"confirmRequestEmail"_s);
    if (request->phone)
        addButton(texts::whatsappAction(l10n), u"chat"_s,
            buildWhatsappUri(*request->phone, request->message, request->countryHint),
            u"confirmRequestWhatsapp"_s);
    // The stretch takes the spare width, so the buttons keep their own size at the leading edge.
    buttons->addStretch(1);
    column->addLayout(buttons);
    return box;
}
