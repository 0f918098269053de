#pragma once

/// The widths the workflow designer lays itself out by, from the room it is given.
namespace designerlayout {

/// The panel stands beside the flow from this body width on; below it, it covers the flow.
inline constexpr int kWideBodyWidth = 900;

[[nodiscard]] bool isWideBody(int bodyWidth);
/// The stage panel beside the flow: 28 % of the body, kept between 420 and 560.
[[nodiscard]] int panelWidth(int bodyWidth);
/// A stage node of the flow: 14 % of the window, kept between 120 and 150; 120 below 400.
[[nodiscard]] int stageNodeWidth(int windowWidth);

} // namespace designerlayout
