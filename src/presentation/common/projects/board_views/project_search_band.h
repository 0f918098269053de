#pragma once

#include "data/models/projects/project.h"

#include <QWidget>

#include <functional>

class ProjectSearchDropdown;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The board's search band: the project search field with room around it, on the band's own
/// surface with a bottom border unless embedded. It filters nothing on the board; choosing a
/// project hands it to `onSelected`.
class ProjectSearchBand : public QWidget {
    Q_OBJECT
public:
    ProjectSearchBand(state::Scope &scope, bool embedded,
        std::function<void(const Project &)> onSelected, QWidget *parent = nullptr);

    [[nodiscard]] ProjectSearchDropdown *dropdown() const { return _dropdown; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool _embedded;
    ProjectSearchDropdown *_dropdown;
};
