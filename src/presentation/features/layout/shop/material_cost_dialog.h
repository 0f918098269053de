#pragma once

#include "features/layout/domain/quote_draft.h"
#include "features/layout/shop/cut_list.h"
#include "features/layout/shop/cut_totals.h"
#include "ui/dialog.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace state {
class Container;
}

namespace ui {
class Button;
class TextField;
} // namespace ui

// What the drawing takes from the shop at the shop's own prices, with a markup; the prices are
// remembered for the project, and the priced lines can open a quote.
class MaterialCostDialog : public ui::Dialog {
    Q_OBJECT
public:
    using Quoted = std::function<void(const layout::CatalogQuoteDraft &)>;

    // The parts cut from the company's `stock`.
    MaterialCostDialog(state::Container &scope, QList<layout::CutPart> parts,
        const layout::CutStock &stock, QString projectId, QWidget *parent);

    // Opens the dialog over `parent` without waiting; `quoted` hears of the draft when the user
    // asks for a quote and the prices were saved.
    static void ask(state::Container &scope, QList<layout::CutPart> parts,
        const layout::CutStock &stock, QString projectId, QWidget *parent, Quoted quoted);

    [[nodiscard]] bool loading() const { return _loading; }

private:
    void buildContent();
    QWidget *rowOf(const layout::CutTotal &total);
    ui::TextField *fieldOf(const QString &key);
    void load();
    void follow();
    [[nodiscard]] QHash<QString, double> prices() const;
    void save(bool quote);

    state::Container &_scope;
    QList<layout::CutTotal> _totals;
    QString _projectId;
    Quoted _quoted;
    QHash<QString, ui::TextField *> _fields;
    QHash<QString, QLabel *> _lines;
    bool _loading = true;
    bool _saving = false;
    QWidget *_progress = nullptr;
    QWidget *_body = nullptr;
    QLabel *_loadError = nullptr;
    QLabel *_total = nullptr;
    ui::Button *_save = nullptr;
    ui::Button *_quote = nullptr;
};
