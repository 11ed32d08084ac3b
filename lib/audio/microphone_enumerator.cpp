/*
 * Lists and opens microphones by delegating to a capture enumerator, which the stored factory
 * builds only when it is first needed and which is then kept. Each list passes the device's demo
 * flag as it reads at that moment, so a refresh checks the flag again.
 */
#include "audio/microphone_enumerator.h"

#include <stdexcept>
#include <utility>

namespace vyk {

std::vector<microphone_descriptor> microphone_enumerator_proc_impl::list() {
    // The enumerator is built once and reused, so the enumerator that made a list is the same one
    // that later opens its entries by index.
    if (!enumerator_) enumerator_ = make_();
    return enumerator_->list(is_demo_());
}

std::shared_ptr<microphone_handle> microphone_enumerator_proc_impl::open(std::size_t index,
                                                                         const microphone_descriptor& descriptor) {
    return open_with_calibration(index, descriptor, {}, {});
}

std::shared_ptr<microphone_handle> microphone_enumerator_proc_impl::open_with_calibration(
    std::size_t index, const microphone_descriptor& descriptor, std::string calibration_file_path,
    std::string calibration_serial) {
    // Opening needs the entries of a list; before the first there are none.
    if (!enumerator_) enumerator_ = make_();
    return enumerator_->open(index, descriptor, calibration_file_path, calibration_serial);
}

microphone_enumerator_proc_impl::enumerator_factory microphone_enumerator_proc_impl::default_factory() {
    // Returns a factory, not an enumerator, so no sound card is touched until the first list or
    // open.
    return [] { return mini_pals::acap::make_windows_capture_enumerator(); };
}

}  // namespace vyk
