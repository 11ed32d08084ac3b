// Every family's measurement context as project files store it: whatever a
// project of any model is written with, it reads back, and what the families
// rely on in a read context holds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "device/measurement_context.h"
#include "device/target_profile.h"
#include "file_management/project_json.h"
#include "profiles/catalog.h"

using nlohmann::json;

namespace {

std::vector<const vyk::target_profile*> every_model() {
    const auto& catalog = vyk::profiles::program_catalog();
    std::vector<const vyk::target_profile*> out(catalog.whole.begin(), catalog.whole.end());
    out.insert(out.end(), catalog.subwoofers.begin(), catalog.subwoofers.end());
    return out;
}

vyk::persisted_file project_of(const vyk::target_profile& model, std::unique_ptr<vyk::measurement_context> context) {
    vyk::persisted_file p;
    p.info = {"Den", std::string(model.model_name()), "Brand", "SN-1"};
    p.measurement_metadata.model_name = std::string(model.model_code());
    if (context) p.measurement_metadata.set_context(std::move(context), 17000000000000000);
    return p;
}

// The model's project written, read back and written again.
json written(const vyk::persisted_file& p, const vyk::target_profile& model) {
    const vyk::profile_lookup only = [&model](std::string_view code) {
        return code == model.model_code() ? &model : nullptr;
    };
    return vyk::write_project(p, only);
}

vyk::persisted_file read_back(const json& j, const vyk::target_profile& model) {
    const vyk::profile_lookup only = [&model](std::string_view code) {
        return code == model.model_code() ? &model : nullptr;
    };
    vyk::persisted_file out;
    vyk::read_project(j, out, only);
    return out;
}

// Reads `j` back into `out`; a failure is reported for the model and false
// returned, so that every model is looked at.
bool reads_back(const json& j, const vyk::target_profile& model, vyk::persisted_file& out) {
    try {
        out = read_back(j, model);
        return true;
    } catch (const std::exception& e) {
        ADD_FAILURE() << "the written project does not read back: " << e.what();
        return false;
    }
}

// Every member of `j` (at any depth) named `name`, as pointers.
void members_named(const json& j, const std::string& name, const json::json_pointer& at,
                   std::vector<json::json_pointer>& out) {
    if (j.is_object()) {
        for (const auto& [key, value] : j.items()) {
            if (key == name) out.push_back(at / key);
            members_named(value, name, at / key, out);
        }
    } else if (j.is_array()) {
        for (std::size_t i = 0; i < j.size(); ++i) members_named(j[i], name, at / i, out);
    }
}

}  // namespace

TEST(stored_context, every_model_reads_back_what_it_writes_with_and_without_a_configuration) {
    for (const vyk::target_profile* model : every_model()) {
        SCOPED_TRACE(std::string(model->model_code()));
        // A project that has no device configuration yet.
        const json bare = written(project_of(*model, nullptr), *model);
        vyk::persisted_file back;
        if (reads_back(bare, *model, back)) {
            EXPECT_EQ(back.measurement_metadata.context, nullptr);
            EXPECT_EQ(written(back, *model), bare);
        }

        // A project with the configuration a fresh connection starts from. It
        // plans the same measurements once read (a family may settle choices
        // that do not fit together when it reads them), and from then on the
        // project reads back exactly.
        auto context = model->pre_measurement_commands().second;
        if (!context) continue;
        const auto original = context->clone();
        const json configured = written(project_of(*model, std::move(context)), *model);
        if (!reads_back(configured, *model, back)) continue;
        ASSERT_NE(back.measurement_metadata.context, nullptr);
        EXPECT_EQ(back.measurement_metadata.context->measurements(), original->measurements());
        const json settled = written(back, *model);
        vyk::persisted_file again = read_back(settled, *model);
        EXPECT_TRUE(again.measurement_metadata.context->equals(*back.measurement_metadata.context));
        EXPECT_EQ(written(again, *model), settled);
    }
}

TEST(stored_context, every_family_refuses_a_count_of_positions_no_plan_can_have) {
    int counts_seen = 0;
    for (const vyk::target_profile* model : every_model()) {
        SCOPED_TRACE(std::string(model->model_code()));
        auto context = model->pre_measurement_commands().second;
        if (!context) continue;
        const json good = written(project_of(*model, std::move(context)), *model);
        std::vector<json::json_pointer> counts;
        for (const char* name : {"num_pos", "number_of_positions"}) {
            members_named(good.at("measurement_metadata"), name, json::json_pointer("/measurement_metadata"), counts);
        }
        for (const auto& at : counts) {
            ++counts_seen;
            for (const int count : {0, 21}) {
                json damaged = good;
                damaged[at] = count;
                EXPECT_ANY_THROW(read_back(damaged, *model)) << at.to_string() << " = " << count;
            }
            json one = good;
            one[at] = 1;
            EXPECT_NO_THROW(read_back(one, *model)) << at.to_string() << " = 1";
        }
    }
    EXPECT_GT(counts_seen, 0);
}
