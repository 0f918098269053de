#!/usr/bin/env python3
"""Checks which folders may include which: the dependency levels of the source tree.

platform/ and backend/ never include the application; in src/, presentation may include data and
core, data may include the layout domain and core, never the reverse; the layout domain uses no
widgets; a feature under
presentation/features/ includes nothing of another feature (only pages/, which joins them into
the pages module, may); app/, which the program holds, reaches the pages only through the
module's table (pages/pages_module.h) and includes no feature;
presentation/common/ includes no feature, and its generic widgets (presentation/common/widgets/)
know no record, provider, state or other part of common; a sub-folder of core includes only the
core sub-folders declared before it.
Prints file:line of every include that breaks a rule and exits non-zero when there is one.
"""
import re
import sys

import report

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')
APP_TOP_FOLDERS = ('app/', 'pages/', 'core/', 'data/', 'l10n/', 'presentation/', 'features/', 'host/')


def app_layer(include):
    """The application layer an include names, or None when it names no application file."""
    if include == 'main.h':
        return 'app'
    for folder in APP_TOP_FOLDERS:
        if include.startswith(folder):
            return folder.rstrip('/')
    return None


# For a file in the first folder, the application layers it must not include.
RULES = [
    ('platform/', {'app', 'pages', 'core', 'data', 'l10n', 'presentation', 'features', 'host'}),
    ('backend/', {'app', 'pages', 'core', 'data', 'l10n', 'presentation', 'features', 'host'}),
    ('src/core/', {'app', 'pages', 'data', 'presentation', 'features', 'host'}),
    ('src/l10n/', {'app', 'pages', 'data', 'presentation', 'features', 'host'}),
    ('src/features/layout/domain/', {'app', 'pages', 'data', 'presentation', 'host'}),
    ('src/data/', {'app', 'pages', 'presentation', 'host'}),
    ('src/features/', {'app', 'pages', 'presentation', 'host'}),
    ('src/presentation/', {'app', 'pages', 'host'}),
    ('src/pages/', {'app', 'host'}),
]

APP = 'src/app/'
# What the program's own start-up may include of the pages module.
PAGES_TABLE = 'pages/pages_module.h'

WIDGET_FREE = ('src/features/layout/domain/',)
WIDGET_INCLUDE = re.compile(r'^(QtWidgets/|Q(Widget|Dialog|Label|PushButton|LineEdit|Layout|'
                            r'VBoxLayout|HBoxLayout|GridLayout|MainWindow|Application|'
                            r'AbstractButton|ScrollArea|ComboBox)\b)')


CORE = 'src/core/'
CORE_INCLUDE = re.compile(r'^core/([^/]+)/')

# The floors of core, lowest first.
CORE_FLOORS = [
    'config',      # the build's settings and where outside services live
    'constants',   # fixed values: the application's, icons, locales
    'utils',       # plain helpers over Qt, JSON, dates, numbers and texts
    'pdf',         # the PDF kit: pages of flowing blocks written to bytes
    'route_ids',   # the pages' paths, each written once, and their typed ids
    'errors',      # failures: exceptions, their texts, their log and report
    'enums',       # values shared by records
    'tasks',       # coroutine helpers: owned work, waits, next turn
    'storage',     # what the application keeps: preferences, secrets, remembered values
    'network',     # the REST client, its paths, headers and interceptors
    'providers',   # the state container's application-wide providers
    'navigation',  # moving between pages from a widget
    'router',      # the routes, their ids and the redirect
    'services',    # what the application does through the container and the platform
    'theme',       # colours, shapes and the application theme
    'shortcuts',   # keyboard shortcuts
]


def core_floor(relative):
    """The core sub-folder a source file lies in, or None outside a core sub-folder."""
    if not relative.startswith(CORE):
        return None
    parts = relative[len(CORE):].split('/')
    return parts[0] if len(parts) > 1 else None


def core_floor_violation(floor, include):
    """Why an include from the core floor `floor` breaks the floors' order, or None."""
    match = CORE_INCLUDE.match(include)
    if not floor or not match or match.group(1) == floor:
        return None
    target = match.group(1)
    if floor not in CORE_FLOORS:
        return f'core/{floor} is not a declared floor of core'
    if target not in CORE_FLOORS:
        return f'core/{target} is not a declared floor of core'
    if CORE_FLOORS.index(target) > CORE_FLOORS.index(floor):
        return f'core/{target} lies above core/{floor}'
    return None


FEATURES = 'src/presentation/features/'
FEATURE_INCLUDE = re.compile(r'^presentation/features/([^/]+)/')


COMMON = 'src/presentation/common/'
GENERIC_WIDGETS = 'src/presentation/common/widgets/'
# An asynchronous value is something a widget shows; the container that makes one is not.
GENERIC_WIDGET_FORBIDDEN = re.compile(r'^(data/|state/(?!async_value\.h$)|.*_(provider|notifier)s?\.h$|'
                                      r'presentation/common/(?!widgets/))')


def own_feature(relative):
    """The feature folder a source file lies in, or None outside presentation/features."""
    if not relative.startswith(FEATURES):
        return None
    parts = relative[len(FEATURES):].split('/')
    return parts[0] if len(parts) > 1 else None


def includes(text):
    """Each include of a file as (line number, included path)."""
    for number, line in enumerate(text.splitlines(), start=1):
        match = INCLUDE.match(line)
        if match:
            yield number, match.group(1)


def violations(root):
    for relative, text in report.sources(root, ('src', 'platform', 'backend')):
        feature = own_feature(relative)
        floor = core_floor(relative)
        for number, include in includes(text):
            where = f'{relative}:{number}'
            for folder, forbidden in RULES:
                if relative.startswith(folder) and app_layer(include) in forbidden:
                    yield f'{where}: includes "{include}", which its layer may not use'
            if relative.startswith(WIDGET_FREE) and WIDGET_INCLUDE.match(include):
                yield f'{where}: includes "{include}"; the layout domain uses no widgets'
            reason = core_floor_violation(floor, include)
            if reason:
                yield f'{where}: includes "{include}"; {reason}'
            if relative.startswith(APP) and (include.startswith('presentation/features/') or (
                    app_layer(include) == 'pages' and include != PAGES_TABLE)):
                yield (f'{where}: includes "{include}"; the program reaches the pages only '
                       f'through {PAGES_TABLE}')
            if relative.startswith(COMMON) and include.startswith('presentation/features/'):
                yield f'{where}: includes "{include}"; common parts include no feature'
            if relative.startswith(GENERIC_WIDGETS) and GENERIC_WIDGET_FORBIDDEN.match(include):
                yield (f'{where}: includes "{include}"; generic widgets know no record, '
                       f'provider or state')
            other = FEATURE_INCLUDE.match(include)
            if feature and other and other.group(1) != feature:
                yield (f'{where}: includes "{include}" of the feature {other.group(1)}; '
                       f'features share only what lies outside presentation/features')


if __name__ == '__main__':
    sys.exit(report.run(violations, 'layering violation(s)'))
