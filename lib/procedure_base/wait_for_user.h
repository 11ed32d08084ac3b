#pragma once

#include <chrono>
#include <functional>

#include "procedure_base/progress_token.h"

namespace vyk {

/// Asks the user a question and blocks the worker until the answer: `ask`
/// posts the question. Returns when the user resumed; raises
/// `progress_token::canceled` when the user canceled. A task already canceled
/// or paused leaves by its exception before anything is asked. A pause while
/// waiting changes nothing.
void wait_for_user(progress_token& token, const std::function<void()>& ask);

/// Waits `duration` unless a cancel or a pause comes first: then raises
/// `progress_token::canceled` or `progress_token::paused` at once (also when
/// the task is already canceled or paused). A resume meanwhile changes nothing.
void sleep_unless_stopped(progress_token& token, std::chrono::steady_clock::duration duration);

}  // namespace vyk
