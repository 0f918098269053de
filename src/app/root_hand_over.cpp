/*
 * Forwards only the first request to the stored callback; the flag is set before the call, so a
 * re-entrant request returns early.
 */
#include "app/root_hand_over.h"

RootHandOver::RootHandOver(std::function<void()> handOver)
    : _handOver(std::move(handOver))
{ }

void RootHandOver::startApp()
{
    if (_started)
        return;
    _started = true;
    _handOver();
}
