#pragma once

#include "data/models/clients/client.h"
#include "l10n/app_localizations.h"

#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;

namespace ui {
class FlowLayout;
class TextField;
} // namespace ui

/// The four dealer types as chips, or a label of the user's own. It holds no value: it shows
/// what it is given and reports each choice.
class DealerTypeSelector : public QWidget {
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void(std::optional<DealerType>)> onType;
        std::function<void(std::optional<QString>)> onCustom;
    };

    DealerTypeSelector(
        const AppLocalizations &l10n, Callbacks callbacks, QWidget *parent = nullptr);

    void setValue(std::optional<DealerType> type, std::optional<QString> custom);
    [[nodiscard]] bool isEditing() const { return _editing; }

private:
    void render();
    void submitCustom();
    void stopEditing();

    const AppLocalizations _l10n;
    Callbacks _callbacks;
    std::optional<DealerType> _type;
    std::optional<QString> _custom;
    bool _editing = false;
    ui::FlowLayout *_chips;
    QWidget *_entry;
    ui::TextField *_customInput;
};
