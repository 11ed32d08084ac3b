#include <gtest/gtest.h>

#include <malloc.h>

#include <barrier>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "pals/memory.h"

namespace {

// The arenas the allocator keeps, as its own report lists them.
int arena_count() {
    char* text = nullptr;
    std::size_t size = 0;
    FILE* out = open_memstream(&text, &size);
    malloc_info(0, out);
    std::fclose(out);
    const std::string report(text, size);
    std::free(text);
    int count = 0;
    for (std::size_t at = report.find("<heap nr="); at != std::string::npos; at = report.find("<heap nr=", at + 1)) {
        ++count;
    }
    return count;
}

// The cap must be set before any other thread of the process has allocated,
// as in the program, and arenas made by tests that ran before stay: the body
// runs in a fresh process of this program that runs only this test (gtest's
// "threadsafe" death-test style starts the program anew for it).
void share_the_capped_arenas() {
    vyk::mini_pals::limit_allocator_arenas();
    vyk::mini_pals::limit_allocator_arenas();  // a second call changes nothing

    constexpr int threads = 12;
    std::barrier all_holding(threads);
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i) {
        workers.emplace_back([&all_holding] {
            // Every thread holds a block while the others allocate theirs.
            std::vector<char> held(4096, 'x');
            all_holding.arrive_and_wait();
            if (held.back() != 'x') std::_Exit(2);
        });
    }
    for (std::thread& worker : workers) worker.join();

    const int arenas = arena_count();
    std::fprintf(stderr, "arenas: %d\n", arenas);
    std::_Exit(arenas <= vyk::mini_pals::allocator_arena_limit ? 0 : 1);
}

TEST(allocator_arenas, threads_allocating_at_once_share_the_capped_arenas) {
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(share_the_capped_arenas(), ::testing::ExitedWithCode(0), "arenas: ");
    GTEST_FLAG_SET(death_test_style, style);
}

}  // namespace
