#pragma once

#include <functional>

#include "procedure_base/progress_token.h"

namespace vyk {

/// Asks the user a question and blocks the worker until the answer: `ask`
/// posts the question. Returns when the user resumed; raises
/// `progress_token::canceled` when the user canceled. A task already canceled
/// or paused leaves by its exception before anything is asked. A pause while
/// waiting changes nothing.
void wait_for_user(progress_token& token, const std::function<void()>& ask);

}  // namespace vyk
