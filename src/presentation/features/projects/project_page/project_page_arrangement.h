#pragma once

#include "presentation/features/projects/project_page/project_detail_preferences.h"

#include <QList>

/// One position of the page's arrangement: the header block, a card, or a placeholder that
/// takes a column position and shows nothing.
struct ProjectPageSlot {
    enum class Kind { header, card, emptySlot };
    Kind kind = Kind::card;
    ProjectDetailCardId card = ProjectDetailCardId::progressTimeline;

    static ProjectPageSlot header() { return { Kind::header }; }
    static ProjectPageSlot emptySlot() { return { Kind::emptySlot }; }
    static ProjectPageSlot of(ProjectDetailCardId card) { return { Kind::card, card }; }
    bool operator==(const ProjectPageSlot &) const = default;
};

/// What decides the arrangement.
struct ProjectPageLayoutInput {
    double width = 0;
    bool rowsLayout = false;
    ProjectDetailPrefs prefs;
    QList<ProjectDetailCardId> switchedOff; // by the company
    bool hasPhases = false;
};

/// Where the cards stand: a single list below 900 wide (no columns), else the children of the
/// fixed columns, with what stands below them at the whole width.
struct ProjectPageArrangement {
    int columnCount = 0; // 0: the narrow list
    bool rows = false; // one column, at most 1040 wide and centred
    QList<ProjectPageSlot> positions;
    QList<ProjectDetailCardId> below; // two of them stand side by side

    [[nodiscard]] bool isNarrow() const { return columnCount == 0; }
    bool operator==(const ProjectPageArrangement &) const = default;
};

inline constexpr int kProjectPageWideFrom = 900;
inline constexpr int kProjectPageSpacing = 16;
inline constexpr int kProjectPageRowsMaxWidth = 1040;

/// 0 below 900 wide; 1 in rows mode; else as many 380-wide columns as fit, 1 to 4.
int projectPageColumnCount(double width, bool rowsLayout);
/// Whether the card shows: not hidden by the user nor switched off by the company; the
/// phases card also needs a phase.
bool projectCardVisible(const ProjectPageLayoutInput &input, ProjectDetailCardId card);
ProjectPageArrangement arrangeProjectPage(const ProjectPageLayoutInput &input);
/// The indexes of `count` children dealt in turn into `columns` columns (at least one).
QList<QList<int>> fixedColumnSlots(int count, int columns);
