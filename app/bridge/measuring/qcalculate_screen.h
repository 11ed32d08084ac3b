#pragma once

#include <functional>
#include <future>
#include <memory>

#include "file_management/project_record.h"

#include "bridge/screens/qsub_screen.h"
#include "bridge/widgets/qprompt.h"

namespace vyk3_qml_cpp {

/// The wizard's calculating step: calculates the corrections on a copy of the
/// open project on the worker pool, then puts the copy in the project's place
/// and moves on. A calculation that fails is reported and the step left
/// through its cancel path, with the open project as it was.
class qcalculate_screen : public qsub_screen {
    Q_OBJECT
    /// The calculation was canceled (or failed): the step waits for Cancel.
    Q_PROPERTY(bool calculation_canceled READ calculation_canceled NOTIFY work_state_changed)

public:
    /// The calculation run on the working copy; `vyk::file::calculate` by default.
    using calculation = std::function<void(vyk::file&, const vyk::calculations::calculator_base_args&)>;

    qcalculate_screen(back_end_base& back_end, qprompt* prompt);
    ~qcalculate_screen() override;

    void show_help() override;

    void set_calculation(calculation c) { calculation_ = std::move(c); }

    bool calculation_canceled() const noexcept { return state() == canceled; }

protected:
    void prepare() override;
    void do_work() override;
    bool cancel_work() override { return !busy(); }
    void clean_up() override;

private:
    void calculated();
    /// `silent`: the speaker whose measurements hold no signal, when that
    /// was why.
    void failed(const QString& reason, const vyk::speaker* silent);

    qprompt* prompt_;
    calculation calculation_;
    std::unique_ptr<vyk::file> working_;
    std::future<void> pending_task_;
};

}  // namespace vyk3_qml_cpp
