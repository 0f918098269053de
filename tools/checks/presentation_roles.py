"""Which presentation files hold state and which show it, told by their names, and what a
file includes to reach the backend. Shared by the checks and by tools/figures."""
import re

# A holder (provider, notifier, manager, holder) reads and writes for the widgets that watch it.
HOLDER_NAME = re.compile(r'_(provider|providers|notifier|notifiers|holder|holders|manager)\.(h|cpp)$')
DATA_INCLUDE = re.compile(
    r'^#include "((?:data/repositories|data/datasources)/[^"]+|core/network/api_client\.h)"',
    re.MULTILINE)
# A holder's build that watches or reads a repository or data source, or the client.
WATCHES_DATA = re.compile(
    r'\b(?:watch|read)\((\w*(?:Repository|Datasource|DataSource)\w*Provider|apiClientProvider)\)')
# What a build's signature holds: a notifier's build() or page fetch, or a function of its Ref.
BUILD_SIGNATURE = re.compile(r'\bbuild\(\)|\bfetchPage\(|\bRef\s*&')
WATCH_DATA = re.compile(
    r'\bwatch\((\w*(?:Repository|Datasource|DataSource)\w*Provider|apiClientProvider)\)')


def builds(text):
    """The bodies of the builds in one text: each brace whose signature (the text since the last
    statement or brace) is a build's, up to its closing brace."""
    for index, char in enumerate(text):
        if char != '{':
            continue
        start = max(text.rfind(';', 0, index), text.rfind('}', 0, index), text.rfind('{', 0, index))
        if not BUILD_SIGNATURE.search(text[start + 1:index]):
            continue
        depth = 0
        for end in range(index, len(text)):
            depth += {'{': 1, '}': -1}.get(text[end], 0)
            if depth == 0:
                yield text[index + 1:end]
                break


def build_reads_data(text):
    """Whether the text's builds watch or read the backend's data. Watching is done in builds
    only; a write method may read a data source to call it, which is no read of a build."""
    return bool(WATCH_DATA.search(text)) or any(WATCHES_DATA.search(body) for body in builds(text))


def is_holder(relative):
    return bool(HOLDER_NAME.search(relative))
