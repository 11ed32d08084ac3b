/*
 * Drives the demo amplifier shim only through its text protocol. Each command ends in ";". A
 * setter is answered with a bare ";", a query with its key and value, and an unknown key with "!"
 * and the key. The tests check how the upload keys switch VYKVAL, what reset() empties, and which
 * indices the indexed keys accept.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "shim_test_support.h"
#include "transport/demo/device_shim_ven_ia.h"

using shim_test::send_and_read;
using vyk::device_shim::device_shim_ven_ia;

namespace {

// The "{}" configuration sets no key, so every answer below comes from values the shim fills in
// itself.
std::unique_ptr<device_shim_ven_ia> blank_amplifier() {
    return std::make_unique<device_shim_ven_ia>("", std::istringstream("{}"));
}

}  // namespace

TEST(device_shim_ven_ia, upload_start_and_finish_switch_the_validity) {
    auto amp = blank_amplifier();
    // Each step runs on the state the step before left. PRGS1 values "0" and "01" leave VYKVAL at
    // 1, while "1" drops it to 0. PRGF1 values "0" and "21" leave it at 0, while "1" raises it
    // again. An empty PRGS1 value keeps it.
    const struct {
        const char* sent;
        const char* expected;
    } steps[] = {
        {"PRGS10;VYKVAL?;", ";VYKVAL1;"},
        {"PRGS101;VYKVAL?;", ";VYKVAL1;"},  // a later 1 does not count
        {"PRGS11;VYKVAL?;", ";VYKVAL0;"},
        {"PRGF10;PRGF121;VYKVAL?;", ";;VYKVAL0;"},
        {"PRGF11;VYKVAL?;PRGF1?;", ";VYKVAL1;PRGF11;"},
        {"PRGS1;VYKVAL?;PRGS1?;", ";VYKVAL1;PRGS1;"},
    };
    for (const auto& s : steps) {
        EXPECT_EQ(send_and_read(*amp, s.sent), s.expected) << s.sent;
    }
}

TEST(device_shim_ven_ia, connection_reset_empties_the_upload_keys_but_keeps_the_validity) {
    auto amp = blank_amplifier();
    EXPECT_EQ(send_and_read(*amp, "PRGS11;PRGB1ABCDEF0123;PRGB1?;"), ";;PRGB1ABCDEF0123;");
    EXPECT_EQ(send_and_read(*amp, "CTRL1;VYKSAV1;"), ";;");
    amp->reset();
    // After reset() the upload keys read back as "0" or empty, and CTRL and VYKSAV are 0 again.
    // VYKVAL is still the 0 that PRGS11 set.
    EXPECT_EQ(send_and_read(*amp, "PRGS1?;PRGF1?;PRGB1?;VYKVAL?;CTRL?;VYKSAV?;"),
              "PRGS10;PRGF1;PRGB1;VYKVAL0;CTRL0;VYKSAV0;");
}

TEST(device_shim_ven_ia, indexed_keys) {
    auto amp = blank_amplifier();
    EXPECT_EQ(send_and_read(*amp, "VYKSLS03?;VYKXOS32?;VYKXOS33?;VYKPNM3?;ISN01?;"),
              "VYKSLS030.0;VYKXOS3280;!VYKXOS33;VYKPNM3Profile4;ISN01Phono(MM);");
}

TEST(device_shim_ven_ia, each_memory_stores_a_phase_and_a_polarity_per_subwoofer_output) {
    auto amp = blank_amplifier();
    EXPECT_EQ(send_and_read(*amp, "VYKSPH00?;VYKSPO31?;VYKSPH02?;VYKSPO40?;"), "VYKSPH000;VYKSPO310;!VYKSPH02;!VYKSPO40;");
    // Writing memory 3, output 1 leaves output 0 of the same memory at 0, so each pair is stored
    // on its own.
    EXPECT_EQ(send_and_read(*amp, "VYKSPH3122.5;VYKSPO311;VYKSPH31?;VYKSPO31?;VYKSPH30?;"),
              ";;VYKSPH3122.5;VYKSPO311;VYKSPH300;");
}
