"""Checks that the page-shape checks tell a holder from a widget, a token from a number, a
refresh handler from a refresh by hand, and hold their lists of exceptions to what they find."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_holder_failures  # noqa: E402
import check_holder_reads  # noqa: E402
import check_invalidations  # noqa: E402
import check_literal_spacings  # noqa: E402
import presentation_roles  # noqa: E402
import report  # noqa: E402


class TellsHoldersFromWidgets(unittest.TestCase):
    def test_by_the_file_name(self):
        cases = [
            ('src/presentation/common/quotes/quote_notifier.cpp', True),
            ('src/presentation/common/settings/company_settings_holders.h', True),
            ('src/presentation/common/notifications/access_request_manager.cpp', True),
            ('src/presentation/features/clients/client_list/clients_list_screen.cpp', False),
            ('src/presentation/features/quotes/quote_page/quote_provider_card.cpp', False),
        ]
        for path, holder in cases:
            with self.subTest(path=path):
                self.assertEqual(presentation_roles.is_holder(path), holder)

    def test_data_includes_and_nothing_else(self):
        text = ('#include "data/repositories/clients/client_repository.h"\n'
                '#include "data/models/clients/client.h"\n'
                '#include "core/network/api_client.h"\n'
                '#include "core/network/api_constants.h"\n'
                '// #include "data/datasources/x.h" in a comment is no include\n')
        self.assertEqual(presentation_roles.DATA_INCLUDE.findall(text),
                         ['data/repositories/clients/client_repository.h',
                          'core/network/api_client.h'])


class FindsLiteralSpacings(unittest.TestCase):
    def test_numbers_but_not_tokens_or_zero(self):
        cases = [
            ('layout->setSpacing(8);', True),
            ('layout->setContentsMargins(0, 0, 0, 0);', False),
            ('layout->setContentsMargins(t.spacing.md, 0, t.spacing.md, 0);', False),
            ('layout->setContentsMargins(t.spacing.xs + 2, 0, 0, 0);', True),
            ('row->addSpacing(ui::theme().spacing.sm);', False),
            ('grid->setHorizontalSpacing(wide ? 20 : t.spacing.md);', True),
            ('layout->setSpacing(kGap2);', False),
            ('layout->setSpacing(\n    16);', True),
        ]
        for text, literal in cases:
            with self.subTest(text=text):
                self.assertEqual(bool(list(check_literal_spacings.literal_spacings(text))), literal)


class FindsHandInvalidations(unittest.TestCase):
    def test_a_handler_or_a_reason_covers_it(self):
        cases = [
            ('void Page::save()\n{\n    _scope.invalidate(quoteProvider(id));\n}\n', [3]),
            ('connect(error, &ErrorState::retryRequested, this, [this] {\n'
             '    _scope.invalidate(listProvider);\n});\n', []),
            ('void Page::refresh()\n{\n    _scope.invalidate(listProvider);\n}\n', []),
            ('// Kept: the export is no backend read, so no notice reaches it.\n'
             '_scope.invalidate(exportProvider);\n', []),
            ('// no invalidate( in code here\n', []),
        ]
        for text, lines in cases:
            with self.subTest(text=text):
                self.assertEqual(list(check_invalidations.hand_invalidations(text)), lines)

    def test_a_notifier_asked_to_read_again_is_a_refresh_too(self):
        cases = [
            ('void Page::save()\n{\n    notifier->loadTickets();\n}\n', [3]),
            ('void Page::save()\n{\n    _scope.notifier(ticketProvider(id))->load();\n}\n', [3]),
            ('void Page::save()\n{\n    holder->loadPreview();\n}\n', [3]),
            ('void Page::reload()\n{\n    notifier->loadTickets();\n}\n', []),
            # The next page is more of the same read, not the read again.
            ('void Page::scrolled()\n{\n    notifier->loadNextPage();\n    held->loadMore();\n}\n',
             []),
            ('void Page::show()\n{\n    picture.loadFromData(bytes);\n}\n', []),
        ]
        for text, lines in cases:
            with self.subTest(text=text):
                self.assertEqual(list(check_invalidations.hand_invalidations(text)), lines)

    def test_only_the_enclosing_handler_covers_it(self):
        cases = [
            # A retry handler long enough that its name stands far above the call.
            ('void Page::retryLoad()\n{\n' + '    step();\n' * 12 +
             '    _scope.invalidate(p);\n}\n', []),
            # A retry handler that ended above does not cover the next function.
            ('void Page::retry() {}\nvoid Page::save()\n{\n    _scope.invalidate(p);\n}\n', [4]),
            # Nor does a retry named in a comment or a call before the write.
            ('void Page::save()\n{\n    retryLater();\n    _scope.invalidate(p);\n}\n', [4]),
            # A "Kept:" reason far above no longer speaks for the call.
            ('// Kept: an old reason.\n' + '\n' * check_invalidations.WINDOW +
             '_scope.invalidate(p);\n', [check_invalidations.WINDOW + 2]),
        ]
        for text, lines in cases:
            with self.subTest(text=text):
                self.assertEqual(list(check_invalidations.hand_invalidations(text)), lines)


class HoldsTheListsToWhatIsFound(unittest.TestCase):
    def listed(self, text):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        path = pathlib.Path(folder.name) / 'listed.txt'
        path.write_text(text, encoding='utf-8')
        return path

    def test_entries_need_their_reason(self):
        path = self.listed('# heading\n\na/b.cpp  # waits for its holder\n')
        self.assertEqual(report.read_listed(path), {'a/b.cpp': 3})
        with self.assertRaises(ValueError):
            report.read_listed(self.listed('a/b.cpp\n'))

    def test_an_entry_matching_nothing_is_reported(self):
        path = self.listed('a/b.cpp  # one\na/c.cpp  # two\n')
        stale = list(report.stale_entries(path, report.read_listed(path), {'a/b.cpp'}))
        self.assertEqual(len(stale), 1)
        self.assertIn('a/c.cpp', stale[0])

    def test_a_holder_watching_data_declares_reads_or_says_why(self):
        root = tempfile.TemporaryDirectory()
        self.addCleanup(root.cleanup)
        folder = pathlib.Path(root.name) / 'src/presentation/common/x'
        folder.mkdir(parents=True)
        watch = 'auto &repo = ref.watch(clientRepositoryProvider);\n'
        (folder / 'silent_provider.cpp').write_text(watch, encoding='utf-8')
        (folder / 'declared_provider.cpp').write_text(watch + 'ref.reads({u"clients"_s});\n',
                                                      encoding='utf-8')
        (folder / 'kept_provider.cpp').write_text(watch + '// Kept: no backend resource.\n',
                                                  encoding='utf-8')
        (folder / 'loader_provider.cpp').write_text(
            'QCoro::Task<X> load(state::Ref &ref, QString id)\n{\n'
            '    auto repo = ref.read(xRepositoryProvider);\n}\n', encoding='utf-8')
        (folder / 'writer_manager.cpp').write_text(
            'QCoro::Task<X> M::build()\n{\n    co_return X {};\n}\n'
            'QCoro::Task<> M::save(X x)\n{\n    auto source = read(xDatasourceProvider);\n}\n',
            encoding='utf-8')
        (folder / 'fetching_notifier.cpp').write_text(
            'QCoro::Task<> N::loadTickets(QString status)\n{\n'
            '    auto source = read(ticketsDatasourceProvider);\n'
            '    auto tickets = co_await source->getTickets(status);\n'
            '    setData(tickets);\n}\n', encoding='utf-8')
        (folder / 'saving_notifier.cpp').write_text(
            'QCoro::Task<> N::save(X x)\n{\n'
            '    auto source = read(ticketsDatasourceProvider);\n'
            '    co_await source->saveTicket(x);\n'
            '    setData(x);\n}\n', encoding='utf-8')
        self.assertEqual(
            sorted(check_holder_reads.holders_without_reads(pathlib.Path(root.name))),
            ['src/presentation/common/x/fetching_notifier.cpp',
             'src/presentation/common/x/loader_provider.cpp',
             'src/presentation/common/x/silent_provider.cpp'])


class FindsFailuresShownByHand(unittest.TestCase):
    def test_a_failure_view_or_text_of_a_watched_value(self):
        cases = [
            ('auto *error = new ErrorState({ .title = t });\n', [1]),
            ('ErrorStateOptions options;\n', [1]),
            ('label->setText(friendlyErrorMessage(tickets.error()));\n', [1]),
            ('label->setText(apiErrorUserMessage(state->error(), l10n));\n', [1]),
            ('_area->show(tickets, retry, isEmpty, build);\n', []),
            # A write's failure is the snack bar's, through runAction.
            ('SnackBarHelper::showError(this, apiErrorUserMessage(failure, l10n));\n', []),
            ('// an ErrorState in a comment is none\n', []),
        ]
        for text, lines in cases:
            with self.subTest(text=text):
                self.assertEqual(list(check_holder_failures.failures_by_hand(text)), lines)


if __name__ == '__main__':
    unittest.main()
