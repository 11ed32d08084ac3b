/*
 * Tests the layering checker against the real tree, read through the macros VYK_LAYERING_MANIFEST
 * and VYK_SOURCE_ROOT. It also tests it against a small tree held in memory that each test bends
 * to break one rule, matching the exact lines reported. The family-name check runs on the real
 * tree and on a throwaway tree of empty files in the temporary folder.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <unistd.h>

#include <fstream>
#include <map>
#include <string>

#include "layering/layering_check.h"

namespace fs = std::filesystem;
using namespace vyk::testing::layering;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST(layering, the_tree_includes_only_what_each_module_links_and_has_no_cycle) {
    const auto m = read_manifest(VYK_LAYERING_MANIFEST, VYK_SOURCE_ROOT);
    // More than ten targets keeps an empty or misread manifest from passing as a tree with no
    // problems.
    ASSERT_GT(m.targets.size(), 10u);
    const auto problems = check_layering(m, disk_files());
    EXPECT_THAT(problems, IsEmpty());
}

namespace {

// A small tree held in memory: lib/low, lib/mid (links low), lib/high (links
// mid) and the platform layer with its Linux folder.
struct fixture_tree {
    // Keyed by absolute path under the fake root /p; access serves reads and header listings from
    // this map alone.
    std::map<fs::path, std::string> files;
    manifest m;

    // Passes as built: high.cpp's include of low/low.h resolves under /p/lib and is allowed
    // because vyk_low is in vyk_high's closure through vyk_mid.
    fixture_tree() {
        m.root = "/p";
        add_module("vyk_pals", "/p/lib/pals", {}, {"/p/lib/pals/linux/impl.cpp"});
        add_module("vyk_low", "/p/lib/low", {"vyk_pals"}, {"/p/lib/low/low.cpp"});
        add_module("vyk_mid", "/p/lib/mid", {"vyk_low"}, {"/p/lib/mid/mid.cpp"});
        add_module("vyk_high", "/p/lib/high", {"vyk_mid"}, {"/p/lib/high/high.cpp"});
        files["/p/lib/pals/api.h"] = "";
        files["/p/lib/pals/linux/impl.cpp"] = "#include \"pals/api.h\"\n";
        files["/p/lib/low/low.h"] = "";
        files["/p/lib/low/low.cpp"] = "#include \"low/low.h\"\n";
        files["/p/lib/mid/mid.h"] = "#include \"low/low.h\"\n";
        files["/p/lib/mid/mid.cpp"] = "#include \"mid/mid.h\"\n";
        files["/p/lib/high/high.cpp"] = "#include \"mid/mid.h\"\n#include \"low/low.h\"\n";
    }

    void add_module(const std::string& name, const fs::path& folder, std::vector<std::string> links,
                    std::vector<fs::path> sources) {
        m.targets[name] = target_entry{true, folder, std::move(links), std::move(sources)};
    }

    file_access access() const {
        file_access a;
        // Like disk_files, with the same lexical below test, but lists only .h files.
        a.headers_below = [this](const fs::path& folder) {
            std::vector<fs::path> out;
            for (const auto& [path, text] : files) {
                const auto rel = path.lexically_relative(folder);
                if (!rel.empty() && *rel.begin() != ".." && path.extension() == ".h") out.push_back(path);
            }
            return out;
        };
        a.read = [this](const fs::path& p) -> std::optional<std::string> {
            const auto it = files.find(p);
            if (it == files.end()) return std::nullopt;
            return it->second;
        };
        return a;
    }

    // A fresh access each call, so edits to files and m made after construction are seen.
    std::vector<std::string> check() const { return check_layering(m, access()); }
};

}  // namespace

TEST(layering, a_tree_that_keeps_its_layers_passes) {
    EXPECT_THAT(fixture_tree().check(), IsEmpty());
}

TEST(layering, an_include_that_runs_upwards_is_refused) {
    fixture_tree t;
    // Exactly one line: includes into module headers are not followed, so low.h is checked only as
    // a header vyk_low owns, not again from mid or high.
    t.files["/p/lib/low/low.h"] = "#include \"mid/mid.h\"\n";
    EXPECT_THAT(t.check(), ElementsAre(HasSubstr("lib/low/low.h (vyk_low) includes mid/mid.h of vyk_mid")));
}

TEST(layering, a_source_including_a_module_it_does_not_link_is_refused) {
    fixture_tree t;
    // vyk_side links only vyk_pals, so vyk_low is outside its closure.
    t.m.targets["vyk_side"] = target_entry{true, "/p/lib/side", {"vyk_pals"}, {"/p/lib/side/side.cpp"}};
    t.files["/p/lib/side/side.cpp"] = "#include \"low/low.h\"\n";
    EXPECT_THAT(t.check(), ElementsAre(HasSubstr("lib/side/side.cpp (vyk_side) includes low/low.h of vyk_low")));
}

TEST(layering, a_test_program_is_held_to_its_links_through_its_helpers) {
    fixture_tree t;
    t.m.targets["low_tests"] = target_entry{false, "/p/tests/low", {"vyk_low"}, {"/p/tests/low/low_test.cpp"}};
    // low/helper.h resolves only through the tests root, to /p/tests/low/helper.h; as a program's
    // helper it is walked with the closure of low_tests, which lacks vyk_mid.
    t.files["/p/tests/low/low_test.cpp"] = "#include \"low/helper.h\"\n";
    t.files["/p/tests/low/helper.h"] = "#include \"mid/mid.h\"\n";
    EXPECT_THAT(t.check(), ElementsAre(HasSubstr("tests/low/helper.h (low_tests) includes mid/mid.h of vyk_mid")));
}

TEST(layering, a_cycle_between_modules_is_refused) {
    fixture_tree t;
    // Closes vyk_high, vyk_mid, vyk_low, vyk_high; find_cycles runs before the include checks, so
    // the cycle line comes first.
    t.m.targets["vyk_low"].links.push_back("vyk_high");
    const auto problems = t.check();
    ASSERT_FALSE(problems.empty());
    EXPECT_THAT(problems.front(), HasSubstr("cycle: "));
    EXPECT_THAT(problems.front(), HasSubstr("vyk_high"));
}

TEST(layering, linux_headers_are_for_the_platform_layer_alone) {
    fixture_tree t;
    t.files["/p/lib/pals/linux/detail.h"] = "";
    t.files["/p/lib/pals/linux/impl.cpp"] = "#include \"pals/linux/detail.h\"\n";
    EXPECT_THAT(t.check(), IsEmpty());
    // Both new includes resolve into vyk_pals, which vyk_low links, so only the Linux rule fires:
    // once for low.cpp and once for common/shared.h, reached as a header vyk_pals owns.
    t.files["/p/lib/low/low.cpp"] = "#include \"pals/linux/detail.h\"\n";
    t.files["/p/lib/pals/common/shared.h"] = "#include \"pals/linux/detail.h\"\n";
    const auto problems = t.check();
    EXPECT_EQ(problems.size(), 2u);
    for (const auto& p : problems) EXPECT_THAT(p, HasSubstr("Linux implementation header pals/linux/detail.h"));
}

TEST(layering, a_family_never_links_another_family) {
    fixture_tree t;
    t.add_module("vyk_profiles_shared", "/p/lib/profiles/shared", {"vyk_mid"}, {});
    t.add_module("vyk_profiles_a", "/p/lib/profiles/a", {"vyk_profiles_shared"}, {});
    t.add_module("vyk_profiles_b", "/p/lib/profiles/b", {"vyk_profiles_shared"}, {});
    // vyk_profiles sits in lib/profiles itself, so it is no family and may link both; shared is
    // excluded by name.
    t.add_module("vyk_profiles", "/p/lib/profiles", {"vyk_profiles_a", "vyk_profiles_b"}, {});
    EXPECT_THAT(t.check(), IsEmpty());
    t.m.targets["vyk_profiles_b"].links.push_back("vyk_profiles_a");
    EXPECT_THAT(t.check(), ElementsAre("the family vyk_profiles_b links the family vyk_profiles_a"));
}

TEST(layering, a_module_in_a_subfolder_never_serves_what_its_enclosing_module_builds_on) {
    fixture_tree t;
    // lib/high/base serves lib/high and a module beside it in lib/high: fine.
    t.add_module("vyk_high_base", "/p/lib/high/base", {"vyk_low"}, {});
    // vyk_high_side lies inside lib/high, so its link to the base is skipped as the same layer,
    // and vyk_mid does not reach the base yet.
    t.add_module("vyk_high_side", "/p/lib/high/side", {"vyk_high_base"}, {});
    t.m.targets["vyk_high"].links = {"vyk_mid", "vyk_high_base", "vyk_high_side"};
    EXPECT_THAT(t.check(), IsEmpty());
    // vyk_mid, below vyk_high, deriving from lib/high/base runs back up.
    t.m.targets["vyk_mid"].links.push_back("vyk_high_base");
    EXPECT_THAT(t.check(), ElementsAre("lib/high/base (vyk_high_base) sits in the folder of vyk_high but serves "
                                       "vyk_mid, which vyk_high builds on"));
}

TEST(family_names, every_family_keeps_its_name_on_its_folders_files_face_and_fuzz_targets) {
    // Reads the real folders straight from disk; no manifest is involved.
    EXPECT_THAT(check_family_names(VYK_SOURCE_ROOT), IsEmpty());
}

TEST(family_names, a_folder_file_face_or_fuzz_target_under_another_name_is_refused) {
    // The process id keeps the folder apart from other runs, and removing it first means leftovers
    // from an earlier run change nothing.
    const fs::path root = fs::temp_directory_path() / ("family_names_" + std::to_string(::getpid()));
    fs::remove_all(root);
    const auto touch = [&](const fs::path& file) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << "";
    };
    touch("lib/profiles/abc/abc.h");
    touch("lib/profiles/abc/abc_upload.cpp");
    touch("lib/profiles/abc/old_upload.cpp");
    touch("lib/profiles/xyz/xyz_model.h");
    touch("lib/profiles/shared/anything.h");
    touch("tests/profiles/abc/abc_upload_test.cpp");
    touch("tests/profiles/abc/old_upload_test.cpp");
    touch("tests/profiles/abc/reference/gen_table.py");
    touch("tests/profiles/old/old_test.cpp");
    touch("tests/profiles/harness/runner.h");
    touch("tests/profiles/shared/shared_test.cpp");
    touch("tests/fuzz/abc_replies_fuzz.cpp");
    touch("tests/fuzz/old_replies_fuzz.cpp");
    touch("tests/fuzz/engine_fuzz.cpp");
    const auto problems = check_family_names(root);
    fs::remove_all(root);
    // The order follows check_family_names: the unknown test folder, then abc's lib and tests
    // files, then xyz's missing face, then the fuzz targets. gen_table.py sits in a subfolder,
    // which files_in does not read, and harness, shared and engine_fuzz.cpp draw no line.
    EXPECT_THAT(problems, ElementsAre("tests/profiles/old bears the name of no family",
                                      "lib/profiles/abc/old_upload.cpp does not carry the family's name abc",
                                      "tests/profiles/abc/old_upload_test.cpp does not carry the family's name abc",
                                      "the family xyz has no face lib/profiles/xyz/xyz.h",
                                      "tests/fuzz/old_replies_fuzz.cpp does not start with the name of a family"));
}
