#pragma once

#include "presentation/features/integrations/quickbooks/sync_preview/sync_preview_sections.h"

#include <QStringList>
#include <QWidget>

#include <functional>

namespace ui {
class Button;
class Checkbox;
} // namespace ui

/// The orders a preview offers for export, each with its box, and one button that selects
/// them all or, with all selected, none.
class SyncOrderSelection : public QWidget {
    Q_OBJECT
public:
    using Changed = std::function<void(const QStringList &selected)>;

    SyncOrderSelection(const nlohmann::ordered_json &orders, QStringList selected,
        const PreviewMoney &money, Changed changed, QWidget *parent = nullptr);

    [[nodiscard]] const QStringList &selected() const { return _selected; }

private:
    void toggleAll();
    void setSelected(QStringList selected);

    QStringList _listed;
    QStringList _selected;
    QList<ui::Checkbox *> _boxes;
    ui::Button *_all;
    Changed _changed;
};
