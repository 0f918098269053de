/*
 * Turns a company's contact values into links and hands them to an injected launcher. Most actions
 * check the value, build the link and pass it to `open`, which shows the given message through
 * `tell` if the launch fails. The page is held weakly, so messages stop once it is destroyed.
 */
#include "presentation/features/company/widgets/profile/company_contact_actions.h"

#include "core/utils/contact_launcher.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/company_profile_team_approval.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/clipboard_helper.h"
#include "presentation/features/company/screens/profile/company_profile_links.h"

#include "plugins/url_launcher.h"

using namespace Qt::StringLiterals;

namespace {

bool hasText(const std::optional<QString> &value)
{
    return value && !value->isEmpty();
}

} // namespace

CompanyContactActions::CompanyContactActions(QWidget *page, Launcher launcher)
    : _page(page)
    , _launcher(std::move(launcher))
{ }

CompanyContactActions::Launcher CompanyContactActions::systemLauncher(
    plugins::UrlLauncher *launcher)
{
    // Holds the launcher weakly: once it is destroyed the function answers false, just as for a
    // link that the system cannot open.
    return [launcher = QPointer(launcher)](const QUrl &link) {
        return launcher && launcher->canLaunch(link) && launcher->launch(link);
    };
}

void CompanyContactActions::tell(const QString &message) const
{
    if (_page)
        SnackBarHelper::show(_page, message);
}

void CompanyContactActions::open(const QUrl &link, const QString &couldNotOpen) const
{
    // The first test matters because calling an empty `std::function` throws; a missing launcher
    // counts as a failed launch.
    if (!_launcher || !_launcher(link))
        tell(couldNotOpen);
}

void CompanyContactActions::openWebsite(const Company &company) const
{
    // A missing website ends silently, whereas a missing email or phone number brings a message.
    if (!hasText(company.website))
        return;
    const AppLocalizations l10n = pageTexts(_page);
    // Only a web address opens: a stored value never starts another kind of program.
    const std::optional<QUrl> link = websiteLink(*company.website);
    if (!link) {
        tell(texts::couldNotOpenWebsite(l10n));
        return;
    }
    open(*link, texts::couldNotOpenWebsite(l10n));
}

void CompanyContactActions::sendEmail(const Company &company) const
{
    const AppLocalizations l10n = pageTexts(_page);
    if (!hasText(company.email)) {
        tell(texts::emailNotAvailable(l10n));
        return;
    }
    open(buildMailtoUri(*company.email), texts::couldNotOpenEmail(l10n));
}

void CompanyContactActions::openWhatsApp(const Company &company) const
{
    const AppLocalizations l10n = pageTexts(_page);
    // The number comes from `whatsappSource`, not directly from a field, and can be absent or
    // empty like the others.
    const std::optional<QString> number = whatsappSource(company);
    if (!hasText(number)) {
        tell(texts::whatsappNotAvailable(l10n));
        return;
    }
    open(whatsappChatLink(*number), texts::couldNotOpenWhatsApp(l10n));
}

void CompanyContactActions::makePhoneCall(const Company &company) const
{
    const AppLocalizations l10n = pageTexts(_page);
    if (!hasText(company.phone)) {
        tell(texts::phoneNotAvailable(l10n));
        return;
    }
    open(phoneCallLink(*company.phone), texts::couldNotMakeCall(l10n));
}

void CompanyContactActions::sendSms(const Company &company) const
{
    const AppLocalizations l10n = pageTexts(_page);
    if (!hasText(company.phone)) {
        tell(texts::phoneNotAvailable(l10n));
        return;
    }
    open(smsLink(*company.phone), texts::couldNotSendSms(l10n));
}

void CompanyContactActions::openInMaps(const Company &company) const
{
    // Tests whether both coordinates are present, not their values, so a latitude of 0 still opens
    // the map. This action calls the launcher directly and shows no message.
    if (!company.latitude || !company.longitude || !_launcher)
        return;
    _launcher(mapSearchLink(*company.latitude, *company.longitude));
}

void CompanyContactActions::shareCompany(const Company &company) const
{
    // The page is needed for the texts and for the copy itself, so nothing reaches the clipboard
    // once it is gone.
    if (_page)
        ClipboardHelper::copy(
            _page, pageTexts(_page), texts::checkOutCompany(pageTexts(_page), company.name));
}
