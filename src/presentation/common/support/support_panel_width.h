#pragma once

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// How the support panel stands beside the page.
enum class SupportPanelMode { closed, docked, overlay };

/// The panel's width: the stored width within 320 .. max(320, 0.7 × window width).
double supportPanelWidth(double storedWidth, double windowWidth);
/// Docked from a window 900 wide, laid over the page below that.
SupportPanelMode supportPanelMode(bool open, double windowWidth);
/// The width the docked panel takes from the page: 0 unless docked.
double dockedSupportPanelWidth(bool open, double storedWidth, double windowWidth);
/// The same, from the panel's current state.
double dockedSupportPanelWidth(state::Scope &scope, double windowWidth);
/// The width of the layer that holds the panel over the page: the panel and a 20 px margin when
/// the window is at least 600 wide and leaves 48 px of page, else the whole window.
double supportOverlayWidth(double panelWidth, double windowWidth);
