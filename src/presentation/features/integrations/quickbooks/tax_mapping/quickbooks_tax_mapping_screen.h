#pragma once

#include "data/models/accounting/quickbooks_tax_mappings.h"
#include "presentation/common/quickbooks/state/tax_category_mappings_notifier.h"

#include "state/subscription.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QWidget>

#include <optional>

class AppDropdownField;
class HolderArea;
class SaveButtonBar;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
class CircularProgress;
} // namespace ui

/// The QuickBooks tax code each line-item tax category is exported with, and the import of
/// QuickBooks' tax codes. A pick is kept on the page until saved; Save sends only the categories
/// changed since the last save, and a refused save keeps them for another try.
class QuickBooksTaxMappingScreen : public QWidget {
    Q_OBJECT
public:
    explicit QuickBooksTaxMappingScreen(state::Scope &scope, QWidget *parent = nullptr);

    /// The categories picked and not saved yet, with their codes, as Save sends them.
    [[nodiscard]] const TaxCategoryCodes &pendingChoices() const { return _pending; }

private:
    void render();
    void retry();
    template <typename T> bool showsUnsettled(const T &value);
    QWidget *buildContent();
    QWidget *buildTaxCodesCard();
    QWidget *buildMappingsCard();
    QWidget *categoryRow(const QString &category);
    void choose(const QString &category, const QVariant &value);
    void showImporting();
    void showSaveState();
    void importTaxCodes();
    void saveAllMappings();

    state::Scope &_scope;
    HolderArea *_body;
    SaveButtonBar *_saveBar;
    QList<QuickBooksTaxCode> _codes;
    QList<QuickBooksTaxCategoryMapping> _stored;
    TaxCategoryCodes _pending;
    QMap<QString, QPointer<AppDropdownField>> _fields;
    QPointer<ui::Button> _importButton;
    QPointer<ui::CircularProgress> _importProgress;
    bool _importing = false;
    bool _saving = false;
    bool _listsWatched = false;
    state::Subscription _connection;
    state::Subscription _taxCodes;
    state::Subscription _mappings;
};
