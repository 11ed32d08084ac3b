// Capture devices over ALSA. A device is opened through its "hw:" name, which
// gives it to one program at a time and never converts: the recorder gets
// exactly the format it asks for or a failure. The recording level is the
// card's capture mixer control.

#include <alsa/asoundlib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "pals/audio/capture_endpoint.h"

namespace vyk::mini_pals {
namespace {

// Takes ALSA's negative error codes (or a positive errno) alike; the unplug codes become
// device_invalidated and every other goes through result_from_errno.
std::int32_t from_alsa(long error) {
    const int e = static_cast<int>(error < 0 ? -error : error);
    // What ALSA answers once the device was unplugged.
    if (e == ENODEV || e == ENXIO || e == ESHUTDOWN) return capture_result::device_invalidated;
    return result_from_errno(e);
}

// Packets of 20 ms, the unit of the buffer event; the ring holds four of them,
// so that a late wake-up of the capture thread loses nothing.
constexpr std::uint32_t packets_per_second = 50;
// At 48000 Hz a packet is 960 frames and the ring asks for 3840; the device may round both, and
// initialize reads the period back.
constexpr snd_pcm_uframes_t packets_in_ring = 4;

// Capture over one opened PCM handle, which it owns and closes when destroyed. The calls go
// initialize once, then start, and then per packet wait, next_packet_size and get_buffer; stop and
// reset pause or rearm the stream.
class alsa_capture_client final : public capture_client {
public:
    explicit alsa_capture_client(snd_pcm_t* pcm) : pcm_(pcm) {}
    ~alsa_capture_client() override { snd_pcm_close(pcm_); }
    alsa_capture_client(const alsa_capture_client&) = delete;
    alsa_capture_client& operator=(const alsa_capture_client&) = delete;

    // Accepts only 16-bit integer PCM with no padding: block_align must be 2 * channels, so 4 for
    // stereo. On any failure initialized_ stays false.
    std::int32_t initialize(const capture_format& format) override {
        if (initialized_) return capture_result::already_initialized;
        if (!format.pcm || format.bits_per_sample != 16 || format.valid_bits_per_sample != 16 ||
            format.channels == 0 || format.block_align != 2 * format.channels || format.samples_per_sec == 0) {
            return capture_result::unsupported_format;
        }
        snd_pcm_hw_params_t* hw = nullptr;
        snd_pcm_hw_params_alloca(&hw);
        int err = snd_pcm_hw_params_any(pcm_, hw);
        if (err < 0) return from_alsa(err);
        // Every one of these must hold exactly; a device that would need a
        // conversion does not capture the format.
        if (snd_pcm_hw_params_set_rate_resample(pcm_, hw, 0) < 0 ||
            snd_pcm_hw_params_set_access(pcm_, hw, SND_PCM_ACCESS_RW_INTERLEAVED) < 0 ||
            snd_pcm_hw_params_set_format(pcm_, hw, SND_PCM_FORMAT_S16) < 0 ||
            snd_pcm_hw_params_set_channels(pcm_, hw, format.channels) < 0 ||
            snd_pcm_hw_params_set_rate(pcm_, hw, format.samples_per_sec, 0) < 0) {
            return capture_result::unsupported_format;
        }
        // One packet of frames, at least 1: 8000 Hz gives 160, and a rate below 50 Hz would give 0
        // and is raised to 1.
        snd_pcm_uframes_t period = std::max<snd_pcm_uframes_t>(1, format.samples_per_sec / packets_per_second);
        int dir = 0;
        err = snd_pcm_hw_params_set_period_size_near(pcm_, hw, &period, &dir);
        if (err < 0) return from_alsa(err);
        snd_pcm_uframes_t ring = period * packets_in_ring;
        err = snd_pcm_hw_params_set_buffer_size_near(pcm_, hw, &ring);
        if (err < 0) return from_alsa(err);
        // Installs the whole configuration; EINVAL here means the device takes no such
        // combination, which counts as an unsupported format.
        err = snd_pcm_hw_params(pcm_, hw);
        if (err < 0) return err == -EINVAL ? capture_result::unsupported_format : from_alsa(err);
        // The _near calls may have moved the period, so the value the device took is read back; it
        // is the packet size used everywhere after.
        err = snd_pcm_hw_params_get_period_size(hw, &period, &dir);
        if (err < 0) return from_alsa(err);

        snd_pcm_sw_params_t* sw = nullptr;
        snd_pcm_sw_params_alloca(&sw);
        snd_pcm_uframes_t boundary = 0;
        // avail_min of one period makes poll wake only once a whole packet can be read.
        if ((err = snd_pcm_sw_params_current(pcm_, sw)) < 0 ||
            (err = snd_pcm_sw_params_set_avail_min(pcm_, sw, period)) < 0 ||
            (err = snd_pcm_sw_params_get_boundary(sw, &boundary)) < 0 ||
            // Started explicitly, never by a read.
            (err = snd_pcm_sw_params_set_start_threshold(pcm_, sw, boundary)) < 0 ||
            (err = snd_pcm_sw_params(pcm_, sw)) < 0) {
            return from_alsa(err);
        }
        // These descriptors are what wait polls; fds_ stays empty until here, so wait answers
        // false before a successful initialize.
        const int count = snd_pcm_poll_descriptors_count(pcm_);
        if (count <= 0) return from_alsa(count < 0 ? count : -EIO);
        fds_.resize(static_cast<std::size_t>(count));
        if ((err = snd_pcm_poll_descriptors(pcm_, fds_.data(), static_cast<unsigned int>(count))) < 0) {
            return from_alsa(err);
        }
        period_ = static_cast<std::uint32_t>(period);
        // One period of interleaved samples: 960 frames in stereo take 1920 values. get_buffer
        // reads into it and hands out a pointer to it.
        samples_.assign(static_cast<std::size_t>(period) * format.channels, 0);
        initialized_ = true;
        return capture_result::ok;
    }

    std::int32_t buffer_size(std::uint32_t& frames) override {
        if (!initialized_) return capture_result::not_initialized;
        frames = period_;
        return capture_result::ok;
    }

    std::int32_t start() override {
        if (!initialized_) return capture_result::not_initialized;
        int err = 0;
        // snd_pcm_drop leaves the stream set up but not prepared, so a start after stop prepares
        // it first; a freshly configured stream is already prepared.
        if (snd_pcm_state(pcm_) != SND_PCM_STATE_PREPARED && (err = snd_pcm_prepare(pcm_)) < 0) return from_alsa(err);
        err = snd_pcm_start(pcm_);
        return err < 0 ? from_alsa(err) : capture_result::ok;
    }

    std::int32_t stop() override {
        if (!initialized_) return capture_result::not_initialized;
        // Dropping discards the frames not yet read.
        const int err = snd_pcm_drop(pcm_);
        return err < 0 ? from_alsa(err) : capture_result::ok;
    }

    std::int32_t reset() override {
        if (!initialized_) return capture_result::not_initialized;
        int err = snd_pcm_drop(pcm_);
        if (err >= 0) err = snd_pcm_prepare(pcm_);
        // The gap flag belongs to the stream that was dropped, so it is cleared; the stream is
        // left prepared, not started.
        discontinuity_ = false;
        return err < 0 ? from_alsa(err) : capture_result::ok;
    }

    // True on any poll event, and also when poll itself fails (-1); false on timeout.
    bool wait(std::uint32_t timeout_ms) override {
        if (fds_.empty()) return false;
        // Clamped so that the value fits poll's int timeout.
        const int timeout = static_cast<int>(std::min<std::uint32_t>(timeout_ms, 1u << 30));
        // An interruption or an error state wakes the thread; the packet calls
        // that follow tell what happened.
        return ::poll(fds_.data(), fds_.size(), timeout) != 0;
    }

    // Reports either zero or exactly one period, never a part of one.
    std::int32_t next_packet_size(std::uint32_t& frames) override {
        frames = 0;
        if (!initialized_) return capture_result::not_initialized;
        // After a system suspend or an overrun the device stays in that state:
        // poll() keeps waking at once and no packet ever comes, so the state is
        // recovered here rather than waited out.
        switch (snd_pcm_state(pcm_)) {
            case SND_PCM_STATE_DISCONNECTED:
                return capture_result::device_invalidated;
            case SND_PCM_STATE_SUSPENDED:
                return recover(-ESTRPIPE);
            case SND_PCM_STATE_XRUN:
                return recover(-EPIPE);
            default:
                break;
        }
        const snd_pcm_sframes_t avail = snd_pcm_avail_update(pcm_);
        // The same stopped states can show up only here, after the state check.
        if (avail == -EPIPE || avail == -ESTRPIPE) return recover(static_cast<int>(avail));
        if (avail < 0) return from_alsa(avail);
        // Only a whole period counts: with 900 of 960 frames available the answer is 0.
        if (static_cast<snd_pcm_uframes_t>(avail) >= period_) frames = period_;
        return capture_result::ok;
    }

    // Reads one period without blocking; -EAGAIN gives zero frames and success. When the read hits
    // an overrun or suspend, the recovery's gap flag is reported in this same call, on a packet of
    // zero frames.
    std::int32_t get_buffer(const std::int16_t*& data, std::uint32_t& frames, std::uint32_t& flags) override {
        data = samples_.data();
        frames = 0;
        flags = 0;
        if (!initialized_) return capture_result::not_initialized;
        const snd_pcm_sframes_t got = snd_pcm_readi(pcm_, samples_.data(), period_);
        if (got == -EPIPE || got == -ESTRPIPE) {
            const std::int32_t hr = recover(static_cast<int>(got));
            if (failed(hr)) return hr;
        } else if (got < 0 && got != -EAGAIN) {
            return from_alsa(got);
        } else if (got > 0) {
            frames = static_cast<std::uint32_t>(got);
        }
        if (discontinuity_) flags |= capture_packet_flag::data_discontinuity;
        discontinuity_ = false;
        return capture_result::ok;
    }

    // Nothing to hand back: the samples are in samples_, valid until the next get_buffer.
    std::int32_t release_buffer(std::uint32_t) override { return capture_result::ok; }

private:
    // Samples were lost (the ring overflowed, or the system slept): capture
    // goes on, and the next packet says that the signal has a gap.
    std::int32_t recover(int error) {
        // Lets ALSA prepare or resume the stream without printing; since the start threshold is
        // the boundary, a prepared stream would never start by reading, so it is started here.
        int err = snd_pcm_recover(pcm_, error, 1);
        if (err >= 0 && snd_pcm_state(pcm_) == SND_PCM_STATE_PREPARED) err = snd_pcm_start(pcm_);
        if (err < 0) return from_alsa(err);
        discontinuity_ = true;
        return capture_result::ok;
    }

    // Owned: closed by the destructor.
    snd_pcm_t* pcm_;
    bool initialized_ = false;
    // Frames per packet as the device set them; 0 until initialize succeeds.
    std::uint32_t period_ = 0;
    std::vector<std::int16_t> samples_;
    std::vector<pollfd> fds_;
    bool discontinuity_ = false;
};

// The level and mute of a card's capture mixer control. A card without one
// (or one without a dB scale) has a fixed level of 0 dB: setting it does
// nothing and succeeds, as for a device whose level cannot be changed.
//
// ALSA reports every change of a control without saying who made it. A change
// that leaves the control as this object last set it is taken as the one this
// object made (and reported with the context it was made with); any other is
// another program's.
class alsa_endpoint_volume final : public endpoint_volume {
public:
    alsa_endpoint_volume() = default;
    // Writing to the eventfd wakes the watcher's poll through fds[0]; it is joined before the
    // descriptor and the mixer it uses are closed.
    ~alsa_endpoint_volume() override {
        if (watcher_.joinable()) {
            const std::uint64_t one = 1;
            [[maybe_unused]] const auto written = ::write(wake_fd_, &one, sizeof one);
            watcher_.join();
        }
        if (wake_fd_ >= 0) ::close(wake_fd_);
        if (mixer_ != nullptr) snd_mixer_close(mixer_);
    }
    alsa_endpoint_volume(const alsa_endpoint_volume&) = delete;
    alsa_endpoint_volume& operator=(const alsa_endpoint_volume&) = delete;

    // Opens the mixer of the card named `ctl` ("hw:CARD=...").
    std::int32_t open(const std::string& ctl) {
        // A failed open leaves no mixer, so the destructor closes nothing.
        int err = snd_mixer_open(&mixer_, 0);
        if (err < 0) {
            mixer_ = nullptr;
            return from_alsa(err);
        }
        // On failure here the mixer stays open and the destructor closes it.
        if ((err = snd_mixer_attach(mixer_, ctl.c_str())) < 0 || (err = snd_mixer_selem_register(mixer_, nullptr, nullptr)) < 0 ||
            (err = snd_mixer_load(mixer_)) < 0) {
            return from_alsa(err);
        }
        choose_elements();
        // With neither control there is no callback and no watcher thread; every call then
        // succeeds on the fixed 0 dB level.
        if (level_ == nullptr && switch_ == nullptr) return capture_result::ok;
        for (snd_mixer_elem_t* elem : {level_, switch_}) {
            if (elem == nullptr) continue;
            // The callback runs inside snd_mixer_handle_events on the watcher thread and finds
            // this object through the private pointer.
            snd_mixer_elem_set_callback(elem, &alsa_endpoint_volume::on_element_event);
            snd_mixer_elem_set_callback_private(elem, this);
        }
        // The state at open counts as this object's own until a set call records another.
        own_ = read_state();
        wake_fd_ = ::eventfd(0, EFD_CLOEXEC);
        if (wake_fd_ < 0) return from_alsa(errno);
        const int count = snd_mixer_poll_descriptors_count(mixer_);
        if (count <= 0) return from_alsa(count < 0 ? count : -EIO);
        // Slot 0 is the wake descriptor and the mixer's follow; watch relies on that order.
        std::vector<pollfd> fds(static_cast<std::size_t>(count) + 1);
        fds[0] = {wake_fd_, POLLIN, 0};
        if ((err = snd_mixer_poll_descriptors(mixer_, fds.data() + 1, static_cast<unsigned int>(count))) < 0) {
            return from_alsa(err);
        }
        // Started last, after every member it reads is set; the destructor joins it before any of
        // them goes away.
        watcher_ = std::thread([this, fds = std::move(fds)]() mutable { watch(std::move(fds)); });
        return capture_result::ok;
    }

    // ALSA gives dB in hundredths. With raw 0..64 over -1600..3000, the step is 46 / 64 = 0.71875
    // dB; a missing level control gives 0..0 with a step of 1.
    std::int32_t volume_range(float& min_db, float& max_db, float& step_db) override {
        std::lock_guard lock(mutex_);
        if (gone_) return capture_result::device_invalidated;
        if (level_ == nullptr) {
            min_db = 0.0f;
            max_db = 0.0f;
            step_db = 1.0f;
            return capture_result::ok;
        }
        long raw_min = 0;
        long raw_max = 0;
        long db_min = 0;
        long db_max = 0;
        snd_mixer_selem_get_capture_volume_range(level_, &raw_min, &raw_max);
        snd_mixer_selem_get_capture_dB_range(level_, &db_min, &db_max);
        long lowest = raw_min;
        // A scale whose lowest value mutes starts one step above it.
        if (db_min <= SND_CTL_TLV_DB_GAIN_MUTE && raw_max > raw_min) {
            lowest = raw_min + 1;
            snd_mixer_selem_ask_capture_vol_dB(level_, lowest, &db_min);
        }
        min_db = static_cast<float>(db_min) / 100.0f;
        max_db = static_cast<float>(db_max) / 100.0f;
        step_db = raw_max > lowest ? static_cast<float>(db_max - db_min) / 100.0f / static_cast<float>(raw_max - lowest)
                                   : 1.0f;
        // Also catches a zero, negative or NaN step.
        if (!(step_db > 0.0f)) step_db = 1.0f;
        return capture_result::ok;
    }

    // The level goes to ALSA in hundredths of a dB, rounded: -3.456 dB becomes -346.
    std::int32_t set_level_db(float level_db, event_context context) override {
        if (!std::isfinite(level_db)) return capture_result::invalid_argument;
        std::lock_guard lock(mutex_);
        if (gone_) return capture_result::device_invalidated;
        if (level_ == nullptr) return capture_result::ok;
        const int err = snd_mixer_selem_set_capture_dB_all(level_, std::lround(level_db * 100.0f), 0);
        // Recorded after the call, with its context, so that the watcher can tell the resulting
        // event from another program's change.
        note_own_change(context);
        return err < 0 ? from_alsa(err) : capture_result::ok;
    }

    std::int32_t level_db(float& level) override {
        std::lock_guard lock(mutex_);
        if (gone_) return capture_result::device_invalidated;
        level = 0.0f;
        if (level_ == nullptr) return capture_result::ok;
        long db = 0;
        // Only the channel SND_MIXER_SCHN_MONO is read, whatever other channels the control has.
        const int err = snd_mixer_selem_get_capture_dB(level_, SND_MIXER_SCHN_MONO, &db);
        if (err < 0) return from_alsa(err);
        level = static_cast<float>(db) / 100.0f;
        return capture_result::ok;
    }

    std::int32_t set_level_scalar(float level, event_context context) override {
        // Written this way a NaN fails the check as well.
        if (!(level >= 0.0f && level <= 1.0f)) return capture_result::invalid_argument;
        std::lock_guard lock(mutex_);
        if (gone_) return capture_result::device_invalidated;
        if (level_ == nullptr) return capture_result::ok;
        long raw_min = 0;
        long raw_max = 0;
        snd_mixer_selem_get_capture_volume_range(level_, &raw_min, &raw_max);
        // With raw 0..64, 0.5 gives 32 and 0.33 gives lround(21.12) = 21.
        const long raw = raw_min + std::lround(static_cast<double>(level) * static_cast<double>(raw_max - raw_min));
        const int err = snd_mixer_selem_set_capture_volume_all(level_, raw);
        note_own_change(context);
        return err < 0 ? from_alsa(err) : capture_result::ok;
    }

    std::int32_t set_mute(bool mute, event_context context) override {
        std::lock_guard lock(mutex_);
        if (gone_) return capture_result::device_invalidated;
        if (switch_ == nullptr) return capture_result::ok;
        // An ALSA capture switch at 1 captures, so muting writes 0.
        const int err = snd_mixer_selem_set_capture_switch_all(switch_, mute ? 0 : 1);
        note_own_change(context);
        return err < 0 ? from_alsa(err) : capture_result::ok;
    }

    // Null is refused and an observer already registered is not added twice.
    std::int32_t register_observer(std::shared_ptr<volume_observer> observer) override {
        if (!observer) return capture_result::invalid_argument;
        std::lock_guard lock(mutex_);
        if (std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) {
            observers_.push_back(std::move(observer));
        }
        return capture_result::ok;
    }

    std::int32_t unregister_observer(const std::shared_ptr<volume_observer>& observer) override {
        std::lock_guard lock(mutex_);
        observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
        return capture_result::ok;
    }

private:
    // Raw per-channel values of both controls; compared whole to tell this object's changes from
    // others.
    struct element_state {
        std::vector<long> volumes;
        std::vector<int> switches;
        friend bool operator==(const element_state&, const element_state&) = default;
    };

    // The capture control with a dB scale, by the names cards give it, and the
    // switch that mutes it (its own, or the card's first capture switch).
    void choose_elements() {
        // Lower rank wins: "Capture" before "Mic" before any other name; with equal rank the first
        // element found is kept, since the comparisons are strict.
        auto rank = [](const char* name) {
            const std::string n = name != nullptr ? name : "";
            if (n == "Capture") return 0;
            if (n == "Mic") return 1;
            return 2;
        };
        int level_rank = 3;
        int switch_rank = 3;
        for (snd_mixer_elem_t* elem = snd_mixer_first_elem(mixer_); elem != nullptr; elem = snd_mixer_elem_next(elem)) {
            if (snd_mixer_selem_is_active(elem) == 0) continue;
            const int r = rank(snd_mixer_selem_get_name(elem));
            long db_min = 0;
            long db_max = 0;
            // A level control needs a capture volume with a real dB range; one whose dB range is
            // empty is skipped.
            if (snd_mixer_selem_has_capture_volume(elem) != 0 &&
                snd_mixer_selem_get_capture_dB_range(elem, &db_min, &db_max) == 0 && db_max > db_min &&
                r < level_rank) {
                level_ = elem;
                level_rank = r;
            }
            if (snd_mixer_selem_has_capture_switch(elem) != 0 && r < switch_rank) {
                switch_ = elem;
                switch_rank = r;
            }
        }
        // The level control's own switch wins over any other chosen above.
        if (level_ != nullptr && snd_mixer_selem_has_capture_switch(level_) != 0) switch_ = level_;
    }

    element_state read_state() const {
        element_state state;
        // Channels are visited in a fixed order and only those each element has, so two states of
        // the same controls line up value by value.
        for (int ch = 0; ch <= SND_MIXER_SCHN_LAST; ++ch) {
            const auto channel = static_cast<snd_mixer_selem_channel_id_t>(ch);
            if (level_ != nullptr && snd_mixer_selem_has_capture_channel(level_, channel) != 0) {
                long value = 0;
                snd_mixer_selem_get_capture_volume(level_, channel, &value);
                state.volumes.push_back(value);
            }
            if (switch_ != nullptr && snd_mixer_selem_has_capture_channel(switch_, channel) != 0) {
                int value = 0;
                snd_mixer_selem_get_capture_switch(switch_, channel, &value);
                state.switches.push_back(value);
            }
        }
        return state;
    }

    void note_own_change(event_context context) {
        own_ = read_state();
        own_context_ = context;
    }

    // Runs on the watcher thread while it holds mutex_. SND_CTL_EVENT_MASK_REMOVE has every bit
    // set, so it is compared whole rather than tested as a bit.
    static int on_element_event(snd_mixer_elem_t* elem, unsigned int mask) {
        auto* self = static_cast<alsa_endpoint_volume*>(snd_mixer_elem_get_callback_private(elem));
        if (self == nullptr) return 0;
        if (mask == SND_CTL_EVENT_MASK_REMOVE) {
            self->gone_ = true;
        } else if ((mask & SND_CTL_EVENT_MASK_VALUE) != 0) {
            self->changed_ = true;
        }
        return 0;
    }

    // Waits without a timeout; an event on the wake descriptor, a descriptor error or a failed
    // event dispatch ends the thread, the last two also marking the control gone.
    void watch(std::vector<pollfd> fds) {
        const auto count = static_cast<unsigned int>(fds.size() - 1);
        for (;;) {
            if (::poll(fds.data(), fds.size(), -1) < 0) {
                if (errno == EINTR) continue;
                return;
            }
            if (fds[0].revents != 0) return;
            event_context context;
            std::vector<std::shared_ptr<volume_observer>> observers;
            {
                std::lock_guard lock(mutex_);
                unsigned short revents = 0;
                snd_mixer_poll_descriptors_revents(mixer_, fds.data() + 1, count, &revents);
                if ((revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
                    gone_ = true;
                    return;
                }
                // Cleared before dispatching so that only this round's value events count.
                changed_ = false;
                if (snd_mixer_handle_events(mixer_) < 0) {
                    gone_ = true;
                    return;
                }
                if (gone_) return;
                if (!changed_) continue;
                // A state equal to the last one this object set carries that call's context; any
                // other carries an empty context.
                context = read_state() == own_ ? own_context_ : event_context{};
                observers = observers_;
            }
            // Observers are called outside the lock, from a copy of the list, so that one may call
            // back into this object without deadlock.
            volume_notification notification{context};
            for (const auto& observer : observers) observer->on_notify(&notification);
        }
    }

    // Guards the mixer, both flags, own_ and the observers between the watcher thread and the
    // callers.
    std::mutex mutex_;
    snd_mixer_t* mixer_ = nullptr;
    snd_mixer_elem_t* level_ = nullptr;
    snd_mixer_elem_t* switch_ = nullptr;
    element_state own_;
    event_context own_context_;
    bool changed_ = false;
    // The control was removed (the card was unplugged).
    bool gone_ = false;
    std::vector<std::shared_ptr<volume_observer>> observers_;
    int wake_fd_ = -1;
    std::thread watcher_;
};

// Opened non-blocking, so the open answers busy at once and later reads return -EAGAIN instead of
// waiting; the client takes ownership of the handle.
std::int32_t open_client(const std::string& pcm_name, std::unique_ptr<capture_client>& client) {
    snd_pcm_t* pcm = nullptr;
    // A device that another program holds answers busy at once.
    const int err = snd_pcm_open(&pcm, pcm_name.c_str(), SND_PCM_STREAM_CAPTURE, SND_PCM_NONBLOCK);
    if (err < 0) return from_alsa(err);
    client = std::make_unique<alsa_capture_client>(pcm);
    return capture_result::ok;
}

// Only letters, digits, '_' and '-', so the id can be placed in a device name and a path as it
// stands.
bool is_card_id(const std::string& id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

class alsa_card_endpoint final : public capture_endpoint {
public:
    // Card 1 with id "Mic2" gives "hw:CARD=Mic2", "hw:CARD=Mic2,DEV=0,SUBDEV=0" and
    // "/proc/asound/Mic2"; with an unusable id, "hw:1", "hw:1,0,0" and "/proc/asound/card1".
    alsa_card_endpoint(int card, const std::string& card_id, std::string card_name, int device, std::string pcm_name)
        : card_name_(std::move(card_name)), pcm_name_(std::move(pcm_name)) {
        // The card's id names the same card in the device name and in
        // /proc/asound; its number may be another card's after a replug.
        const std::string key = is_card_id(card_id) ? "CARD=" + card_id : std::to_string(card);
        ctl_ = "hw:" + key;
        // One subdevice by name: without it ALSA opens any free one, and a
        // second open of a card with several would not answer busy.
        pcm_ = ctl_ + (is_card_id(card_id) ? ",DEV=" : ",") + std::to_string(device) +
               (is_card_id(card_id) ? ",SUBDEV=0" : ",0");
        proc_ = "/proc/asound/" + (is_card_id(card_id) ? card_id : "card" + std::to_string(card));
    }

    std::string adapter_name() override { return card_name_; }
    std::string description() override { return pcm_name_; }

    // No /proc/asound at all gives an empty text and success; a missing card folder means the card
    // is gone; a card without a usbid file is not USB and gives an empty text. At most 64 bytes
    // are read.
    std::int32_t usb_id_text(std::string& text) override {
        text.clear();
        std::error_code ec;
        if (!std::filesystem::exists("/proc/asound", ec)) return capture_result::ok;
        if (!std::filesystem::is_directory(proc_, ec)) return capture_result::device_invalidated;
        std::ifstream in(proc_ + "/usbid", std::ios::binary);
        if (!in) return capture_result::ok;
        char buffer[64];
        in.read(buffer, sizeof buffer);
        text.assign(buffer, static_cast<std::size_t>(in.gcount()));
        return capture_result::ok;
    }

    std::int32_t activate_client(std::unique_ptr<capture_client>& client) override { return open_client(pcm_, client); }

    // Each call opens a new mixer and watcher thread for the card.
    std::int32_t activate_volume(std::shared_ptr<endpoint_volume>& volume) override {
        auto opened = std::make_shared<alsa_endpoint_volume>();
        const std::int32_t hr = opened->open(ctl_);
        if (failed(hr)) return hr;
        volume = std::move(opened);
        return capture_result::ok;
    }

private:
    std::string card_name_;
    std::string pcm_name_;
    std::string ctl_;
    std::string pcm_;
    std::string proc_;
};

// A device known only by a PCM name: no card, so no adapter name, no USB id, and a volume object
// never opened, which acts as a fixed 0 dB level.
class alsa_pcm_endpoint final : public capture_endpoint {
public:
    alsa_pcm_endpoint(std::string pcm_name, std::string description)
        : pcm_name_(std::move(pcm_name)), description_(std::move(description)) {}

    std::string adapter_name() override { return {}; }
    std::string description() override { return description_; }
    std::int32_t usb_id_text(std::string& text) override {
        text.clear();
        return capture_result::ok;
    }
    std::int32_t activate_client(std::unique_ptr<capture_client>& client) override {
        return open_client(pcm_name_, client);
    }
    std::int32_t activate_volume(std::shared_ptr<endpoint_volume>& volume) override {
        volume = std::make_shared<alsa_endpoint_volume>();
        return capture_result::ok;
    }

private:
    std::string pcm_name_;
    std::string description_;
};

class alsa_capture_endpoints final : public capture_endpoint_provider {
public:
    // Walks every card that can be opened and offers each of its devices that has a capture
    // stream; the info objects are freed on every return by the unique_ptrs.
    std::int32_t enumerate(std::vector<std::shared_ptr<capture_endpoint>>& endpoints) override {
        endpoints.clear();
        snd_ctl_card_info_t* card_info_raw = nullptr;
        snd_pcm_info_t* pcm_info_raw = nullptr;
        // When only the second allocation fails, the first is freed here.
        if (snd_ctl_card_info_malloc(&card_info_raw) < 0 || snd_pcm_info_malloc(&pcm_info_raw) < 0) {
            if (card_info_raw != nullptr) snd_ctl_card_info_free(card_info_raw);
            return result_from_errno(ENOMEM);
        }
        const std::unique_ptr<snd_ctl_card_info_t, void (*)(snd_ctl_card_info_t*)> card_info(card_info_raw,
                                                                                             snd_ctl_card_info_free);
        const std::unique_ptr<snd_pcm_info_t, void (*)(snd_pcm_info_t*)> pcm_info(pcm_info_raw, snd_pcm_info_free);
        int card = -1;
        for (;;) {
            const int err = snd_card_next(&card);
            if (err < 0) return from_alsa(err);
            if (card < 0) break;
            snd_ctl_t* ctl = nullptr;
            // A card this user may not open is not offered.
            if (snd_ctl_open(&ctl, ("hw:" + std::to_string(card)).c_str(), 0) < 0) continue;
            if (snd_ctl_card_info(ctl, card_info.get()) < 0) {
                snd_ctl_close(ctl);
                continue;
            }
            const std::string id = snd_ctl_card_info_get_id(card_info.get());
            const std::string name = snd_ctl_card_info_get_name(card_info.get());
            int device = -1;
            // The device number becomes -1 after the last device.
            while (snd_ctl_pcm_next_device(ctl, &device) >= 0 && device >= 0) {
                snd_pcm_info_set_device(pcm_info.get(), static_cast<unsigned int>(device));
                snd_pcm_info_set_subdevice(pcm_info.get(), 0);
                snd_pcm_info_set_stream(pcm_info.get(), SND_PCM_STREAM_CAPTURE);
                if (snd_ctl_pcm_info(ctl, pcm_info.get()) < 0) continue;  // playback only
                endpoints.push_back(std::make_shared<alsa_card_endpoint>(card, id, name, device,
                                                                         snd_pcm_info_get_name(pcm_info.get())));
            }
            snd_ctl_close(ctl);
        }
        return capture_result::ok;
    }
};

}  // namespace

// A new provider each call; it holds no state between enumerations.
std::shared_ptr<capture_endpoint_provider> make_alsa_capture_endpoints() {
    return std::make_shared<alsa_capture_endpoints>();
}

// Any PCM name ALSA understands can be given here; it is not checked until a client is activated.
std::shared_ptr<capture_endpoint> make_alsa_pcm_endpoint(std::string pcm_name, std::string description) {
    return std::make_shared<alsa_pcm_endpoint>(std::move(pcm_name), std::move(description));
}

}  // namespace vyk::mini_pals
