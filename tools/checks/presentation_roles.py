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


def is_holder(relative):
    return bool(HOLDER_NAME.search(relative))
