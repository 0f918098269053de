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


# A holder's method that reads the backend and keeps what it read as the holder's state.
READS_SOURCE = re.compile(
    r'\bread\((\w*(?:Repository|Datasource|DataSource)\w*Provider|apiClientProvider)\)')
FETCH_CALL = re.compile(r'(?:->|\.)\s*(?:get|fetch|load|list|search|find)[A-Z]\w*\(')
KEEPS_STATE = re.compile(r'\bset(?:Data|Value|State)\(|\bstate\s*=')
FUNCTION_SIGNATURE = re.compile(r'\)\s*(?:const\s*)?(?:override\s*)?(?:->\s*[\w:<>, ]+)?$')
CONTROL = re.compile(r'\b(?:if|for|while|switch|catch)\s*\(')


def functions(text):
    """(signature, body) of each function body in one text: each brace whose signature (the text
    since the last statement or brace) ends in a parameter list that no control statement opens."""
    for index, char in enumerate(text):
        if char != '{':
            continue
        start = max(text.rfind(';', 0, index), text.rfind('}', 0, index), text.rfind('{', 0, index))
        signature = text[start + 1:index].strip()
        if not FUNCTION_SIGNATURE.search(signature) or CONTROL.search(signature):
            continue
        depth = 0
        for end in range(index, len(text)):
            depth += {'{': 1, '}': -1}.get(text[end], 0)
            if depth == 0:
                yield signature, text[index + 1:end]
                break


def method_fetches_data(text):
    """Whether a method of the holder that is no build reads the backend (a get, fetch, load,
    list, search or find of a repository or data source) and keeps the answer as its state."""
    return any(not BUILD_SIGNATURE.search(signature) and READS_SOURCE.search(body)
               and FETCH_CALL.search(body) and KEEPS_STATE.search(body)
               for signature, body in functions(text))


def build_reads_data(text):
    """Whether the text's builds watch or read the backend's data. Watching is done in builds
    only; a write method may read a data source to call it, which is no read of a build."""
    return bool(WATCH_DATA.search(text)) or any(WATCHES_DATA.search(body) for body in builds(text))


def is_holder(relative):
    return bool(HOLDER_NAME.search(relative))
