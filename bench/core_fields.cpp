// The cost of release fields: registering one as it is made, and releasing a component's fields on destroy.
#include "core/Dict.h"
#include "core/List.h"
#include "core/RefField.h"
#include "core/ReleasableField.h"
#include "core/String.h"

#include "engine/object/GameObject.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Other fields alive elsewhere in the game while the measured ones come and go.
std::vector<std::unique_ptr<Kelvo::List<int>>> Crowd(int n) {
    std::vector<std::unique_ptr<Kelvo::List<int>>> crowd;
    for (int i = 0; i < n; ++i) crowd.push_back(std::make_unique<Kelvo::List<int>>());
    return crowd;
}

struct Fields {
    Kelvo::List<int> a, b, c, d;
    Kelvo::Dict<std::string, int> e, f;
    Kelvo::String g, h, i, j;
    Kelvo::RefField<engine::GameObject> k, l, m, n, o, p;
};

void BM_ListMadeAndGone(benchmark::State& state) {
    auto crowd = Crowd(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Kelvo::List<int> list;
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_ListMadeAndGone)->Arg(0)->Arg(1000)->Arg(100000);

void BM_ReleaseSixteenFields(benchmark::State& state) {
    auto crowd = Crowd(static_cast<int>(state.range(0)));
    Fields fields;
    for (auto _ : state) {
        fields.a.Add(1);
        fields.e["x"] = 1;
        fields.g = "text";
        benchmark::DoNotOptimize(Kelvo::ReleasableField::ReleaseWithin(&fields, sizeof fields));
    }
}
BENCHMARK(BM_ReleaseSixteenFields)->Arg(0)->Arg(1000)->Arg(100000);

} // namespace

BENCHMARK_MAIN();
