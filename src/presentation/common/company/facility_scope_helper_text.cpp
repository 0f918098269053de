/*
 * Shows a hint with a close button and remembers when it has been closed. The first hint built in
 * a run reads the stored flag into cachedDismissed(), and later ones reuse that value without
 * touching the preferences. dismiss() updates the cache, hides the hint and then stores the flag.
 */
#include "presentation/common/company/facility_scope_helper_text.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "prefs/preferences.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// Shared by every hint of the run: not yet read, shown (false) or closed (true).
std::optional<bool> &cachedDismissed()
{
    // A function-local static gives the whole process one value, made on first use; callers assign
    // through the returned reference.
    static std::optional<bool> dismissed;
    return dismissed;
}

// A value that cannot be read keeps the hint hidden.
bool readHintDismissed(const prefs::Preferences *store)
{
    // Without a store a closed hint could not be remembered, so it counts as closed. The
    // constructor caches this answer too, and it holds until resetCache().
    if (!store)
        return true;
    try {
        // A key never written gives false, so the hint shows until it is first closed.
        return store->getBool(QString::fromLatin1(FacilityScopeHelperText::kDismissedKey))
            .value_or(false);
    } catch (const prefs::TypeMismatch &) {
        return true;
    }
}

} // namespace

FacilityScopeHelperText::FacilityScopeHelperText(prefs::Preferences *store, QWidget *parent)
    : QWidget(parent)
    , _store(store)
{
    setObjectName(u"facilityScopeHelper"_s);
    if (!cachedDismissed())
        cachedDismissed() = readHintDismissed(_store);
    const ui::Theme &t = ui::theme();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.xs);
    auto *text = new QLabel(texts::facilityScopeHelper(pageTexts(parent)));
    text->setObjectName(u"facilityScopeHelperText"_s);
    text->setWordWrap(true);
    QFont font = t.font(t.text.bodySmall);
    font.setPixelSize(11);
    text->setFont(font);
    keepMutedText(text);
    row->addWidget(text, 1);
    auto *close = new ui::IconButton(u"close"_s);
    close->setObjectName(u"facilityScopeHelperClose"_s);
    connect(close, &ui::IconButton::clicked, this, &FacilityScopeHelperText::dismiss);
    row->addWidget(close, 0, Qt::AlignTop);
    setVisible(!*cachedDismissed());
}

void FacilityScopeHelperText::resetCache()
{
    cachedDismissed().reset();
}

void FacilityScopeHelperText::dismiss()
{
    // Set even without a store, so that hints built later in this run start hidden.
    cachedDismissed() = true;
    hide();
    if (_store)
        _store->setBool(QString::fromLatin1(kDismissedKey), true);
}
