#pragma once

/// Lets assistive tools read a settings row list as a list of its shown rows: each row an item
/// named by its title, described by its second line, that can be pressed. Installed once.
void installSettingsRowListAccessibility();
