/*
 * Offers the QuickBooks methods still free to be linked and emits the id of the one chosen. The
 * constructor creates every part once; render() then runs on changes of the watched provider and
 * only switches which parts show: the loader, the error, the empty message or the choice. _chosen
 * and _linking decide together whether Link can be pressed, and they outlast a new read of the
 * list. The dialog does not close itself after the request; that is left to whoever receives the
 * signal.
 */
#include "presentation/features/settings/payments/methods/link_to_quickbooks_dialog.h"

#include "core/errors/error_messages.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/partner_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/payment_methods_settings.h"
#include "presentation/common/quickbooks/state/payment_method_mappings_notifier.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/features/settings/payments/methods/dialog_width.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMethodLinkWideFrom = 600;
constexpr int kMethodLinkWide = 520;
constexpr int kMethodLinkNarrow = 400;

} // namespace

QList<QuickBooksPaymentMethod> linkCandidates(const QList<QuickBooksPaymentMethod> &methods)
{
    QList<QuickBooksPaymentMethod> candidates;
    std::copy_if(methods.cbegin(), methods.cend(), std::back_inserter(candidates),
        [](const QuickBooksPaymentMethod &method) { return method.active && !method.isMapped; });
    return candidates;
}

LinkToQuickBooksDialog::LinkToQuickBooksDialog(
    state::Scope &scope, const PaymentMethod &method, QWidget *parent)
    : ui::Dialog(texts::linkPaymentMethod(pageTexts(parent), method.name), parent)
    , _scope(scope)
    , _loader(new AppLoader)
    , _message(new QLabel)
    , _failure(new ErrorState({}))
    , _prompt(new QLabel(texts::selectQbMethodToLink(pageTexts(parent))))
    , _choice(new AppDropdownField(pageTexts(parent), texts::qbPaymentMethod(pageTexts(parent))))
{
    setObjectName(u"linkToQuickBooksDialog"_s);
    setIconName(u"link"_s, QColor::fromRgba(fixedcolors::kForest));
    const AppLocalizations l10n = pageTexts(parent);
    _message->setObjectName(u"linkToQuickBooksMessage"_s);
    _message->setWordWrap(true);
    _message->setTextFormat(Qt::PlainText);
    _message->setAlignment(Qt::AlignCenter);
    keepMutedText(_message);
    _failure->setObjectName(u"linkToQuickBooksError"_s);
    _prompt->setWordWrap(true);
    _choice->setObjectName(u"linkToQuickBooksChoice"_s);
    _choice->setPrefixIcon(u"payment"_s);
    // _link is assigned further down in this constructor, so this callback must not run before
    // then.
    _choice->setOnChanged([this](const QVariant &value) {
        _chosen = value.toString();
        _choice->setValue(value);
        _link->setEnabled(!_linking);
    });
    // The casts give the braced list a single element type, since _loader is already held as a
    // QWidget pointer and the others are not. All parts go into the layout, and render() decides
    // which are visible.
    for (QWidget *part :
        { _loader, static_cast<QWidget *>(_message), static_cast<QWidget *>(_failure),
            static_cast<QWidget *>(_prompt), static_cast<QWidget *>(_choice) })
        contentLayout()->addWidget(part);
    auto *cancel = addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected);
    cancel->setObjectName(u"linkToQuickBooksCancel"_s);
    _link = addAction(texts::linkLabel(l10n), ActionRole::Primary);
    _link->setObjectName(u"linkToQuickBooksLink"_s);
    _link->setContainerColor(QColor::fromRgba(partnercolors::kQuickBooksGreen));
    _link->setEnabled(false);
    connect(_link, &QAbstractButton::clicked, this, [this] {
        if (!_chosen || _linking)
            return;
        // Set before the signal goes out, so a second click cannot ask again while the first
        // request is handled. Nothing in this class resets it: one dialog makes at most one
        // request.
        _linking = true;
        _link->setEnabled(false);
        emit linkRequested(*_chosen);
    });
    // Stays last, because render() touches every part made above, _link included.
    _methods = state::watch(
        scope, quickBooksPaymentMethodsProvider, this, [this](const auto &) { render(); });
}

void LinkToQuickBooksDialog::render()
{
    const AppLocalizations l10n = pageTexts(this);
    const auto methods = _scope.read(quickBooksPaymentMethodsProvider);
    // An error counts only when there is no list to show. If a later read fails while an earlier
    // list is still held, the choice stays on screen and the error is not shown.
    const bool failed = !methods.hasValue() && methods.error();
    _loader->setVisible(!methods.hasValue() && !failed);
    QList<QuickBooksPaymentMethod> candidates;
    if (methods.hasValue())
        candidates = linkCandidates(methods.value());
    if (failed) {
        _failure->setOptions({ .message
            = texts::errorLoadingQbMethods(l10n) + u": "_s + friendlyErrorMessage(methods.error()),
            .onRetry = [this] { _scope.invalidate(quickBooksPaymentMethodsProvider); },
            .compact = true,
            .failure = methods.error() });
    }
    _failure->setVisible(failed);
    _message->setText(texts::noAvailableQbMethods(l10n));
    // Needs a list that was read: an empty candidate list while loading or after a failure must
    // not claim that no method is available.
    _message->setVisible(methods.hasValue() && candidates.isEmpty());
    _prompt->setVisible(!candidates.isEmpty());
    _choice->setVisible(!candidates.isEmpty());
    QList<DropdownItem> items;
    for (const QuickBooksPaymentMethod &candidate : candidates)
        items.append({ .value = candidate.id, .text = candidate.name });
    _choice->setItems(items);
    // The items have just been replaced, so the earlier choice is put back on the field.
    if (_chosen)
        _choice->setValue(*_chosen);
    // A list that comes back without candidates disables Link even after a choice, as the dropdown
    // is then hidden.
    _link->setEnabled(_chosen && !_linking && !candidates.isEmpty());
}

QRect LinkToQuickBooksDialog::surfaceGeometry(const QSize &overlay) const
{
    // An overlay 599 wide asks for 400 and one 600 wide for 520; dialogSurfaceOfWidth still
    // narrows either to fit the margins.
    return dialogSurfaceOfWidth(*this, overlay,
        overlay.width() >= kMethodLinkWideFrom ? kMethodLinkWide : kMethodLinkNarrow);
}
