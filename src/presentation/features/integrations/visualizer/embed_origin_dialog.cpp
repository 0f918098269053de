#include "presentation/features/integrations/visualizer/embed_origin_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "l10n/texts/visualizer_settings.h"
#include "presentation/features/integrations/visualizer/visualizer_origins.h"

#include "ui/buttons/button.h"
#include "ui/text_field.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

constexpr int kOriginAdded = 10;
constexpr int kOriginCancelled = 11;

} // namespace

EmbedOriginDialog::EmbedOriginDialog(QStringList listed, QWidget *parent)
    : ui::Dialog(texts::visualizerAddOrigin(AppLocalizations::of(parent)), parent)
    , _listed(std::move(listed))
{
    const AppLocalizations l10n = AppLocalizations::of(parent);
    setObjectName(u"embedOriginDialog"_s);
    _field = new ui::TextField(texts::visualizerOrigin(l10n), this);
    _field->setObjectName(u"embedOriginField"_s);
    _field->setHint(texts::visualizerOriginExample(l10n));
    _field->setHelperMaxLines(3);
    contentLayout()->addWidget(_field);
    connect(_field->lineEdit(), &QLineEdit::returnPressed, this, &EmbedOriginDialog::add);
    connect(_field, &ui::TextField::textChanged, this, [this] { _field->setErrorText({}); });
    addAction(texts::cancel(l10n), ActionRole::Secondary, kOriginCancelled)
        ->setObjectName(u"embedOriginCancel"_s);
    _add = addAction(texts::add(l10n), ActionRole::Primary);
    _add->setObjectName(u"embedOriginAdd"_s);
    connect(_add, &ui::Button::clicked, this, &EmbedOriginDialog::add);
    _field->lineEdit()->setFocus();
}

void EmbedOriginDialog::add()
{
    const QString typed = _field->text().trimmed();
    if (typed.isEmpty()) {
        done(kOriginCancelled);
        return;
    }
    if (const std::optional<EmbedOriginRefusal> refusal = embedOriginRefusal(typed, _listed)) {
        _field->setErrorText(embedOriginRefusalText(AppLocalizations::of(this), *refusal));
        return;
    }
    _origin = typed;
    done(kOriginAdded);
}

std::optional<QString> EmbedOriginDialog::ask(QWidget *context, const QStringList &listed)
{
    EmbedOriginDialog dialog(listed, context);
    dialog.exec();
    return dialog.origin();
}
