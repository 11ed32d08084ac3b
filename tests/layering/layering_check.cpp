/*
 * Checks a source tree's includes and links against a manifest of modules and programs.
 * check_layering runs one checker. It first reports link cycles, then device families that link
 * each other, then nested module folders that serve what their parent builds on. Last it walks
 * every source of each target, plus each header a module owns, and reports each quoted include
 * that lands in a module outside that target's link closure. Problems gather as text lines in
 * problems_ in that order, and check_family_names separately checks folder and file names on disk.
 */
#include "layering/layering_check.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace vyk::testing::layering {
namespace {

// Purely lexical, so both paths must be normalised alike: "/p/lib/low/low.h" against "/p/lib"
// gives "low/low.h", true; against "/p/lib/mid" it gives "../low/low.h", false. A path equal to
// the folder gives "." and also counts as below.
bool is_below(const fs::path& file, const fs::path& folder) {
    const auto rel = file.lexically_relative(folder);
    return !rel.empty() && *rel.begin() != "..";
}

bool is_header(const fs::path& p) {
    const auto ext = p.extension();
    return ext == ".h" || ext == ".hpp";
}

// Lines are matched one by one without regard to comments or conditional compilation; only quoted
// includes count, so angle-bracket includes are never checked.
std::vector<std::string> quoted_includes(const std::string& text) {
    static const std::regex include_line(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> out;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::smatch match;
        if (std::regex_search(line, match, include_line)) out.push_back(match[1]);
    }
    return out;
}

class checker {
public:
    checker(const manifest& m, const file_access& files) : m_(m), files_(files) {}

    // Each source gets a fresh visited set, so a test helper reached from two sources is walked,
    // and reported, once per source. For a module, every header below its folder that owner_of
    // gives to it rather than to a deeper module is checked too, even if no source includes it.
    std::vector<std::string> run() {
        find_cycles();
        check_families();
        check_nested_folders();
        for (const auto& [name, target] : m_.targets) {
            const auto closure = closure_of(name);
            for (const auto& source : target.sources) {
                std::set<fs::path> visited;
                check_file(name, target, closure, source, visited);
            }
            if (!target.is_module) continue;
            for (const auto& header : files_.headers_below(target.folder)) {
                if (owner_of(header) != name) continue;
                std::set<fs::path> visited;
                check_file(name, target, closure, header, visited);
            }
        }
        return problems_;
    }

private:
    // The module whose folder is the deepest one holding `file`.
    std::optional<std::string> owner_of(const fs::path& file) const {
        // Depth counts the folder's path components, and only a strictly deeper folder replaces
        // the best, so among equal depths the first name in map order wins; no value when no
        // module folder holds the file.
        std::optional<std::string> best;
        std::size_t depth = 0;
        for (const auto& [name, target] : m_.targets) {
            if (!target.is_module || !is_below(file, target.folder)) continue;
            const auto d = static_cast<std::size_t>(std::distance(target.folder.begin(), target.folder.end()));
            if (!best || d > depth) {
                best = name;
                depth = d;
            }
        }
        return best;
    }

    // Depth-first over links, including name itself; seen stops repeats and cycles, and names
    // without a manifest entry enter the set but are not expanded.
    std::set<std::string> closure_of(const std::string& name) const {
        std::set<std::string> seen;
        std::vector<std::string> todo{name};
        while (!todo.empty()) {
            const auto next = todo.back();
            todo.pop_back();
            if (!seen.insert(next).second) continue;
            const auto it = m_.targets.find(next);
            if (it == m_.targets.end()) continue;
            for (const auto& link : it->second.links) todo.push_back(link);
        }
        return seen;
    }

    // The including file's own folder comes first, then lib, app and tests under the root; the
    // first candidate the file access can read wins, and an include that resolves nowhere yields
    // no value, which check_file skips.
    std::optional<fs::path> resolve(const fs::path& from, const std::string& include) const {
        const std::vector<fs::path> roots{from.parent_path(), m_.root / "lib", m_.root / "app", m_.root / "tests"};
        for (const auto& root : roots) {
            const auto candidate = (root / include).lexically_normal();
            if (files_.read(candidate)) return candidate;
        }
        return std::nullopt;
    }

    std::string rel(const fs::path& p) const { return p.lexically_relative(m_.root).generic_string(); }

    void check_file(const std::string& name, const target_entry& target, const std::set<std::string>& closure,
                    const fs::path& file, std::set<fs::path>& visited) {
        // Includes into module headers are never followed, only test helpers recurse, so visited
        // just stops a helper being walked twice within one source's walk.
        if (!visited.insert(file).second) return;
        const auto text = files_.read(file);
        if (!text) return;
        const auto pals = m_.root / "lib" / "pals";
        for (const auto& include : quoted_includes(*text)) {
            // Tested on the include text itself, so it fires even when the header does not
            // resolve; any file outside lib/pals, or inside lib/pals/common, is refused.
            if (include.starts_with("pals/linux/") &&
                (!is_below(file, pals) || is_below(file, pals / "common"))) {
                problems_.push_back(rel(file) + " includes the Linux implementation header " + include);
            }
            const auto target_file = resolve(file, include);
            if (!target_file) continue;
            // For a program the helper is walked with the program's own name and closure, so its
            // includes count against the program's links; from a module the helper is ignored.
            if (is_below(*target_file, m_.root / "tests")) {
                // Test helpers belong to the program that includes them.
                if (!target.is_module) check_file(name, target, closure, *target_file, visited);
                continue;
            }
            const auto owner = owner_of(*target_file);
            // The closure holds the target's own name, so a module including its own headers
            // passes.
            if (!owner || closure.contains(*owner)) continue;
            problems_.push_back(rel(file) + " (" + name + ") includes " + include + " of " + *owner +
                                ", which " + name + " does not link");
        }
    }

    // A device family (a module in a folder of its own under lib/profiles/,
    // other than shared/) never links another family.
    void check_families() {
        // Every family anywhere in the closure is reported, not just direct links, so reaching
        // another family through a shared module counts as well.
        const auto profiles = m_.root / "lib" / "profiles";
        const auto is_family = [&](const target_entry& t) {
            return t.is_module && t.folder.parent_path() == profiles && t.folder.filename() != "shared";
        };
        for (const auto& [name, target] : m_.targets) {
            if (!is_family(target)) continue;
            for (const auto& other : closure_of(name)) {
                const auto it = m_.targets.find(other);
                if (other == name || it == m_.targets.end() || !is_family(it->second)) continue;
                problems_.push_back("the family " + name + " links the family " + other);
            }
        }
    }

    // A folder is a layer: a module in a subfolder of another module's folder
    // serves that module and what sits beside it, never a module outside the
    // folder that the enclosing module itself builds on.
    void check_nested_folders() {
        // For each module folder below another's, every module in the outer closure whose folder
        // lies outside the outer folder and that itself reaches the inner module is reported.
        // Because is_below takes equal folders as below, two modules sharing one folder are
        // checked as nested in each other.
        for (const auto& [inner, inner_target] : m_.targets) {
            if (!inner_target.is_module) continue;
            for (const auto& [outer, outer_target] : m_.targets) {
                if (!outer_target.is_module || outer == inner || !is_below(inner_target.folder, outer_target.folder)) {
                    continue;
                }
                for (const auto& below : closure_of(outer)) {
                    const auto it = m_.targets.find(below);
                    if (below == outer || below == inner || it == m_.targets.end() ||
                        is_below(it->second.folder, outer_target.folder)) {
                        continue;
                    }
                    if (closure_of(below).contains(inner)) {
                        problems_.push_back(rel(inner_target.folder) + " (" + inner + ") sits in the folder of " +
                                            outer + " but serves " + below + ", which " + outer + " builds on");
                    }
                }
            }
        }
    }

    // States: 0 unseen, which the map's operator[] gives any new name, 1 on the current path, 2
    // finished; each name is visited once, so each link is looked at once and a back link is
    // reported once.
    void find_cycles() {
        std::map<std::string, int> state;  // 1 on the path, 2 done
        std::vector<std::string> path;
        std::function<void(const std::string&)> visit = [&](const std::string& name) {
            state[name] = 1;
            path.push_back(name);
            const auto it = m_.targets.find(name);
            if (it != m_.targets.end()) {
                for (const auto& link : it->second.links) {
                    // A link back to a name on the path closes a cycle, written from that name
                    // along the path: with vyk_high, vyk_mid, vyk_low on the path and vyk_low
                    // linking vyk_high, the line is "cycle: vyk_high -> vyk_mid -> vyk_low ->
                    // vyk_high".
                    if (state[link] == 1) {
                        std::string cycle;
                        auto from = std::find(path.begin(), path.end(), link);
                        for (; from != path.end(); ++from) cycle += *from + " -> ";
                        problems_.push_back("cycle: " + cycle + link);
                    } else if (state[link] == 0) {
                        visit(link);
                    }
                }
            }
            path.pop_back();
            state[name] = 2;
        };
        for (const auto& [name, target] : m_.targets) {
            if (state[name] == 0) visit(name);
        }
    }

    // Held by reference, so the manifest and file access must outlive the checker; check_layering
    // uses it for a single run call.
    const manifest& m_;
    const file_access& files_;
    std::vector<std::string> problems_;
};

}  // namespace

// One key per line, split at the first space: module or program starts a fresh entry, folder, link
// and source fill it, and end stores it under the current name. Lines after the last end are
// dropped, a repeated name replaces its earlier entry and other keys are ignored. Throws
// runtime_error when the file cannot be opened.
manifest read_manifest(const fs::path& file, const fs::path& root) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("no layering manifest at " + file.string());
    manifest m;
    m.root = root.lexically_normal();
    std::string line;
    std::string current;
    target_entry entry;
    while (std::getline(in, line)) {
        const auto space = line.find(' ');
        const std::string key = line.substr(0, space);
        const std::string value = space == std::string::npos ? std::string() : line.substr(space + 1);
        if (key == "module" || key == "program") {
            current = value;
            entry = target_entry{};
            entry.is_module = key == "module";
        } else if (key == "folder") {
            entry.folder = fs::path(value).lexically_normal();
        } else if (key == "link") {
            entry.links.push_back(value);
        } else if (key == "source") {
            entry.sources.push_back(fs::path(value).lexically_normal());
        } else if (key == "end") {
            m.targets[current] = entry;
        }
    }
    return m;
}

file_access disk_files() {
    file_access files;
    // Stops quietly at the first error and returns what it found so far; only regular .h and .hpp
    // files count.
    files.headers_below = [](const fs::path& folder) {
        std::vector<fs::path> out;
        std::error_code ec;
        for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (it->is_regular_file() && is_header(it->path())) out.push_back(it->path().lexically_normal());
        }
        return out;
    };
    // No value for anything that is not a regular file, which is how resolve tests its candidates.
    files.read = [](const fs::path& p) -> std::optional<std::string> {
        std::error_code ec;
        if (!fs::is_regular_file(p, ec)) return std::nullopt;
        std::ifstream in(p);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    return files;
}

std::vector<std::string> check_layering(const manifest& m, const file_access& files) {
    return checker(m, files).run();
}

// Works straight on disk under root, without the manifest. carries means the name starts with the
// family plus "_" or ".". files_in lists the sorted regular files directly in a folder, skipping
// CMakeLists.txt, or nothing when the folder is missing.
std::vector<std::string> check_family_names(const fs::path& root) {
    std::vector<std::string> problems;
    const auto carries = [](const std::string& file, const std::string& family) {
        return file.rfind(family + "_", 0) == 0 || file.rfind(family + ".", 0) == 0;
    };
    const auto files_in = [](const fs::path& folder) {
        std::vector<std::string> names;
        if (!fs::is_directory(folder)) return names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file() && name != "CMakeLists.txt") names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    };
    std::vector<std::string> families;
    // lib/profiles must exist, since directory_iterator throws otherwise, whereas tests/profiles
    // is tested for first.
    for (const auto& entry : fs::directory_iterator(root / "lib/profiles")) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory() && name != "shared") families.push_back(name);
    }
    std::sort(families.begin(), families.end());
    if (fs::is_directory(root / "tests/profiles")) {
        std::vector<std::string> test_folders;
        for (const auto& entry : fs::directory_iterator(root / "tests/profiles")) {
            const std::string name = entry.path().filename().string();
            if (entry.is_directory() && name != "shared" && name != "harness") test_folders.push_back(name);
        }
        std::sort(test_folders.begin(), test_folders.end());
        for (const auto& folder : test_folders) {
            if (!std::binary_search(families.begin(), families.end(), folder)) {
                problems.push_back("tests/profiles/" + folder + " bears the name of no family");
            }
        }
    }
    // Lines come per family in sorted order: a missing face first, then misnamed files of lib,
    // then of tests.
    for (const auto& family : families) {
        if (!fs::exists(root / "lib/profiles" / family / (family + ".h"))) {
            problems.push_back("the family " + family + " has no face lib/profiles/" + family + "/" + family + ".h");
        }
        for (const fs::path& folder : {root / "lib/profiles" / family, root / "tests/profiles" / family}) {
            for (const auto& file : files_in(folder)) {
                if (!carries(file, family)) {
                    problems.push_back(folder.lexically_relative(root).string() + "/" + file +
                                       " does not carry the family's name " + family);
                }
            }
        }
    }
    for (const auto& file : files_in(root / "tests/fuzz")) {
        const std::string suffix = "_replies_fuzz.cpp";
        // Only names ending in _replies_fuzz.cpp are held to the rule; any other fuzz target may
        // be named freely.
        if (file.size() < suffix.size() || file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0) {
            continue;
        }
        const bool named = std::any_of(families.begin(), families.end(),
                                       [&](const std::string& family) { return carries(file, family); });
        if (!named) problems.push_back("tests/fuzz/" + file + " does not start with the name of a family");
    }
    return problems;
}

}  // namespace vyk::testing::layering
