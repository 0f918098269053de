#pragma once

#include "features/layout/domain/layout_document.h"

#include <QWidget>

#include <functional>
#include <optional>

/// One option of a box as the user changed it; the other two stay as they are.
struct BoxOptionChange {
    std::optional<QString> hinge;
    std::optional<bool> finishedEndLeft;
    std::optional<bool> finishedEndRight;
};

/// The options of the selected box the drawings mark: the side its door hinges on and its
/// finished ends. The panel keeps none of them: a chip shows its new state once the editor has
/// taken the change and shown the box again.
class BoxOptionsPanel : public QWidget {
    Q_OBJECT

public:
    using Change = std::function<void(const BoxOptionChange &)>;

    explicit BoxOptionsPanel(Change onChanged, QWidget *parent = nullptr);

    void setBox(const layout::BoxPlacement &box);

private:
    Change _onChanged;
    QString _shown;
};
