#pragma once

#include <gtest/gtest.h>

#include <string>

#include "transport/dc_exception.h"

namespace vyk::testing {

/// Runs `f` and checks that it throws the transport error with this message
/// and "where" word.
template <typename F>
void expect_dc_exception(F&& f, const std::string& message, const std::string& where) {
    try {
        f();
        ADD_FAILURE() << "no exception, expected " << message;
    } catch (const mini_pals::discovery_and_connection::dc_exception& e) {
        EXPECT_EQ(e.what(), message);
        EXPECT_EQ(std::string(e.where()), where);
    }
}

}  // namespace vyk::testing
