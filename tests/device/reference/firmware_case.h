#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace firmware_reference {

struct expected_command {
    std::string name;
    std::string setter;
    std::string getter;
};

struct expected_resume_point {
    std::uint32_t offset;
    std::uint32_t running_checksum;
    std::size_t command_index;
};

/// One update file, the parameters of its stream and the stream it must give.
struct firmware_case {
    std::string prefix;
    bool resume;
    bool batched;
    int blocks_per_sync;
    int block_size;
    std::uint32_t variant;
    std::uint32_t product_id;
    std::uint32_t build_number;
    std::vector<std::uint8_t> file;
    std::vector<expected_command> commands;
    std::vector<expected_resume_point> resume_points;
};

}  // namespace firmware_reference
