#pragma once

class QObject;

namespace plugins {

class Registry;

/// Registers the plug-ins of this machine, owned by `owner`: the ones built here and, for the
/// facilities a desktop lacks, plug-ins that say they are unavailable.
void registerDesktopPlugins(Registry &registry, QObject *owner);

} // namespace plugins
